// Names for the group codes of filters, records and extended data.
#pragma once

namespace AcDb {

enum DxfCode : short {
    kDxfOperator = -4, // "<and", "and>" and the like in a filter
    kDxfXDataStart = -3,
    kDxfEName = -1,
    kDxfLayerName = 8,
    kDxfXCoord = 10,
    kDxfReal = 40,
    kDxfInt16 = 70,
    kDxfInt32 = 90,
    kDxfXTextString = 300,
    kDxfBinaryChunk = 310,

    kDxfXdAsciiString = 1000,
    kDxfRegAppName = 1001,
    kDxfXdControlString = 1002, // "{" or "}"
    kDxfXdBinaryChunk = 1004,
    kDxfXdXCoord = 1010,
    kDxfXdReal = 1040,
    kDxfXdInteger16 = 1070,
    kDxfXdInteger32 = 1071,
};

} // namespace AcDb
