// The kinds of dimension that share the record name DIMENSION, as the low bits of its flags tell them apart.
#pragma once

#include "database/Groups.h"

namespace host {

enum DimensionKind { kRotated, kAligned, kAngular, kDiameter, kRadius, kAngularByPoints, kOrdinate };

inline constexpr int kDimensionKindMask = 7;

inline int dimensionKindOf(const GroupList& record)
{
    return static_cast<int>(record.integer(code::kFlags) & kDimensionKindMask);
}

} // namespace host
