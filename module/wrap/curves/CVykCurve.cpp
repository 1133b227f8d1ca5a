#include "wrap/curves/CVykCurve.h"

#include "wrap/curves/CVykPolyline.h"
#include "wrap/geometry/CVykGeo.h"

#include <host/Curves.h>
#include <host/GeCurves.h>
#include <host/Polylines.h>

#include <cmath>

VykResultCode CVykCurve::attach(AcDbObjectId id)
{
    return readObject<AcDbCurve>(id, [&](const AcDbCurve&) { return CVykEntity::attach(id); });
}

VykResultCode CVykCurve::getPointAtParam(double param, AcGePoint3d& point) const
{
    return readObject<AcDbCurve>(id(), [&](const AcDbCurve& curve) { return curve.getPointAtParam(param, point); });
}

VykResultCode CVykCurve::getPointAtDist(double dist, AcGePoint3d& point) const
{
    return readObject<AcDbCurve>(id(), [&](const AcDbCurve& curve) { return curve.getPointAtDist(dist, point); });
}

VykResultCode CVykCurve::getParamAtPoint(const AcGePoint3d& point, double& param) const
{
    return readObject<AcDbCurve>(id(), [&](const AcDbCurve& curve) { return curve.getParamAtPoint(point, param); });
}

VykResultCode CVykCurve::getParamAtDist(double dist, double& param) const
{
    return readObject<AcDbCurve>(id(), [&](const AcDbCurve& curve) { return curve.getParamAtDist(dist, param); });
}

VykResultCode CVykCurve::getDistAtPoint(const AcGePoint3d& point, double& dist) const
{
    return readObject<AcDbCurve>(id(), [&](const AcDbCurve& curve) { return curve.getDistAtPoint(point, dist); });
}

VykResultCode CVykCurve::getDistAtParam(double param, double& dist) const
{
    return readObject<AcDbCurve>(id(), [&](const AcDbCurve& curve) { return curve.getDistAtParam(param, dist); });
}

VykResultCode CVykCurve::getStartParam(double& param) const
{
    return readObject<AcDbCurve>(id(), [&](const AcDbCurve& curve) { return curve.getStartParam(param); });
}

VykResultCode CVykCurve::getEndParam(double& param) const
{
    return readObject<AcDbCurve>(id(), [&](const AcDbCurve& curve) { return curve.getEndParam(param); });
}

VykResultCode CVykCurve::getLength(double& length) const
{
    double endParam = 0;
    const VykResultCode result = getEndParam(endParam);
    return failed(result) ? result : getDistAtParam(endParam, length);
}

VykResultCode CVykCurve::getStartPoint(AcGePoint3d& point) const
{
    return readObject<AcDbCurve>(id(), [&](const AcDbCurve& curve) { return curve.getStartPoint(point); });
}

VykResultCode CVykCurve::getEndPoint(AcGePoint3d& point) const
{
    return readObject<AcDbCurve>(id(), [&](const AcDbCurve& curve) { return curve.getEndPoint(point); });
}

VykResultCode CVykCurve::getMidPoint(AcGePoint3d& point) const
{
    // A curve without an end, such as a ray, gives its start.
    double length = 0;
    getLength(length);
    return getPointAtDist(length / 2, point);
}

VykResultCode CVykCurve::getFirstDerivAtPoint(const AcGePoint3d& point, AcGeVector3d& derivative) const
{
    return readObject<AcDbCurve>(id(), [&](const AcDbCurve& curve) { return curve.getFirstDeriv(point, derivative); });
}

VykResultCode CVykCurve::getFirstDerivAtParam(double param, AcGeVector3d& derivative) const
{
    return readObject<AcDbCurve>(id(), [&](const AcDbCurve& curve) { return curve.getFirstDeriv(param, derivative); });
}

VykResultCode CVykCurve::getSecondDerivAtPoint(const AcGePoint3d& point, AcGeVector3d& derivative) const
{
    return readObject<AcDbCurve>(id(), [&](const AcDbCurve& curve) { return curve.getSecondDeriv(point, derivative); });
}

VykResultCode CVykCurve::getSecondDerivAtParam(double param, AcGeVector3d& derivative) const
{
    return readObject<AcDbCurve>(id(), [&](const AcDbCurve& curve) { return curve.getSecondDeriv(param, derivative); });
}

VykResultCode CVykCurve::getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& closest, bool extend) const
{
    return readObject<AcDbCurve>(
        id(), [&](const AcDbCurve& curve) { return curve.getClosestPointTo(given, closest, extend); });
}

VykResultCode CVykCurve::getClosestPointToAlong(const AcGePoint3d& given, const AcGeVector3d& direction,
                                                AcGePoint3d& closest, bool extend) const
{
    return readObject<AcDbCurve>(
        id(), [&](const AcDbCurve& curve) { return curve.getClosestPointTo(given, direction, closest, extend); });
}

VykResultCode CVykCurve::sortPointsByDistance(AcGePoint3dArray& points, bool increasing) const
{
    return readObject<AcDbCurve>(
        id(), [&](const AcDbCurve& curve) { CVykGeo::sortPointsAlongCurve(points, curve, increasing); });
}

VykResultCode CVykCurve::isClosed(bool& closed) const
{
    return readObject<AcDbCurve>(id(), [&](const AcDbCurve& curve) { closed = curve.isClosed(); });
}

VykResultCode CVykCurve::isPointOn(const AcGePoint3d& point) const
{
    AcGePoint3d closest;
    if (failed(getClosestPointTo(point, closest)))
        return VykResultCode::Failed;
    return CVykGeo::isEqualPoint(closest, point) ? VykResultCode::Present : VykResultCode::Absent;
}

VykResultCode CVykCurve::getVertexPoints(AcGePoint3dArray& points) const
{
    return readObject<AcDbCurve>(id(), [&](const AcDbCurve& curve) {
        points.removeAll();
        if (const auto* pPolyline = AcDbPolyline::cast(&curve)) {
            AcGeDoubleArray bulges;
            CVykPolyline::getPolylineVertices(pPolyline, points, bulges);
            return;
        }
        points.setLogicalLength(2);
        curve.getStartPoint(points.first());
        curve.getEndPoint(points.last());
    });
}

VykResultCode CVykCurve::extend(bool fromStart, const AcGePoint3d& to)
{
    return writeObject<AcDbCurve>(id(), [&](AcDbCurve& curve) { return curve.extend(fromStart, to); });
}

VykResultCode CVykCurve::bulgeFromGeCurve(const AcGeCurve3d& segment, double& bulge)
{
    bulge = 0;
    const auto* pArc = dynamic_cast<const AcGeCircArc3d*>(&segment);
    if (!pArc)
        return okIf(dynamic_cast<const AcGeLineSeg3d*>(&segment) != nullptr);
    // An arc runs counter-clockwise about its own normal.
    bulge = std::copysign(std::tan((pArc->endAng() - pArc->startAng()) / 4), pArc->normal().z);
    return VykResultCode::Ok;
}
