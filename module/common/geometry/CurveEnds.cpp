#include "common/geometry/CurveEnds.h"

#include "wrap/curves/CVykPolyline.h"
#include "wrap/geometry/Bulge.h"
#include "wrap/geometry/CVykGeo.h"

#include <host/Curves.h>
#include <host/Polylines.h>

namespace {

bool extendTo(AcDbCurve& curve, const AcGePoint3d& point, bool atStart)
{
    return curve.extend(atStart, point) == Acad::eOk;
}

void cutBack(AcDbLine& line, const AcGePoint3d& point, bool atStart)
{
    if (atStart)
        line.setStartPoint(point);
    else
        line.setEndPoint(point);
}

void cutBack(AcDbArc& arc, const AcGePoint3d& point, bool atStart)
{
    const double angle = (point - arc.center()).convert2d().angle();
    if (atStart)
        arc.setStartAngle(angle);
    else
        arc.setEndAngle(angle);
}

// The bulge that keeps the end segment on its line or circle once its end has moved to the point.
double bulgeAfterCut(const AcDbPolyline& polyline, int innerVertex, const AcGePoint3d& point, bool atStart)
{
    AcGePoint3d inner, middle;
    double param = 0, bulge = 0;
    polyline.getPointAt(innerVertex, inner);
    polyline.getParamAtPoint(point, param);
    polyline.getPointAtParam((param + innerVertex) / 2, middle);
    computeBulgeFromThreePoints(atStart ? point : inner, atStart ? inner : point, middle, bulge);
    return bulge;
}

void cutBack(AcDbPolyline& polyline, const AcGePoint3d& point, bool atStart)
{
    const int last = static_cast<int>(polyline.numVerts()) - 1;
    if (last > 0)
        polyline.setBulgeAt(atStart ? 0 : last - 1, bulgeAfterCut(polyline, atStart ? 1 : last - 1, point, atStart));
    polyline.setPointAt(atStart ? 0 : last, point.convert2d());
}

} // namespace

bool isPointOnCurve(const AcDbCurve& curve, const AcGePoint3d& point)
{
    AcGePoint3d closest;
    return curve.getClosestPointTo(point, closest) == Acad::eOk && CVykGeo::isEqualPoint(closest, point);
}

bool checkPointOnCurve(const AcDbEntity* pEntity, const AcGePoint3d& point)
{
    const AcDbCurve* pCurve = AcDbCurve::cast(pEntity);
    return pCurve && isPointOnCurve(*pCurve, point);
}

bool isPointOnCurveById(const CVykEntity& entity, const AcGePoint3d& point)
{
    const Opened<AcDbCurve> pCurve(entity.id());
    return pCurve && isPointOnCurve(*pCurve, point);
}

bool moveCurveEnd(const CVykEntity& entity, const AcGePoint3d& point, CurveEnd which)
{
    const bool atStart = which == CurveEnd::Start;
    const Opened<AcDbCurve> pCurve(entity.id(), AcDb::kForWrite);
    if (!pCurve)
        return false;
    if (!isPointOnCurve(*pCurve, point))
        return extendTo(*pCurve, point, atStart);

    if (AcDbLine* pLine = AcDbLine::cast(pCurve.get()))
        cutBack(*pLine, point, atStart);
    else if (AcDbArc* pArc = AcDbArc::cast(pCurve.get()))
        cutBack(*pArc, point, atStart);
    else if (AcDbPolyline* pPolyline = AcDbPolyline::cast(pCurve.get()))
        cutBack(*pPolyline, point, atStart);
    else
        return false;
    return true;
}

bool cutPolylineAtVertex(CVykPolyline& polyline, const AcGePoint3d& point, int index, bool keepStart)
{
    if (failed(polyline.setVertexAt(index, point, 0)))
        return false;
    for (int surplus = keepStart ? polyline.getVertexCount() - 1 - index : index; surplus > 0; --surplus) {
        if (failed(polyline.removeVertexAt(keepStart ? index + surplus : 0)))
            return false;
    }
    return true;
}
