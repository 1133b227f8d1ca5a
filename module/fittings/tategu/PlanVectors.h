// Vectors in the plan: their Z is left out.
#pragma once

#include <host/Geometry.h>

inline AcGeVector3d flat(const AcGeVector3d& v)
{
    return {v.x, v.y, 0};
}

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
