// Between a point and the three doubles in which the editor's plain functions take it.
#pragma once

#include <host/Geometry.h>
#include <host/ResultBuffer.h>

static_assert(sizeof(AcGePoint3d) == sizeof(ads_point));

// The point's own coordinates, not a copy: a function can write through the result.
inline double* asDblArray(AcGePoint3d& point)
{
    return reinterpret_cast<double*>(&point);
}

inline const double* asDblArray(const AcGePoint3d& point)
{
    return reinterpret_cast<const double*>(&point);
}

inline AcGePoint3d asPnt3d(const ads_point point)
{
    return {point[0], point[1], point[2]};
}
