// Lengths along a segment, and its closest points.
#include "geometry/Angles.h"
#include "geometry/Roots.h"
#include "geometry/Segment.h"

namespace host {
namespace {

// Five-point Gauss-Legendre quadrature over short steps.
double ellipticalLength(const Conic& conic, double startAngle, double sweep)
{
    struct Node {
        double place, weight;
    };
    constexpr Node kNodes[] = {{0, 0.5688888888888889},
                               {-0.5384693101056831, 0.4786286704993665},
                               {0.5384693101056831, 0.4786286704993665},
                               {-0.9061798459386640, 0.2369268850561891},
                               {0.9061798459386640, 0.2369268850561891}};
    constexpr int kSteps = 128;

    const double halfStep = sweep / kSteps / 2;
    double sum = 0;
    for (int step = 0; step < kSteps; ++step) {
        for (const Node& node : kNodes)
            sum += node.weight * conic.tangentAt(startAngle + halfStep * (2 * step + 1 + node.place)).length();
    }
    return sum * halfStep;
}

// What remains of the vector when it is seen along the unit vector `sight`; all of it when that is zero.
AcGeVector3d seenAlong(const AcGeVector3d& vector, const AcGeVector3d& sight)
{
    return vector - sight * vector.dotProduct(sight);
}

} // namespace

double Segment::lengthTo(double fraction) const
{
    if (isLine())
        return along_.length() * fraction;
    if (conic_.isCircle())
        return conic_.radius() * sweep_ * fraction;
    return ellipticalLength(conic_, startAngle_, sweep_ * fraction);
}

double Segment::fractionAtLength(double distance) const
{
    const double total = length();
    if (total == 0)
        return 0;
    if (!isElliptical() || distance <= 0 || distance >= total)
        return clamped(distance / total);

    constexpr int kHalvings = 48;
    double low = 0;
    double high = 1;
    for (int step = 0; step < kHalvings; ++step) {
        const double middle = (low + high) / 2;
        (lengthTo(middle) < distance ? low : high) = middle;
    }
    return high;
}

double Segment::closestFraction(const AcGePoint3d& point) const
{
    // Callers take the whole part of a position, so an end must be exactly 0 or 1.
    const double rounding = roundingAt(point) + roundingAt(conic_.centre);
    if (point.distanceTo(start_) <= rounding)
        return 0;
    if (point.distanceTo(end_) <= rounding)
        return 1;

    if (isLine())
        return along_.lengthSqrd() > 0 ? clamped((point - start_).dotProduct(along_) / along_.lengthSqrd()) : 0;
    if (conic_.isCircle()) {
        const double fraction = fractionAtAngle(conic_.local(point).angle());
        return fraction <= 1 ? fraction : point.distanceTo(start_) <= point.distanceTo(end_) ? 0 : 1;
    }
    const std::vector<double> candidates = nearestCandidates(point, {});
    return *std::min_element(candidates.begin(), candidates.end(), [&](double a, double b) {
        return pointAt(a).distanceTo(point) < pointAt(b).distanceTo(point);
    });
}

double Segment::closestFraction(const AcGePoint3d& point, const AcGeVector3d& sight) const
{
    const AcGeVector3d unit = sight.normal();
    const auto apparentDistance = [&](double fraction) { return seenAlong(pointAt(fraction) - point, unit).length(); };

    if (isLine()) {
        constexpr double kEndOn = 1e-9;
        const AcGeVector3d along = seenAlong(along_, unit);
        if (along.length() <= std::max(kEndOn * length(), roundingAt(start_)))
            return closestFraction(point);
        return clamped(seenAlong(point - start_, unit).dotProduct(along) / along.lengthSqrd());
    }

    double best = 0;
    for (const double fraction : nearestCandidates(point, unit)) {
        const double gain = apparentDistance(best) - apparentDistance(fraction);
        const bool nearer = pointAt(fraction).distanceTo(point) < pointAt(best).distanceTo(point);
        if (gain > kPointTolerance || (gain >= -kPointTolerance && nearer))
            best = fraction;
    }
    return best;
}

bool Segment::contains(const AcGePoint3d& point) const
{
    return mayReach(point, kPointTolerance) && coincide(point, closestPoint(point));
}

bool Segment::mayReach(const AcGePoint3d& point, double reach) const
{
    if (!isBounded())
        return true;
    const double margin =
        reach + 4 * (roundingAt(point) + roundingAt(start_) + roundingAt(end_) + roundingAt(conic_.centre));
    for (int axis = 0; axis < 3; ++axis) {
        // Round the ends of a line, or round the whole conic of an arc, which needs no angles.
        double low = std::min(start_[axis], end_[axis]), high = std::max(start_[axis], end_[axis]);
        if (!isLine()) {
            const double half =
                std::sqrt(conic_.major[axis] * conic_.major[axis] + conic_.minor[axis] * conic_.minor[axis]);
            low = std::min(low, conic_.centre[axis] - half);
            high = std::max(high, conic_.centre[axis] + half);
        }
        if (point[axis] < low - margin || point[axis] > high + margin)
            return false;
    }
    return true;
}

double Segment::clamped(double fraction) const
{
    if (hasStart_ && fraction < 0)
        return 0;
    return hasEnd_ && fraction > 1 ? 1 : fraction;
}

std::vector<double> Segment::nearestCandidates(const AcGePoint3d& point, const AcGeVector3d& sight) const
{
    const SquaredDistance distance{seenAlong(conic_.centre - point, sight), seenAlong(conic_.major, sight),
                                   seenAlong(conic_.minor, sight)};
    std::vector<double> fractions{0, 1};
    for (const double angle : distance.turningAngles()) {
        if (const double fraction = fractionAtAngle(angle); fraction < 1)
            fractions.push_back(fraction);
    }
    return fractions;
}

} // namespace host
