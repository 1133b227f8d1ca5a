// Making segments, evaluating them, and deriving one from another.
#include "geometry/Segment.h"

#include "geometry/Angles.h"

#include <limits>

namespace host {
namespace {

constexpr double kShapeTolerance = 1e-11;
// Below this the centre lies so far away that the chord describes the arc better than its circle can.
constexpr double kStraightBulge = 1e-7;

} // namespace

// Grows with the coordinates: at x = 1e6 it is about 1.8e-9.
double roundingAt(const AcGePoint3d& point)
{
    constexpr double kRelativeError = 8 * std::numeric_limits<double>::epsilon();
    return kRelativeError * (std::abs(point.x) + std::abs(point.y) + std::abs(point.z));
}

bool coincide(const AcGePoint3d& a, const AcGePoint3d& b)
{
    return a.distanceTo(b) <= kPointTolerance + roundingAt(a);
}

// Angle 0 lies on the x axis that planeToWorld() picks, so for the normal (0, 0, -1) the circle
// starts at -x.
Conic Conic::circle(const AcGePoint3d& centre, double radius, const AcGeVector3d& normal)
{
    const AcGeMatrix3d plane = AcGeMatrix3d::planeToWorld(normal);
    return {centre, plane * AcGeVector3d(radius, 0, 0), plane * AcGeVector3d(0, radius, 0)};
}

bool Conic::isCircle() const
{
    // Compares lengths only, and so relies on the axes being square to each other.
    return std::abs(major.lengthSqrd() - minor.lengthSqrd()) <= kShapeTolerance * major.lengthSqrd();
}

AcGeVector3d Conic::radialAt(double angle) const
{
    const AcGeVector2d turn = directionAt(angle);
    return major * turn.x + minor * turn.y;
}

AcGeVector3d Conic::tangentAt(double angle) const
{
    const AcGeVector2d turn = directionAt(angle);
    return minor * turn.x - major * turn.y;
}

// In units of the axes, so the radial vector at angle t gives (cos t, sin t). An axis without
// length gives 0 instead of a division by zero.
AcGeVector2d Conic::local(const AcGeVector3d& vector) const
{
    const auto along = [&](const AcGeVector3d& axis) {
        return axis.lengthSqrd() > 0 ? vector.dotProduct(axis) / axis.lengthSqrd() : 0;
    };
    return {along(major), along(minor)};
}

Segment Segment::line(const AcGePoint3d& start, const AcGePoint3d& end)
{
    Segment line;
    line.start_ = start;
    line.end_ = end;
    line.along_ = end - start;
    return line;
}

Segment Segment::ray(const AcGePoint3d& base, const AcGeVector3d& direction)
{
    Segment ray = line(base, base + direction).unlimited(false, true);
    // Set again because adding the direction to the base and subtracting the base can lose digits
    // far from the origin.
    ray.along_ = direction;
    return ray;
}

Segment Segment::infiniteLine(const AcGePoint3d& base, const AcGeVector3d& direction)
{
    return ray(base, direction).unlimited();
}

Segment Segment::arc(const Conic& conic, double startAngle, double sweep)
{
    // Turning the minor axis round and negating the angles describes the same points, so a stored
    // sweep is not negative and the conic's normal carries the direction.
    if (sweep < 0)
        return arc({conic.centre, conic.major, -conic.minor}, -startAngle, -sweep);

    Segment arc = line(conic.pointAt(startAngle), conic.pointAt(startAngle + sweep));
    if (conic.major.isZeroLength())
        return arc;
    arc.conic_ = conic;
    arc.startAngle_ = normalizedAngle(startAngle);
    arc.sweep_ = std::min(sweep, kTwoPi);
    // Rounding would otherwise leave a gap between the two ends of a full turn.
    if (arc.isWhole())
        arc.end_ = arc.start_;
    return arc;
}

Segment Segment::whole(const Conic& conic)
{
    return arc(conic, 0, kTwoPi);
}

Segment Segment::bulged(const AcGePoint3d& start, const AcGePoint3d& end, double bulge, const AcGeVector3d& normal)
{
    Segment arc = line(start, end);
    if (std::abs(bulge) < kStraightBulge || coincide(start, end))
        return arc;

    const AcGeVector3d chord = end - start;
    // The bulge is the tangent of a quarter of the sweep, positive for counter-clockwise about the
    // normal, which must be a unit vector square to the chord. From (0, 0) to (2, 0) with bulge 1
    // the centre is (1, 0) and the sweep 4 atan 1 = pi, passing through (1, -1).
    const AcGeVector3d toCentre = chord / 2 + normal.crossProduct(chord) * ((1 / bulge - bulge) / 4);
    // The major axis points from the centre to the start, so the arc begins at angle 0. For a
    // negative bulge the minor axis is flipped, which keeps the sweep positive.
    arc.conic_ = {start + toCentre, -toCentre, normal.crossProduct(bulge > 0 ? -toCentre : toCentre)};
    arc.sweep_ = 4 * std::atan(std::abs(bulge));
    return arc;
}

std::optional<Segment> Segment::arcThrough(const AcGePoint3d& start, const AcGePoint3d& via, const AcGePoint3d& end)
{
    const AcGeVector3d first = via - start;
    const AcGeVector3d second = end - via;
    // Parallel covers points in a straight line as well as a path that doubles back on itself.
    if (first.isParallelTo(second) || coincide(start, via) || coincide(via, end))
        return std::nullopt;

    // The path through the three points turns by half of the arc's sweep.
    const Segment arc = bulged(start, end, std::tan(first.angleTo(second) / 2), first.crossProduct(second).normal());
    // An arc too flat, or one whose ends coincide, comes back from bulged() as a line.
    return arc.isLine() ? std::nullopt : std::optional(arc);
}

bool Segment::isWhole() const
{
    return sweep_ >= kTwoPi - kShapeTolerance;
}

double Segment::bulge(const AcGeVector3d& normal) const
{
    // The sweep has no sign, so the side from which the conic is seen supplies it. A half circle
    // gives 1 or -1.
    return isLine() ? 0 : std::copysign(std::tan(sweep_ / 4), conic_.normal().dotProduct(normal));
}

AcGePoint3d Segment::pointAt(double fraction) const
{
    // The stored ends are returned as they are, so that joints do not drift through the rounding
    // of sines and cosines.
    if (fraction == 0)
        return start_;
    if (fraction == 1)
        return end_;
    return isLine() ? start_ + along_ * fraction : conic_.pointAt(angleAt(fraction));
}

AcGeVector3d Segment::derivativeAt(double fraction) const
{
    // Taken by the fraction, not the angle, hence the factor: on a quarter circle of radius 2 its
    // length is pi, the length of the arc.
    return isLine() ? along_ : conic_.tangentAt(angleAt(fraction)) * sweep_;
}

AcGeVector3d Segment::secondDerivativeAt(double fraction) const
{
    return isLine() ? AcGeVector3d() : conic_.radialAt(angleAt(fraction)) * -(sweep_ * sweep_);
}

Segment Segment::between(double from, double to) const
{
    // A part without a start becomes a ray from its one end, and so runs against this segment.
    if (std::isinf(from))
        return std::isinf(to) ? *this : ray(pointAt(to), -along_);
    if (std::isinf(to))
        return ray(pointAt(from), along_);
    if (isLine())
        return line(pointAt(from), pointAt(to));

    Segment part = arc(conic_, angleAt(from), (to - from) * sweep_);
    // The ends come from pointAt(), so fractions 0 and 1 keep the stored ends exactly.
    part.start_ = pointAt(from);
    part.end_ = pointAt(to);
    return part;
}

Segment Segment::reversed() const
{
    Segment back = isLine() ? line(end_, start_) : arc(conic_, angleAt(1), -sweep_);
    back.start_ = end_;
    back.end_ = start_;
    return back;
}

Segment Segment::unlimited(bool atStart, bool atEnd) const
{
    // Freeing either end of an arc gives the full turn. It keeps the start angle, so fractions
    // then count full turns.
    if (!isLine())
        return atStart || atEnd ? arc(conic_, startAngle_, kTwoPi) : *this;
    if (isDegenerate())
        return *this;

    Segment longer = *this;
    longer.hasStart_ = hasStart_ && !atStart;
    longer.hasEnd_ = hasEnd_ && !atEnd;
    return longer;
}

std::optional<Segment> Segment::extendedTo(const AcGePoint3d& point, bool atStart) const
{
    if (contains(point) || isWhole())
        return std::nullopt;

    // Only the end that is to move is set free.
    const Segment carrier = unlimited(atStart, !atStart);
    const double fraction = carrier.closestFraction(point);
    // The rounding of a short line's ends grows with every length by which it is carried on.
    const double slack = roundingAt(point) * (1 + std::abs(fraction));
    if (carrier.pointAt(fraction).distanceTo(point) > kPointTolerance + slack)
        return std::nullopt;

    if (isLine())
        return !hasEnd_ ? ray(point, along_) : atStart ? line(point, end_) : line(start_, point);

    // Converts fractions of a full turn into fractions of this arc. For a quarter arc, a point
    // half a turn from the start has 0.5 * 4 = 2, doubling the sweep; at the start, 0.75 becomes
    // -0.25 * 4 = -1, a quarter turn backwards.
    const double fullTurn = kTwoPi / sweep_;
    Segment longer = atStart ? between((fraction - 1) * fullTurn, 1) : between(0, fraction * fullTurn);
    (atStart ? longer.start_ : longer.end_) = point;
    return longer;
}

Segment Segment::transformed(const AcGeMatrix3d& matrix) const
{
    Segment image = *this;
    if (!isLine()) {
        // The images of the axes describe the new conic, but need not be its axes: those lie at the angle `shift`.
        const Conic mapped{matrix * conic_.centre, matrix * conic_.major, matrix * conic_.minor};
        const double skew = 2 * mapped.major.dotProduct(mapped.minor);
        const double excess = mapped.major.lengthSqrd() - mapped.minor.lengthSqrd();
        // On a circle both values are mere rounding, and their arctangent would be an arbitrary
        // angle.
        const bool round = std::hypot(skew, excess) <= kShapeTolerance * mapped.major.lengthSqrd();
        // Here the mapped radius is longest, so the new major axis is the longer one. Images (1,
        // 0) and (0.6, 0.8) give a skew of 1.2, no excess and a shift of 45 degrees. Subtracting
        // the shift from the start angle keeps the start point in place.
        const double shift = round ? 0 : std::atan2(skew, excess) / 2;
        image = arc({mapped.centre, mapped.radialAt(shift), mapped.tangentAt(shift)}, startAngle_ - shift, sweep_);
    }
    // Mapping the ends directly keeps the shared vertex of two neighbours shared.
    image.start_ = matrix * start_;
    image.end_ = matrix * end_;
    image.along_ = isBounded() ? image.end_ - image.start_ : matrix * along_;
    return image;
}

AcDbExtents Segment::extents() const
{
    AcDbExtents box(start_, end_);
    if (isLine())
        return box;

    for (const int axis : {0, 1, 2}) {
        if (conic_.major[axis] == 0 && conic_.minor[axis] == 0)
            continue;
        // Along one axis the conic is a single wave, highest at this angle and lowest half a turn
        // on. Either counts only if the arc passes through it.
        const double farthest = std::atan2(conic_.minor[axis], conic_.major[axis]);
        for (const double angle : {farthest, farthest + kPi}) {
            if (fractionAtAngle(angle) <= 1)
                box.addPoint(conic_.pointAt(angle));
        }
    }
    return box;
}

// The start is left out, so that successive segments can be appended without repeating their
// joints. A sweep of 1.57 with a limit of 0.5 makes 4 chords: three points between and the end.
void Segment::appendChords(std::vector<AcGePoint3d>& points, double maxSweep) const
{
    const int chords = static_cast<int>(std::ceil(sweep_ / maxSweep));
    for (int index = 1; index < chords; ++index)
        points.push_back(pointAt(static_cast<double>(index) / chords));
    points.push_back(end_);
}

double Segment::fractionAtAngle(double angle) const
{
    // Beyond 1 the angle lies off the arc: on a quarter arc from 0, half a turn gives 2. The sweep
    // must not be zero.
    return normalizedAngle(angle - startAngle_) / sweep_;
}

} // namespace host
