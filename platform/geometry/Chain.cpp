/*
 * Answers questions about a chain by finding the segments concerned, asking them, and adding up or
 * comparing what they give. A position is split by indexAt into a segment and a fraction of it;
 * directedPlaceAt does the same for derivatives but steps past segments without length. Cutting
 * runs through three methods: cutAt makes stretches, spansOf breaks a stretch into parts of single
 * segments, and partOf builds a new chain from those. Methods that change a chain return a new one
 * and leave the original as it was.
 */
#include "geometry/Chain.h"

#include "geometry/Angles.h"
#include "geometry/ArcAreas.h"

#include <limits>

namespace host {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The segment on which a position lies. The first and the last also answer for what lies beyond them.
int indexAt(const Chain& chain, double position)
{
    // With three segments, position 2.5 gives index 2, and so does position 3, which leaves the
    // caller a fraction of 1 on the last segment. Clamping before the cast matters because an
    // infinite position cannot be converted to int.
    return position >= 1 ? static_cast<int>(std::min(position, chain.count() - 1.0)) : 0;
}

// Refers to a segment of the chain, so it must not outlive that chain.
struct Place {
    const Segment& segment;
    double fraction;
};

// As indexAt, but on the nearest segment that has a direction.
Place directedPlaceAt(const Chain& chain, double position)
{
    const int index = indexAt(chain, position);
    // Forward first, so that a vertex takes the direction of the segment that leaves it. A segment
    // found further on is entered at its start, whatever the fraction was on the one skipped.
    for (int next = index; next < chain.count(); ++next) {
        if (!chain.segments[next].isDegenerate())
            return {chain.segments[next], next == index ? position - index : 0};
    }
    // Nothing ahead has a direction, so the end of the nearest earlier segment answers.
    for (int previous = index - 1; previous >= 0; --previous) {
        if (!chain.segments[previous].isDegenerate())
            return {chain.segments[previous], 1};
    }
    return {chain.segments[index], 0};
}

bool hasLength(const Segment& segment, double from, double to)
{
    // No length can be compared at an infinite end, so the order of the two fractions decides; two
    // equal infinities span nothing.
    if (std::isinf(from) || std::isinf(to))
        return from < to;
    return segment.lengthTo(to) - segment.lengthTo(from) > kPointTolerance + roundingAt(segment.start());
}

// The angle through which a segment turns, in plan, as seen from a point that is not on it.
double angleSubtended(const Segment& segment, const AcGePoint3d& point)
{
    // The signed angle between the sight lines to both ends, at most half a turn either way. That
    // is right for a line, and for an arc seen from outside its conic, which never fills half a
    // turn.
    const AcGeVector2d from = (segment.start() - point).convert2d();
    const AcGeVector2d to = (segment.end() - point).convert2d();
    const double direct = std::atan2(from.crossProduct(to), from.dotProduct(to));
    if (segment.isLine() || segment.conic().local(point).lengthSqrd() >= 1)
        return direct;

    // From inside its conic, an arc is seen to turn one way only.
    const double way = segment.conic().normal().z < 0 ? -1 : 1;
    // A counter-clockwise arc of 270 degrees seen from its centre has a direct angle of -90, which
    // is brought back to 270. A whole conic starts and ends at one point, so its direct angle is 0
    // and the full turn has to be given outright.
    return way * (segment.isWhole() ? kTwoPi : normalizedAngle(way * direct));
}

template <class Map>
Chain mapped(Chain chain, Map map)
{
    for (Segment& segment : chain.segments)
        segment = map(segment);
    return chain;
}

} // namespace

Chain Chain::through(const std::vector<AcGePoint3d>& points, bool closed)
{
    Chain chain{{}, closed};
    for (std::size_t index = 1; index < points.size(); ++index)
        chain.segments.push_back(Segment::line(points[index - 1], points[index]));
    // If the list already repeats its first point at the end, this adds a line without length. A
    // single point gives no segments, closed or not.
    if (closed && points.size() > 1)
        chain.segments.push_back(Segment::line(points.back(), points.front()));
    return chain;
}

double Chain::startPosition() const
{
    return segments.front().hasStart() ? 0 : -kInfinity;
}

double Chain::endPosition() const
{
    return segments.back().hasEnd() ? count() : kInfinity;
}

AcGePoint3d Chain::pointAt(double position) const
{
    const int index = indexAt(*this, position);
    return segments[index].pointAt(position - index);
}

AcGeVector3d Chain::derivativeAt(double position) const
{
    const Place place = directedPlaceAt(*this, position);
    return place.segment.derivativeAt(place.fraction);
}

AcGeVector3d Chain::secondDerivativeAt(double position) const
{
    const Place place = directedPlaceAt(*this, position);
    return place.segment.secondDerivativeAt(place.fraction);
}

double Chain::length() const
{
    return isEmpty() ? 0 : lengthTo(count());
}

double Chain::lengthTo(double position) const
{
    const int index = indexAt(*this, position);
    double sum = 0;
    for (int before = 0; before < index; ++before)
        sum += segments[before].length();
    return sum + segments[index].lengthTo(position - index);
}

double Chain::positionAtLength(double distance) const
{
    int index = 0;
    for (; index + 1 < count() && distance > segments[index].length(); ++index)
        distance -= segments[index].length();
    return index + segments[index].fractionAtLength(distance);
}

double Chain::closestPosition(const AcGePoint3d& point) const
{
    const double rounding = roundingAt(point);
    double best = 0;
    double bestDistance = kInfinity;
    for (int index = 0; index < count(); ++index) {
        const double fraction = segments[index].closestFraction(point);
        const double distance = segments[index].pointAt(fraction).distanceTo(point);
        // Neighbours share a vertex, and their distances to it may differ by rounding alone.
        // Asking for a gain larger than that keeps the earlier position.
        if (distance < bestDistance - rounding) {
            best = index + fraction;
            bestDistance = distance;
        }
    }
    return best;
}

AcGePoint3d Chain::closestPoint(const AcGePoint3d& point, const AcGeVector3d& sight) const
{
    // The distance as it looks along the sight: the cross product with a unit vector drops the
    // part that lies along it.
    const auto apparentDistance = [&](const AcGePoint3d& p) {
        return (p - point).crossProduct(sight.normal()).length();
    };
    std::optional<AcGePoint3d> best;
    for (const Segment& segment : segments) {
        const AcGePoint3d candidate = segment.pointAt(segment.closestFraction(point, sight));
        const double gain = best ? apparentDistance(*best) - apparentDistance(candidate) : kInfinity;
        // Between candidates that look equally near, the one nearer in space wins. The first
        // candidate has an infinite gain, so the second condition never reads an empty best.
        if (gain > kPointTolerance ||
            (gain >= -kPointTolerance && candidate.distanceTo(point) < best->distanceTo(point)))
            best = candidate;
    }
    return best.value_or(start());
}

bool Chain::contains(const AcGePoint3d& point) const
{
    return std::any_of(segments.begin(), segments.end(), [&](const Segment& s) { return s.contains(point); });
}

std::vector<Stretch> Chain::cutAt(std::vector<double> positions) const
{
    std::sort(positions.begin(), positions.end());
    const bool wraps = closed && !positions.empty();
    // A closed chain is walked once round from its first cut. With four segments and cuts at 1 and
    // 3, the walk runs from 1 to 5 and gives the stretches 1 to 3 and 3 to 5, where 5 is position
    // 1 again.
    const double first = wraps ? positions.front() : startPosition();
    const double last = wraps ? first + count() : endPosition();

    std::vector<Stretch> stretches;
    double from = first;
    for (const double cut : positions) {
        // A cut needs some length on both sides. This drops repeated cuts, cuts at the ends, and
        // the first cut of a closed chain, where the walk begins.
        if (!spansOf({from, cut}).empty() && !spansOf({cut, last}).empty()) {
            stretches.push_back({from, cut});
            from = cut;
        }
    }
    if (!spansOf({from, last}).empty())
        stretches.push_back({from, last});
    return stretches;
}

std::vector<Span> Chain::spansOf(const Stretch& stretch) const
{
    std::vector<Span> spans;
    // A closed chain is counted through twice so that a stretch can cross the seam. With four
    // segments, the stretch 3.5 to 4.25 gives segment 3 from 0.5 to 1, then segment 0 from 0 to
    // 0.25.
    const int limit = closed ? 2 * count() : count();
    // Step 0 is let through even if the stretch ends at or before 0, since a first segment without
    // a start goes on below 0.
    for (int step = indexAt(*this, stretch.from); step < limit && (step == 0 || step < stretch.to); ++step) {
        const Segment& segment = segments[step % count()];
        const double from = segment.hasStart() ? std::max(stretch.from - step, 0.0) : stretch.from - step;
        const double to = segment.hasEnd() ? std::min(stretch.to - step, 1.0) : stretch.to - step;
        if (hasLength(segment, from, to))
            spans.push_back({step % count(), from, to});
    }
    return spans;
}

Chain Chain::partOf(const Stretch& stretch) const
{
    // A whole conic has no vertex at its seam.
    if (count() == 1 && segments.front().isWhole())
        return of(segments.front().between(stretch.from, stretch.to));

    // Stays open, even when the stretch runs all the way round a closed chain.
    Chain part;
    for (const Span& span : spansOf(stretch))
        part.segments.push_back(segments[span.index].between(span.from, span.to));
    return part;
}

Chain Chain::reversed() const
{
    // Both the segments and their order must be turned round, or they would no longer follow one
    // another.
    Chain back = mapped(*this, [](const Segment& segment) { return segment.reversed(); });
    std::reverse(back.segments.begin(), back.segments.end());
    return back;
}

Chain Chain::unlimited() const
{
    // Segments without length go first, because one of them at an end would have no direction in
    // which to carry on.
    Chain longer = withoutDegenerateSegments();
    if (closed || longer.isEmpty())
        return *this;
    longer.segments.front() = longer.segments.front().unlimited(true, false);
    longer.segments.back() = longer.segments.back().unlimited(false, true);
    return longer;
}

Chain Chain::transformed(const AcGeMatrix3d& matrix) const
{
    return mapped(*this, [&](const Segment& segment) { return segment.transformed(matrix); });
}

Chain Chain::withoutDegenerateSegments() const
{
    Chain kept = *this;
    std::erase_if(kept.segments, [](const Segment& segment) { return segment.isDegenerate(); });
    return kept;
}

AcDbExtents Chain::extents() const
{
    AcDbExtents box;
    for (const Segment& segment : segments)
        box.addExt(segment.extents());
    return box;
}

std::vector<AcGePoint3d> Chain::flattened(double maxSweep) const
{
    std::vector<AcGePoint3d> points;
    if (!isEmpty())
        points.push_back(start());
    for (const Segment& segment : segments)
        segment.appendChords(points, maxSweep);
    return points;
}

AcGeVector3d Chain::areaVector() const
{
    AcGeVector3d twice;
    for (const Segment& segment : segments) {
        // Twice the area of the triangle from the chain's start over this chord. An open chain
        // needs no closing term, since a line back to the start adds nothing.
        twice += (segment.start() - start()).crossProduct(segment.end() - start());
        if (!segment.isLine()) {
            const Conic& conic = segment.conic();
            // Adds twice the area between the arc and its chord. For a half circle of radius 2
            // that starts the chain, the triangle gives 0 and this gives 4 pi, so the area is 2
            // pi.
            twice += conic.major.crossProduct(conic.minor) * sweepLessSine(segment.sweep());
        }
    }
    return twice / 2;
}

int Chain::windingNumber(const AcGePoint3d& point) const
{
    // Round a closed chain the angles add up to whole turns, and rounding the sum only removes
    // numeric noise. A point inside a counter-clockwise square gets 1, a point outside gets 0.
    double angle = 0;
    for (const Segment& segment : segments)
        angle += angleSubtended(segment, point);
    return static_cast<int>(std::lround(angle / kTwoPi));
}

} // namespace host
