/*
 * Gives the geometry classes their results by turning each into a Segment and asking that. Lines
 * take the segment's fraction as their parameter, while arcs use the angle from their start, so
 * paramOf and evalPoint of an arc convert between the two through the sweep.
 */
#include "geometry/Intersection.h"

#include <host/GeCurves.h>

using host::Segment;

bool AcGeCurve3d::isOn(const AcGePoint3d& point, const AcGeTol& tol) const
{
    return segment().distanceTo(point) <= tol.equalPoint() + host::roundingAt(point);
}

bool AcGeLinearEnt3d::intersectWith(const AcGeLinearEnt3d& other, AcGePoint3d& point) const
{
    // Parallel lines give no points, and then the caller's point is left untouched.
    const std::vector<AcGePoint3d> points = host::intersections(segment(), other.segment());
    if (!points.empty())
        point = points.front();
    return !points.empty();
}

AcGePoint3d AcGeLinearEnt3d::evalPoint(double param) const
{
    return segment().pointAt(param);
}

double AcGeLinearEnt3d::paramOf(const AcGePoint3d& point) const
{
    return segment().closestFraction(point);
}

Segment AcGeLine3d::segment() const
{
    return Segment::line(first_, second_).unlimited();
}

Segment AcGeLineSeg3d::segment() const
{
    return Segment::line(first_, second_);
}

// When no arc passes through the three points, a line without length at the start stands in, and
// the constructor below then sets the centre alone.
AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& start, const AcGePoint3d& via, const AcGePoint3d& end)
    : AcGeCircArc3d(Segment::arcThrough(start, via, end).value_or(Segment::line(start, start)))
{}

AcGeCircArc3d::AcGeCircArc3d(const Segment& arc) : centre_(arc.start())
{
    if (arc.isLine())
        return;
    centre_ = arc.conic().centre;
    normal_ = arc.conic().normal();
    // A unit vector from the centre to the arc's start, which makes parameter 0 the start.
    reference_ = arc.conic().radialAt(arc.startAngle()).normal();
    radius_ = arc.conic().radius();
    sweep_ = arc.sweep();
}

AcGePoint3d AcGeCircArc3d::evalPoint(double param) const
{
    return centre_ + (reference_ * radius_).rotateBy(param, normal_);
}

double AcGeCircArc3d::paramOf(const AcGePoint3d& point) const
{
    // On an arc with a sweep of pi, a point halfway along has fraction 0.5 and parameter pi / 2.
    return segment().closestFraction(point) * sweep_;
}

Segment AcGeCircArc3d::segment() const
{
    return Segment::arc({centre_, reference_ * radius_, normal_.crossProduct(reference_) * radius_}, 0, sweep_);
}
