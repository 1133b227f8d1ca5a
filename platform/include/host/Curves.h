// The curve entities: what they all answer, and the lines, arcs, circles and ellipses among them.
#pragma once

#include <host/Entity.h>

namespace host {
class Segment;
struct Chain;
struct Stretch;
} // namespace host

// Points are in world coordinates. A parameter is the distance from the start on a line, ray or infinite line; the
// angle on an arc (rising through 0), circle or ellipse; a segment's index plus a fraction on a polyline.
// A parameter or distance beyond the ends is eInvalidInput, but on a closed curve it goes on round. A point that is off
// the curve is ePointNotOnEntity; asking for an end that the curve lacks is eNotApplicable; a polyline without vertices
// answers eDegenerateGeometry. Out-arguments are untouched by a failure.
class AcDbCurve : public AcDbEntity {
    HOST_ABSTRACT_CLASS(AcDbCurve)

    // Of a polyline, its flag, wherever its ends lie.
    virtual bool isClosed() const { return false; }

    // The extrusion direction, from whose tip angles and bulges run counter-clockwise.
    AcGeVector3d normal() const { return normal_; }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    double thickness() const { return thickness_; }
    Acad::ErrorStatus setThickness(double thickness) { return assign(thickness_, thickness); }

    Acad::ErrorStatus getStartParam(double& param) const;
    Acad::ErrorStatus getEndParam(double& param) const;
    Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const;
    Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const;

    Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const;
    Acad::ErrorStatus getPointAtDist(double distance, AcGePoint3d& point) const;
    // The first, where the curve passes the point twice, so the seam of a closed curve is its start.
    Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const;
    Acad::ErrorStatus getParamAtDist(double distance, double& param) const;
    Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& distance) const;
    Acad::ErrorStatus getDistAtParam(double param, double& distance) const;

    // With respect to the parameter, except that a line's first derivative is its start-to-end vector.
    Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& derivative) const;
    Acad::ErrorStatus getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& derivative) const;
    Acad::ErrorStatus getSecondDeriv(double param, AcGeVector3d& derivative) const;
    Acad::ErrorStatus getSecondDeriv(const AcGePoint3d& point, AcGeVector3d& derivative) const;

    // Extended, an arc is its circle, and an open polyline goes on along its first and last segment.
    Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& point, AcGePoint3d& closest, bool extend = false) const;
    // The point that looks closest when seen along the direction: where the line of sight meets the curve, if it does.
    Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& point, const AcGeVector3d& direction, AcGePoint3d& closest,
                                        bool extend = false) const;

    // Never negative. An open curve counts as closed by a line.
    virtual Acad::ErrorStatus getArea(double& area) const;

    // Lengthens one end up to the point. eInvalidInput when the point is on the curve, off the end segment's line or
    // circle, or beyond a line's other end; eNotApplicable for a closed curve.
    Acad::ErrorStatus extend(bool fromStart, const AcGePoint3d& point);

    // These append new curves (AcDbEntity*) with this one's properties, which the caller owns.
    // The pieces come in order along the curve, whatever the order of the cuts. Repeated cuts and cuts at the ends make
    // no piece, so that there may be just one, a copy of the whole. A closed curve's last piece runs across its seam.
    Acad::ErrorStatus getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& pieces) const;
    Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& pieces) const;
    // Positive is to the left of a line or polyline, and outward of an arc or circle. eDegenerateGeometry when nothing
    // is left at that distance; eNotApplicable for an ellipse or a 3-D polyline.
    virtual Acad::ErrorStatus getOffsetCurves(double distance, AcDbVoidPtrArray& curves) const;

    // Appends the points in order along this curve; none is a success. End touches and tangents count, a vertex counts
    // once, and parallel lines, concentric arcs and overlapping stretches give no points of their own.
    Acad::ErrorStatus intersectWith(const AcDbEntity* other, AcDb::Intersect mode,
                                    AcGePoint3dArray& points) const override;
    // The points of this curve at which the two seem to meet when seen along the plane's normal.
    Acad::ErrorStatus intersectWith(const AcDbEntity* other, AcDb::Intersect mode, const AcGePlane& projection,
                                    AcGePoint3dArray& points) const override;
    Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const override;
    // A circle or arc that is scaled unevenly becomes an ellipse; transformBy answers eCannotScaleNonUniformly, as both
    // do for a polyline with arcs. A mirrored curve keeps its normal, so an arc's ends change places.
    Acad::ErrorStatus getTransformedCopy(const AcGeMatrix3d& matrix, AcDbEntity*& copy) const override;

    // The rest is for the host.

    // The shape, from which all of the above follows.
    virtual host::Chain chain() const = 0;
    // Makes a segment of the chain the given one, whose kind the class must be able to hold.
    virtual Acad::ErrorStatus setSegment(int index, const host::Segment& segment) = 0;
    void draw(host::Canvas& canvas) const override;

protected:
    // A parameter is origin + scale * the position on the chain.
    struct ParamScale {
        double origin = 0;
        double scale = 1;
    };
    virtual ParamScale paramScale() const { return {}; }
    virtual std::unique_ptr<AcDbCurve> pieceOf(const host::Chain& shape, const host::Stretch& stretch) const;
    // Suits a curve of one segment.
    Acad::ErrorStatus applyTransform(const AcGeMatrix3d& matrix) override;

    // Carries the normal and the thickness through the matrix.
    void transformExtrusion(const AcGeMatrix3d& matrix);
    void describeThickness(host::GroupFiler& filer);
    void describeNormal(host::GroupFiler& filer);
    // Gives a new curve this one's properties and appends it.
    void handOut(std::unique_ptr<AcDbCurve> curve, AcDbVoidPtrArray& curves) const;
    Acad::ErrorStatus explodeIntoSegments(AcDbVoidPtrArray& pieces) const;

private:
    class Path;

    AcGeVector3d normal_{0, 0, 1};
    double thickness_ = 0;
};

class AcDbLine : public AcDbCurve {
    HOST_CLASS(AcDbLine)

    AcDbLine() = default;
    AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end) : start_(start), end_(end) {}

    AcGePoint3d startPoint() const { return start_; }
    AcGePoint3d endPoint() const { return end_; }
    Acad::ErrorStatus setStartPoint(const AcGePoint3d& point) { return assign(start_, point); }
    Acad::ErrorStatus setEndPoint(const AcGePoint3d& point) { return assign(end_, point); }

    host::Chain chain() const override;
    Acad::ErrorStatus setSegment(int index, const host::Segment& segment) override;
    void describe(host::GroupFiler& filer) override;
    void draw(host::Canvas& canvas) const override;

private:
    ParamScale paramScale() const override { return {0, start_.distanceTo(end_)}; }

    AcGePoint3d start_;
    AcGePoint3d end_;
};

// What rays and infinite lines share.
class AcDbEndlessLine : public AcDbCurve {
    HOST_ABSTRACT_CLASS(AcDbEndlessLine)

    AcGePoint3d basePoint() const { return base_; }
    AcGeVector3d unitDir() const { return direction_; }
    Acad::ErrorStatus setBasePoint(const AcGePoint3d& point) { return assign(base_, point); }
    // Of any length but zero (eInvalidInput).
    Acad::ErrorStatus setUnitDir(const AcGeVector3d& direction);

    Acad::ErrorStatus setSegment(int index, const host::Segment& segment) override;

protected:
    AcDbEndlessLine() = default;
    AcDbEndlessLine(const AcGePoint3d& base, const AcGeVector3d& direction)
        : base_(base), direction_(direction.normal())
    {}

    void describeBaseAndDirection(host::GroupFiler& filer);

private:
    AcGePoint3d base_;
    AcGeVector3d direction_{1, 0, 0};
};

class AcDbRay : public AcDbEndlessLine {
    HOST_CLASS(AcDbRay)

    AcDbRay() = default;
    AcDbRay(const AcGePoint3d& base, const AcGeVector3d& direction) : AcDbEndlessLine(base, direction) {}

    host::Chain chain() const override;
    void describe(host::GroupFiler& filer) override;
};

class AcDbXline : public AcDbEndlessLine {
    HOST_CLASS(AcDbXline)

    AcDbXline() = default;
    AcDbXline(const AcGePoint3d& base, const AcGeVector3d& direction) : AcDbEndlessLine(base, direction) {}

    host::Chain chain() const override;
    void describe(host::GroupFiler& filer) override;
};

// What circles and arcs share.
class AcDbCircularCurve : public AcDbCurve {
    HOST_ABSTRACT_CLASS(AcDbCircularCurve)

    AcGePoint3d center() const { return centre_; }
    double radius() const { return radius_; }
    Acad::ErrorStatus setCenter(const AcGePoint3d& centre) { return assign(centre_, centre); }
    // eInvalidInput unless positive.
    Acad::ErrorStatus setRadius(double radius);

    Acad::ErrorStatus getOffsetCurves(double distance, AcDbVoidPtrArray& curves) const override;

    Acad::ErrorStatus setSegment(int index, const host::Segment& segment) override;
    void describe(host::GroupFiler& filer) override;

protected:
    AcDbCircularCurve() = default;
    AcDbCircularCurve(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius);

private:
    AcGePoint3d centre_;
    double radius_ = 0;
};

class AcDbCircle : public AcDbCircularCurve {
    HOST_CLASS(AcDbCircle)

    AcDbCircle() = default;
    AcDbCircle(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius)
        : AcDbCircularCurve(centre, normal, radius)
    {}

    bool isClosed() const override { return true; }

    host::Chain chain() const override;

private:
    ParamScale paramScale() const override;
};

// Runs counter-clockwise about its normal from the start angle to the end angle.
class AcDbArc : public AcDbCircularCurve {
    HOST_CLASS(AcDbArc)

    AcDbArc() = default;
    AcDbArc(const AcGePoint3d& centre, double radius, double startAngle, double endAngle)
        : AcDbArc(centre, {0, 0, 1}, radius, startAngle, endAngle)
    {}
    AcDbArc(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius, double startAngle, double endAngle)
        : AcDbCircularCurve(centre, normal, radius), startAngle_(startAngle), endAngle_(endAngle)
    {}

    // Both in [0, 2 pi), whatever was set.
    double startAngle() const;
    double endAngle() const;
    Acad::ErrorStatus setStartAngle(double angle) { return assign(startAngle_, angle); }
    Acad::ErrorStatus setEndAngle(double angle) { return assign(endAngle_, angle); }

    host::Chain chain() const override;
    Acad::ErrorStatus setSegment(int index, const host::Segment& segment) override;
    void describe(host::GroupFiler& filer) override;

private:
    ParamScale paramScale() const override;

    double startAngle_ = 0;
    double endAngle_ = 0;
};

// Its points are centre + major cos t + minor sin t, for parameters t counter-clockwise about the normal.
class AcDbEllipse : public AcDbCurve {
    HOST_CLASS(AcDbEllipse)

    AcDbEllipse();
    // Whole, or between two parameters.
    AcDbEllipse(const AcGePoint3d& centre, const AcGeVector3d& normal, const AcGeVector3d& majorAxis,
                double radiusRatio);
    AcDbEllipse(const AcGePoint3d& centre, const AcGeVector3d& normal, const AcGeVector3d& majorAxis,
                double radiusRatio, double startParam, double endParam);

    AcGePoint3d center() const { return centre_; }
    AcGeVector3d majorAxis() const { return major_; }
    AcGeVector3d minorAxis() const { return normal().crossProduct(major_) * ratio_; }
    double radiusRatio() const { return ratio_; }

    bool isClosed() const override;
    Acad::ErrorStatus getOffsetCurves(double, AcDbVoidPtrArray&) const override { return Acad::eNotApplicable; }

    host::Chain chain() const override;
    Acad::ErrorStatus setSegment(int index, const host::Segment& segment) override;
    void describe(host::GroupFiler& filer) override;

private:
    ParamScale paramScale() const override;

    AcGePoint3d centre_;
    AcGeVector3d major_;
    double ratio_ = 1;
    double startParam_;
    double endParam_;
};
