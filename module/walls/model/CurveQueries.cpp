/*
 * Wraps the curve calls that report through a status and an output argument so that they return
 * their result directly. The status is dropped on the way, so a caller who must tell a failure
 * from a real answer has to ask the curve itself.
 */
#include "walls/model/CurveQueries.h"

#include "base/Tolerance.h"
#include "wrap/geometry/CVykGeo.h"

#include <host/Curves.h>

AcGePoint3d startOf(const CVykCurve& curve)
{
    AcGePoint3d point;
    curve.getStartPoint(point);
    return point;
}

AcGePoint3d endOf(const CVykCurve& curve)
{
    AcGePoint3d point;
    curve.getEndPoint(point);
    return point;
}

AcGePoint3d middleOf(const CVykCurve& curve)
{
    AcGePoint3d point;
    curve.getMidPoint(point);
    return point;
}

bool hasEndPointAt(const CVykCurve& curve, const AcGePoint3d& point)
{
    return CVykGeo::isEqualPoint(startOf(curve), point) || CVykGeo::isEqualPoint(endOf(curve), point);
}

CurveEnd nearerEnd(const CVykCurve& curve, const AcGePoint3d& point)
{
    // A tie goes to the end: with both distances at 5, the start is not nearer and End is
    // returned.
    const bool start = isLessTol(startOf(curve).distanceTo(point), endOf(curve).distanceTo(point), g_dTolerance);
    return start ? CurveEnd::Start : CurveEnd::End;
}

bool moveNearerEnd(const CVykCurve& curve, const AcGePoint3d& point)
{
    return moveCurveEnd(curve, point, nearerEnd(curve, point));
}

AcGePoint3dArray crossingsOf(const CVykCurve& curve, const CVykCurve& other, AcDb::Intersect mode)
{
    AcGePoint3dArray points;
    curve.intersectWith(other, points, mode);
    return points;
}

AcGePoint3dArray crossingsOf(const CVykCurve& curve, const AcDbEntity& other, AcDb::Intersect mode)
{
    AcGePoint3dArray points;
    curve.intersectWithEntity(&other, points, mode);
    return points;
}

AcGePoint3dArray crossingsOf(const AcDbEntity& curve, const AcDbEntity& other, AcDb::Intersect mode)
{
    AcGePoint3dArray points;
    curve.intersectWith(&other, mode, points);
    return points;
}

bool isStrictlyInside(const AcDbCurve& boundary, const AcGePoint3d& point)
{
    // The test on the curve comes first, so a point on the boundary is refused whatever
    // isPointInside says of it.
    return !isPointOnCurve(boundary, point) && CVykGeo::isPointInside(&boundary, point);
}

std::vector<CVykCurve> liveCurves(const AcDbObjectIdArray& ids)
{
    std::vector<CVykCurve> curves;
    for (const AcDbObjectId id : ids) {
        // The order of the ids is kept, and an id listed twice gives two curves. The result can be
        // shorter than the list, so positions in the two need not match.
        if (CVykCurve curve; succeeded(curve.attach(id)))
            curves.push_back(curve);
    }
    return curves;
}
