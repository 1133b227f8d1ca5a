// Circles, arcs and ellipses.
#include "database/GroupCodes.h"
#include "geometry/Angles.h"
#include "geometry/Chain.h"

#include <host/Curves.h>

using Acad::ErrorStatus;
using host::Chain;
using host::Conic;
using host::kTwoPi;
using host::Segment;

HOST_DEFINE_ABSTRACT_CLASS(AcDbCircularCurve, AcDbCurve);
HOST_DEFINE_CLASS(AcDbCircle, AcDbCircularCurve, L"CIRCLE");
HOST_DEFINE_CLASS(AcDbArc, AcDbCircularCurve, L"ARC");
HOST_DEFINE_CLASS(AcDbEllipse, AcDbCurve, L"ELLIPSE");

namespace {

// Files give a full turn with fewer digits than a double has.
constexpr double kFullTurnTolerance = 1e-9;

// In [0, 2 pi), and 0 for what rounding has left just short of it.
double tidyAngle(double angle)
{
    constexpr double kRounding = 1e-11;
    const double normalized = host::normalizedAngle(angle);
    // An angle such as -1e-13 is normalized to just below 2 pi and comes back as 0.
    return normalized > kTwoPi - kRounding ? 0 : normalized;
}

// Angles that are a whole turn apart give a full turn; equal ones give none.
double sweepBetween(double start, double end)
{
    // Tested before tidyAngle, which would turn a whole turn into 0. From 0 to 2 pi gives 2 pi,
    // from 1 to 1 gives 0, and from 6 to 1 gives 1 - 6 + 2 pi, about 1.283.
    if (std::abs(std::abs(end - start) - kTwoPi) <= kFullTurnTolerance)
        return kTwoPi;
    return tidyAngle(end - start);
}

// Arcs and ellipses are stored as counter-clockwise about their normal. A segment that runs the
// other way is reversed, which covers the same points.
Segment counterClockwiseAbout(const AcGeVector3d& normal, const Segment& arc)
{
    return arc.conic().normal().dotProduct(normal) < 0 ? arc.reversed() : arc;
}

// An arc that has shrunk to a point has no conic left.
AcGePoint3d centreOf(const Segment& arc)
{
    return arc.isLine() ? arc.start() : arc.conic().centre;
}

} // namespace

AcDbCircularCurve::AcDbCircularCurve(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius)
    : centre_(centre), radius_(radius)
{
    setNormal(normal);
}

ErrorStatus AcDbCircularCurve::setRadius(double radius)
{
    // Written this way, the test turns away NaN as well as zero and negative values.
    return radius > 0 ? assign(radius_, radius) : Acad::eInvalidInput;
}

ErrorStatus AcDbCircularCurve::getOffsetCurves(double distance, AcDbVoidPtrArray& curves) const
{
    // The outside of a counter-clockwise curve is on its right.
    return AcDbCurve::getOffsetCurves(-distance, curves);
}

ErrorStatus AcDbCircularCurve::setSegment(int, const Segment& segment)
{
    // The centre goes first, and the radius is written only if that succeeded.
    const ErrorStatus status = setCenter(centreOf(segment));
    // A turn or a cut must not wear away a round radius.
    const double radius = segment.conic().radius();
    if (status == Acad::eOk && std::abs(radius - radius_) > host::roundingAt({radius, 0, 0}))
        radius_ = radius;
    return status;
}

// Serves both reading and writing. The centre is held in world coordinates but filed in those of
// the plane. On reading, the normal comes after the centre, so the conversion back has to wait
// until both are known.
void AcDbCircularCurve::describe(host::GroupFiler& filer)
{
    AcDbCurve::describe(filer);
    filer.subclass(L"AcDbCircle");
    describeThickness(filer);
    AcGePoint3d centreInPlane = AcGeMatrix3d::worldToPlane(normal()) * centre_;
    filer.field(10, centreInPlane);
    filer.field(40, radius_);
    describeNormal(filer);
    if (filer.reading())
        centre_ = AcGeMatrix3d::planeToWorld(normal()) * centreInPlane;
}

Chain AcDbCircle::chain() const
{
    return Chain::of(Segment::whole(Conic::circle(center(), radius(), normal())));
}

AcDbCurve::ParamScale AcDbCircle::paramScale() const
{
    return {0, kTwoPi};
}

double AcDbArc::startAngle() const
{
    return tidyAngle(startAngle_);
}

// For a full turn this equals startAngle; that it is a whole turn shows only in paramScale, which
// works from the stored angles.
double AcDbArc::endAngle() const
{
    return tidyAngle(endAngle_);
}

// The sweep comes from paramScale, since the difference of the two tidied angles would be 0 for a
// full turn.
Chain AcDbArc::chain() const
{
    return {{Segment::arc(Conic::circle(center(), radius(), normal()), startAngle(), paramScale().scale)}, false};
}

ErrorStatus AcDbArc::setSegment(int index, const Segment& segment)
{
    const ErrorStatus status = AcDbCircularCurve::setSegment(index, segment);
    if (status != Acad::eOk)
        return status;

    const Segment arc = counterClockwiseAbout(normal(), segment);
    // The segment's conic may have its axes turned, so its own start angle cannot be taken over.
    // The direction to the start point is measured on a unit circle about the normal instead.
    startAngle_ = tidyAngle(Conic::circle({}, 1, normal()).local(arc.conic().radialAt(arc.startAngle())).angle());
    // A whole turn is stored as start plus 2 pi, because tidying it would make both angles equal,
    // which reads as no sweep. Otherwise a start of 5 and a sweep of 2 give 7 - 2 pi, about 0.717.
    endAngle_ = arc.isWhole() ? startAngle_ + kTwoPi : tidyAngle(startAngle_ + arc.sweep());
    return Acad::eOk;
}

void AcDbArc::describe(host::GroupFiler& filer)
{
    AcDbCircularCurve::describe(filer);
    filer.subclass(L"AcDbArc");
    // The stored angles are filed, not the tidied ones, so that a full turn is not lost.
    filer.angle(50, startAngle_);
    filer.angle(51, endAngle_);
}

AcDbCurve::ParamScale AcDbArc::paramScale() const
{
    return {startAngle(), sweepBetween(startAngle_, endAngle_)};
}

AcDbEllipse::AcDbEllipse() : AcDbEllipse({}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1) {}

AcDbEllipse::AcDbEllipse(const AcGePoint3d& centre, const AcGeVector3d& normal, const AcGeVector3d& majorAxis,
                         double radiusRatio)
    : AcDbEllipse(centre, normal, majorAxis, radiusRatio, 0, kTwoPi)
{}

AcDbEllipse::AcDbEllipse(const AcGePoint3d& centre, const AcGeVector3d& normal, const AcGeVector3d& majorAxis,
                         double radiusRatio, double startParam, double endParam)
    : centre_(centre), major_(majorAxis), ratio_(radiusRatio), startParam_(startParam), endParam_(endParam)
{
    setNormal(normal);
}

bool AcDbEllipse::isClosed() const
{
    // Exact comparison works, as paramScale returns the constant itself for a full turn and
    // tidyAngle gives only smaller values.
    return paramScale().scale == kTwoPi;
}

Chain AcDbEllipse::chain() const
{
    const ParamScale params = paramScale();
    return Chain::of(Segment::arc({centre_, major_, minorAxis()}, params.origin, params.scale));
}

ErrorStatus AcDbEllipse::setSegment(int, const Segment& segment)
{
    const ErrorStatus status = assign(centre_, centreOf(segment));
    if (status != Acad::eOk)
        return status;

    const Segment arc = counterClockwiseAbout(normal(), segment);
    major_ = arc.conic().major;
    // A circular segment takes 1 outright, which spares it the rounding of a quotient.
    ratio_ = arc.isElliptical() ? arc.conic().minor.length() / major_.length() : 1;
    startParam_ = tidyAngle(arc.startAngle());
    // Left untidied and possibly above 2 pi, so that a full turn stays apart from an empty one.
    endParam_ = startParam_ + arc.sweep();
    return Acad::eOk;
}

void AcDbEllipse::describe(host::GroupFiler& filer)
{
    AcDbCurve::describe(filer);
    filer.subclass(L"AcDbEllipse");
    filer.field(10, centre_);
    filer.field(11, major_);
    describeNormal(filer);
    filer.field(40, ratio_);
    filer.field(41, startParam_);
    filer.field(42, endParam_);
    // With the normal along z, a major axis (1, 0, 0) and ratio 2 become (0, 2, 0) and 0.5. The
    // new major axis lies a quarter turn further on, so both parameters drop by pi / 2 and name
    // the same points as before. The ratio must be used for the axis before it is inverted.
    if (filer.reading() && ratio_ > 1) {
        // Some programs give the shorter axis as the major one, which others refuse.
        major_ = normal().crossProduct(major_) * ratio_;
        // The product can overflow although both factors were finite, so the length is checked
        // here and the file refused.
        if (!std::isfinite(major_.length()))
            host::GroupFiler::fail(L"楕円が大きすぎます");
        ratio_ = 1 / ratio_;
        startParam_ -= host::kPi / 2;
        endParam_ -= host::kPi / 2;
    }
}

AcDbCurve::ParamScale AcDbEllipse::paramScale() const
{
    // Some programs write a whole ellipse with equal parameters.
    const double sweep = sweepBetween(startParam_, endParam_);
    // Unlike an arc, an ellipse never has a sweep of zero: equal parameters mean the whole of it.
    return {tidyAngle(startParam_), sweep == 0 ? kTwoPi : sweep};
}
