// Any curve of the drawing. Nothing is cached: every query asks the entity, and is Failed when that is no curve.
#pragma once

#include "wrap/entities/CVykEntity.h"

class AcGeCurve3d;

class CVykCurve : public CVykEntity {
public:
    CVykCurve() = default;
    /// Bound without any check: `CVykCurve(id).getLength(length)`.
    explicit CVykCurve(AcDbObjectId id) : CVykEntity(id) {}

    /// Binds only to a live curve; any failure keeps the former binding.
    VykResultCode attach(AcDbObjectId id);
    /// Adds an entity made from the cached values, and binds to it. A curve of no particular kind has none.
    virtual VykResultCode create() { return VykResultCode::Failed; }

    // Distances are measured along the curve, from its start.
    VykResultCode getPointAtParam(double param, AcGePoint3d& point) const;
    VykResultCode getPointAtDist(double dist, AcGePoint3d& point) const;
    VykResultCode getParamAtPoint(const AcGePoint3d& point, double& param) const;
    VykResultCode getParamAtDist(double dist, double& param) const;
    VykResultCode getDistAtPoint(const AcGePoint3d& point, double& dist) const;
    VykResultCode getDistAtParam(double param, double& dist) const;
    VykResultCode getStartParam(double& param) const;
    VykResultCode getEndParam(double& param) const;
    VykResultCode getLength(double& length) const;
    VykResultCode getStartPoint(AcGePoint3d& point) const;
    VykResultCode getEndPoint(AcGePoint3d& point) const;
    /// At half the length, not at the middle parameter.
    VykResultCode getMidPoint(AcGePoint3d& point) const;
    VykResultCode getFirstDerivAtPoint(const AcGePoint3d& point, AcGeVector3d& derivative) const;
    VykResultCode getFirstDerivAtParam(double param, AcGeVector3d& derivative) const;
    VykResultCode getSecondDerivAtPoint(const AcGePoint3d& point, AcGeVector3d& derivative) const;
    VykResultCode getSecondDerivAtParam(double param, AcGeVector3d& derivative) const;
    VykResultCode getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& closest, bool extend = false) const;
    /// The closest point as seen along the direction: in the plane, where the line through `given` meets the curve.
    VykResultCode getClosestPointToAlong(const AcGePoint3d& given, const AcGeVector3d& direction, AcGePoint3d& closest,
                                         bool extend = false) const;
    /// The points must lie on the curve; those at one distance keep their order.
    VykResultCode sortPointsByDistance(AcGePoint3dArray& points, bool increasing) const;
    virtual VykResultCode isClosed(bool& closed) const;
    /// Present when the point is on the curve (in X and Y, within 1e-6), Absent when off it, else Failed.
    VykResultCode isPointOn(const AcGePoint3d& point) const;
    /// Replaces `points` by the vertices of a lightweight polyline, or by the two ends of any other curve.
    VykResultCode getVertexPoints(AcGePoint3dArray& points) const;

    VykResultCode extend(bool fromStart, const AcGePoint3d& to);

    /// The bulge of a circular arc (negative when clockwise) or of a line segment; Failed, with 0, for other curves.
    static VykResultCode bulgeFromGeCurve(const AcGeCurve3d& segment, double& bulge);
};
