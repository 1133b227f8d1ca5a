// Vectors in the plan: their Z is left out.
#pragma once

#include "common/geometry/Directions.h"

#include <host/Geometry.h>

// The zero vector stays zero.
inline AcGeVector3d unit(const AcGeVector3d& v)
{
    const AcGeVector3d f = flat(v);
    return f.length() > 0 ? f / f.length() : AcGeVector3d(0, 0, 0);
}

// Turned a quarter to the left.
inline AcGeVector3d perp(const AcGeVector3d& v)
{
    return {-v.y, v.x, 0};
}
