/*
 * Judges the turn of plan triangles, and whether they hold a point, by one left-of-line test, and
 * takes side lengths and a polyline's base and height by plan distances.
 */
#include "common/geometry/Triangles.h"

#include "common/geometry/Directions.h"
#include "common/geometry/PointLists.h"
#include "wrap/geometry/PlaneGeometry.h"

bool isCounterClockwise(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3)
{
    return isLeftOfLine2d(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
}

bool isPointInTriangle(const AcGePoint3d& point, const AcGePoint3d& t1, const AcGePoint3d& t2, const AcGePoint3d& t3)
{
    // A point on a side is in line with its ends and fails. For (0,0), (4,0), (0,4) the point
    // (1,1) passes all three tests, while (2,0) fails the first.
    return isCounterClockwise(point, t1, t2) && isCounterClockwise(point, t2, t3) && isCounterClockwise(point, t3, t1);
}

AcGePoint3dArray orderTriangleByLongestSide(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3)
{
    const double side12 = planDistance(p1, p2);
    const double side23 = planDistance(p2, p3);
    const double side31 = planDistance(p3, p1);
    // Sides of 3, 5 and 5 satisfy this test, so the result begins with p3.
    if (side31 >= side12 && side31 >= side23)
        return {p3, p1, p2};
    if (side23 >= side12)
        return {p2, p3, p1};
    return {p1, p2, p3};
}

bool getTriangleBaseAndHeight(AcDbObjectId polylineId, double& base, double& height, AcGePoint3dArray* pVertices)
{
    const AcGePoint3dArray v = getPolylinePointsById(polylineId);
    AcGePoint3d foot;
    // The foot itself is not used; the call only rejects a base without length.
    if (v.length() < 3 ||
        perpendicularFoot2d(v[0].x, v[0].y, v[1].x, v[1].y, v[2].x, v[2].y, foot.x, foot.y) != PlaneResult::Ok)
        return false;
    base = planDistance(v[0], v[1]);
    // Measured exactly: a sliver's height lies well below the distance that counts two points as one.
    height = distanceToLine(v[2], v[0], v[1]);
    if (pVertices)
        *pVertices = v;
    return true;
}
