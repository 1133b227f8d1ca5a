// The room that an entity's primitives take.
#pragma once

#include "database/Primitives.h"

namespace host {

struct Measurement {
    AcDbExtents extents; // without the endless strokes
    bool isEndless = false;
    std::vector<AcDbObjectId> blocks; // those on which the result depends
};

Measurement measure(const AcDbEntity& entity, Drawn drawn);

} // namespace host
