#include "common/geometry/Directions.h"

#include "wrap/geometry/PlaneGeometry.h"

#include <algorithm>

double planDistance(const AcGePoint3d& a, const AcGePoint3d& b)
{
    return distance2d(a.x, a.y, b.x, b.y);
}

AcGeVector3d getPerpendicularDirection(const AcGePoint3d& from, const AcGePoint3d& to, double* pAngle)
{
    if (pAngle)
        *pAngle = lineAngle2d(from.x, from.y, to.x, to.y);
    return perpendicularDirection(from, to);
}

AcGeVector3d perpendicularDirection(const AcGePoint3d& from, const AcGePoint3d& to)
{
    const AcGeVector2d left = (to - from).convert2d().normal().perpVector();
    return {left.x, left.y, 0};
}

double distanceToLine(const AcGePoint3d& point, const AcGePoint3d& a, const AcGePoint3d& b)
{
    return std::abs((a - point).dotProduct(perpendicularDirection(a, b)));
}

bool extentsOverlap(const AcDbExtents& one, const AcDbExtents& other, bool touching)
{
    const AcGeVector3d oneWay = one.maxPoint() - other.minPoint();
    const AcGeVector3d otherWay = other.maxPoint() - one.minPoint();
    return std::min({oneWay.x, oneWay.y, otherWay.x, otherWay.y}) > (touching ? -kGeoTolerance : kGeoTolerance);
}

bool extentsInside(const AcDbExtents& inner, const AcDbExtents& outer, bool touching)
{
    const AcGeVector3d below = inner.minPoint() - outer.minPoint();
    const AcGeVector3d above = outer.maxPoint() - inner.maxPoint();
    return std::min({below.x, below.y, above.x, above.y}) >= (touching ? -kGeoTolerance : kGeoTolerance);
}
