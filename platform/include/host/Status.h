// The host's character type and the codes with which its functions answer.
#pragma once

using ACHAR = wchar_t;

namespace Acad {

// The result of a database or geometry operation.
enum ErrorStatus {
    eOk = 0,
    eNotApplicable = 2, // this kind of object cannot do that
    eInvalidInput = 3,
    eOutOfMemory = 6,
    eBufferTooSmall = 7,
    eInvalidOpenState = 8,
    eUnknownHandle = 11,
    eNullObjectPointer = 15,
    eNullObjectId = 16,
    eNullBlockName = 17,
    eNullEntityPointer = 20,
    eKeyNotFound = 22,
    eDuplicateKey = 23,
    eInvalidIndex = 24,
    eAlreadyInDb = 26,
    eOutOfDisk = 27,
    eDeletedEntry = 28,
    eInvalidExtents = 30,
    eInvalidSymbolTableName = 33,
    eInvalidKey = 34,
    eWrongObjectType = 35,
    eWrongDatabase = 36,
    eInvalidDrawing = 37, // the file is no drawing, or is damaged
    eNotInDatabase = 41,
    eNotOpenForRead = 44,
    eNotOpenForWrite = 45,
    eNotThatKindOfClass = 46,
    eInvalidBlockName = 47,
    eBadDxfSequence = 50,
    eRegappIdNotFound = 65,
    eFileAccessErr = 72,
    eFileNotFound = 76,
    eWasErased = 80,
    ePermanentlyErased = 81,
    eWasOpenForRead = 82,
    eWasOpenForWrite = 83,
    eWasOpenForUndo = 84,
    eWasNotifying = 85,
    eWasOpenForNotify = 86,
    eOnLockedLayer = 87,
    eCannotBeErased = 96,
    eDuplicateRecordName = 101,
    eSelfReference = 110, // a block would contain itself
    eContainerNotEmpty = 111,
    eAlreadyInGroup = 112,
    eNotInGroup = 113,
    eIteratorDone = 130,
    eDegenerateGeometry = 150,
    eNonPlanarEntity = 151,
    ePointNotOnEntity = 152,
    eCannotScaleNonUniformly = 153,
    eCannotExplodeEntity = 154,
    eNoDatabase = 170,
    eNoDocument = 171,
};

} // namespace Acad

// The type of a value in a result buffer.
inline constexpr int RTNONE = 5000; // also the answer to an empty input
inline constexpr int RTREAL = 5001;
inline constexpr int RTPOINT = 5002;
inline constexpr int RTSHORT = 5003;
inline constexpr int RTANG = 5004;
inline constexpr int RTSTR = 5005;
inline constexpr int RTENAME = 5006;
inline constexpr int RTPICKS = 5007;
inline constexpr int RT3DPOINT = 5009;
inline constexpr int RTLONG = 5010;
inline constexpr int RTDXF0 = 5020; // stands for group code 0, which would end an argument list

// The answers of the editor's and the database's plain functions.
inline constexpr int RTNORM = 5100;
inline constexpr int RTERROR = -5001;
inline constexpr int RTCAN = -5002;
inline constexpr int RTREJ = -5003;
inline constexpr int RTFAIL = -5004;
inline constexpr int RTKWORD = -5005;
