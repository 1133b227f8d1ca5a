/*
 * Evaluates strokes: straight ones from a point and a direction, arcs from two vectors that need
 * be neither perpendicular nor equally long. Distances are taken in plan and ignore z, while
 * points, extents and flattening stay in space. Each of these works through pointAt.
 */
#include "database/Primitives.h"
#include "geometry/Angles.h"

namespace host {
namespace {

double planDistance(const Stroke& stroke, double t, const AcGePoint2d& point)
{
    return stroke.pointAt(t).convert2d().distanceTo(point);
}

double distanceToStraight(const Stroke& stroke, const AcGePoint2d& point)
{
    const AcGeVector2d direction = stroke.u.convert2d();
    const double squaredLength = direction.lengthSqrd();
    // The foot of the perpendicular, then held to the stroke's ends where it has them. From (0, 0)
    // along (10, 0) with to at 1, the point (13, 4) gives t = 1.3, held to 1, and a distance of 5.
    // A stroke seen end on is one point in plan, so any t serves.
    double t = squaredLength > 0 ? (point - stroke.origin.convert2d()).dotProduct(direction) / squaredLength : 0;
    if (stroke.kind != Stroke::Kind::InfiniteLine)
        t = std::max(t, stroke.from);
    if (stroke.kind == Stroke::Kind::Line)
        t = std::min(t, stroke.to);
    return planDistance(stroke, t, point);
}

// The stretch holds one minimum.
double leastDistanceBetween(const Stroke& arc, double low, double high, const AcGePoint2d& point)
{
    // Each round keeps two thirds of the stretch, so 70 leave about 5e-13 of it.
    constexpr int kNarrowings = 70;
    for (int step = 0; step < kNarrowings; ++step) {
        const double third = (high - low) / 3;
        if (planDistance(arc, low + third, point) < planDistance(arc, high - third, point))
            high -= third;
        else
            low += third;
    }
    return planDistance(arc, (low + high) / 2, point);
}

// In plan any arc may be elliptical, which has no closed form: sample it, and narrow down each dip.
double distanceToArc(const Stroke& arc, const AcGePoint2d& point)
{
    constexpr int kSteps = 32;
    // Steps -1 and kSteps + 1 fall on the arc's ends, so that an end can be a dip with a neighbour
    // on one side only.
    const auto parameter = [&](int step) {
        return std::lerp(arc.from, arc.to, static_cast<double>(std::clamp(step, 0, kSteps)) / kSteps);
    };
    double before = planDistance(arc, arc.from, point);
    double here = before;
    double least = here;
    for (int step = 0; step <= kSteps; ++step) {
        const double after = planDistance(arc, parameter(step + 1), point);
        // Every dip is followed, not just the lowest sample, because an ellipse can have two and
        // the samples may rank them wrongly.
        if (here <= before && here <= after)
            least = std::min({least, here, leastDistanceBetween(arc, parameter(step - 1), parameter(step + 1), point)});
        before = here;
        here = after;
    }
    return least;
}

} // namespace

AcGePoint3d Stroke::pointAt(double t) const
{
    if (kind != Kind::Arc)
        return origin + u * t;
    const AcGeVector2d direction = directionAt(t);
    return origin + (u * direction.x + v * direction.y);
}

AcDbExtents Stroke::extents() const
{
    if (isEndless())
        return {};
    AcDbExtents box(pointAt(from), pointAt(to));
    for (int axis = 0; kind == Kind::Arc && axis < 3; ++axis) {
        // Along one axis the arc runs as u cos t + v sin t, which peaks at atan2(v, u) and is
        // lowest half a turn on.
        const double farthest = std::atan2(v[axis], u[axis]);
        for (const double t : {farthest, farthest + kPi}) {
            // Only extremes within the sweep count. A quarter circle from 0 to a half pi takes its
            // top at a half pi, but not its leftmost point at pi.
            if (normalizedAngle(t - from) <= to - from)
                box.addPoint(pointAt(t));
        }
    }
    return box;
}

double Stroke::distanceTo(const AcGePoint2d& point) const
{
    return kind == Kind::Arc ? distanceToArc(*this, point) : distanceToStraight(*this, point);
}

std::vector<AcGePoint3d> Stroke::flattened(double tolerance) const
{
    constexpr double kWidestStep = kPi / 4;
    constexpr double kNarrowestStep = kPi / 2048;

    int steps = 1;
    if (kind == Kind::Arc) {
        // A chord over a step strays by at most radius * step^2 / 8, and no radius exceeds this one.
        const double radius = std::sqrt(u.lengthSqrd() + v.lengthSqrd());
        // fmax and fmin pass over a NaN, so a zero radius with a zero tolerance still gives a
        // usable step.
        const double step = std::fmin(std::fmax(std::sqrt(8 * tolerance / radius), kNarrowestStep), kWidestStep);
        // Vectors of length 100 and a tolerance of 0.01 give a step of 0.0238, hence 265 chords
        // for a full turn. An empty sweep still gets one.
        steps = static_cast<int>(std::fmax(std::ceil(std::fmin(to - from, kTwoPi) / step), 1));
    }
    std::vector<AcGePoint3d> points;
    points.reserve(static_cast<std::size_t>(steps) + 1);
    for (int step = 0; step <= steps; ++step)
        points.push_back(pointAt(std::lerp(from, to, static_cast<double>(step) / steps)));
    return points;
}

} // namespace host
