// Perpendiculars, distances and boxes in the XY plane.
#pragma once

#include <host/Geometry.h>

// The point dropped onto the XY plane, and the vector seen in plan: their Z is left out.
inline AcGePoint3d flat(const AcGePoint3d& point)
{
    return {point.x, point.y, 0};
}

inline AcGeVector3d flat(const AcGeVector3d& v)
{
    return {v.x, v.y, 0};
}

// The length of the way between two points seen in plan; 0 when it is within the tolerance.
double planDistance(const AcGePoint3d& a, const AcGePoint3d& b);

// The Z part of `a` × `b`: positive when `b` turns to the left of `a` in plan.
inline double planCross(const AcGeVector3d& a, const AcGeVector3d& b)
{
    return a.x * b.y - a.y * b.x;
}

// The unit vector to the left of the way from one point to the other, whose own angle goes to `pAngle`.
AcGeVector3d getPerpendicularDirection(const AcGePoint3d& from, const AcGePoint3d& to, double* pAngle = nullptr);
AcGeVector3d perpendicularDirection(const AcGePoint3d& from, const AcGePoint3d& to);

// To the unbounded line; 0 when its two points coincide.
double distanceToLine(const AcGePoint3d& point, const AcGePoint3d& a, const AcGePoint3d& b);

// `touching` says whether boxes that only touch, within 1e-6, count.
bool extentsOverlap(const AcDbExtents& one, const AcDbExtents& other, bool touching);
bool extentsInside(const AcDbExtents& inner, const AcDbExtents& outer, bool touching);
