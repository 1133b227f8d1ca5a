// The lines and conics that carry two segments propose points; a point counts when it lies on both segments.
#include "geometry/Intersection.h"

#include "geometry/Roots.h"

namespace host {
namespace {

using Points = std::vector<AcGePoint3d>;

// Not a unit vector: it spans the line from start to end, so multiples of it are fractions of the
// line.
AcGeVector3d directionOf(const Segment& line)
{
    return line.derivativeAt(0);
}

Points proposalsOfLines(const Segment& a, const Segment& b)
{
    // Its length is zero for parallel lines, which must be ruled out beforehand because it divides
    // below.
    const AcGeVector3d normal = directionOf(a).crossProduct(directionOf(b));
    // For a from (0, 0) to (4, 0) and b from (1, -1) to (1, 1), the normal is 8 and the fraction 2
    // * 8 / 64 = 1/4, which gives (1, 0). Skew lines give a point on a alone, which the later test
    // on both segments rejects.
    const double fraction =
        (b.start() - a.start()).crossProduct(directionOf(b)).dotProduct(normal) / normal.lengthSqrd();
    AcGePoint3d point = a.pointAt(fraction);
    // A line along an axis knows a coordinate exactly.
    for (const int axis : {0, 1, 2}) {
        if (directionOf(b)[axis] == 0 && directionOf(a)[axis] != 0)
            point[axis] = b.start()[axis];
    }
    return {point};
}

// Here and below, the places where the two might touch come before their crossings.
Points proposalsOfLineAndConic(const Segment& line, const Conic& conic)
{
    Points points;
    // In the conic's own coordinates it is the unit circle, so ellipses need no case of their own.
    const AcGeVector2d start = conic.local(line.start());
    const AcGeVector2d along = conic.local(directionOf(line));
    // A line along the conic's normal shrinks to a point here and is left to the piercing test
    // below.
    if (along.lengthSqrd() > 0) {
        // The foot is the line's closest place to the centre. If it lies 0.6 away, the depth is
        // 0.64 and the crossings lie 0.8 to either side, divided by the length of the direction to
        // make fractions.
        const double foot = -start.dotProduct(along) / along.lengthSqrd();
        points.push_back(line.pointAt(foot));
        if (const double depth = 1 - (start + along * foot).lengthSqrd(); depth > 0) {
            const double half = std::sqrt(depth / along.lengthSqrd());
            points.push_back(line.pointAt(foot - half));
            points.push_back(line.pointAt(foot + half));
        }
    }

    const AcGeVector3d normal = conic.normal();
    // A line that leaves the conic's plane can meet it only where it pierces that plane.
    if (const double rise = directionOf(line).dotProduct(normal); std::abs(rise) > kPointTolerance)
        points.push_back(line.pointAt((conic.centre - line.start()).dotProduct(normal) / rise));
    return points;
}

Points proposalsOfCircles(const Conic& a, const Conic& b)
{
    // The smaller circle's own coordinates lose the least.
    if (a.radius() > b.radius())
        return proposalsOfCircles(b, a);

    // Not zero here, since runAlongside has already turned away circles with a common centre.
    const double gap = a.centre.distanceTo(b.centre);
    const AcGeVector3d towards = (b.centre - a.centre).normal();
    Points points{a.centre + towards * a.radius(), a.centre - towards * a.radius()};
    // The distance from a's centre to the line through both crossings. Radii 3 and 4 with a gap of
    // 5 give (1 * 9 + 9) / 10 = 1.8, and the crossings lie sqrt(1.2 * 4.8) = 2.4 aside. The
    // products in place of differences of squares keep digits when the radius and gap are large
    // and nearly equal.
    const double along = ((gap - b.radius()) * (gap + b.radius()) + a.radius() * a.radius()) / (2 * gap);
    if (const double square = (a.radius() - along) * (a.radius() + along); square > 0) {
        const AcGeVector3d aside = a.normal().crossProduct(towards) * std::sqrt(square);
        points.push_back(a.centre + towards * along + aside);
        points.push_back(a.centre + towards * along - aside);
    }
    return points;
}

Points proposalsOfConics(const Conic& a, const Conic& b)
{
    if (a.isCircle() && b.isCircle() && a.normal().isParallelTo(b.normal()))
        return proposalsOfCircles(a, b);

    const auto lifted = [](const AcGeVector2d& v) { return AcGeVector3d(v.x, v.y, 0); };
    // Describes a as seen in b's coordinates, where b is the unit circle. The conics may cross
    // where the squared distance from its centre is 1 and touch where that distance turns. Height
    // above b's plane is lost, so proposals still have to be tested on both segments.
    const SquaredDistance fromCentre{lifted(b.local(a.centre)), lifted(b.local(a.major)), lifted(b.local(a.minor))};
    Points points;
    for (const std::vector<double>& angles : {fromCentre.turningAngles(), fromCentre.anglesAt(1)}) {
        for (const double angle : angles)
            points.push_back(a.pointAt(angle));
    }
    return points;
}

Points proposals(const Segment& a, const Segment& b)
{
    if (a.isLine())
        return b.isLine() ? proposalsOfLines(a, b) : proposalsOfLineAndConic(a, b.conic());
    return b.isLine() ? proposalsOfLineAndConic(b, a.conic()) : proposalsOfConics(a.conic(), b.conic());
}

// Whether they are parallel lines, concentric circular arcs, or arcs of one ellipse.
bool runAlongside(const Segment& a, const Segment& b)
{
    if (a.isLine() || b.isLine())
        return a.isLine() && b.isLine() && areParallel(a, b);

    const Conic& conic = a.conic();
    if (!coincide(conic.centre, b.conic().centre) || !conic.normal().isParallelTo(b.conic().normal()))
        return false;
    // Concentric circles of different radii count as well, as they have no point in common.
    if (a.isCircular() && b.isCircular())
        return true;
    const Segment other = b.unlimited();
    // With the centre shared, three points of which no two are opposite fix an ellipse, so these
    // three decide whether both arcs lie on the same one.
    return other.contains(conic.centre + conic.major) && other.contains(conic.centre + conic.minor) &&
           other.contains(conic.pointAt(1));
}

bool mayMeet(const Segment& a, const Segment& b)
{
    if (!a.isBounded() || !b.isBounded())
        return true;

    // No point of a segment is further from its start than this.
    const auto reach = [](const Segment& s) { return s.isLine() ? s.length() : s.conic().radius() * s.sweep(); };
    // Two segments that share a point cannot have their starts further apart than both reaches
    // together, so distant pairs are dismissed without solving anything.
    return a.start().distanceTo(b.start()) <= reach(a) + reach(b) + 2 * (kPointTolerance + roundingAt(a.start()));
}

Points endsOf(const Segment& a, const Segment& b)
{
    Points ends;
    for (const Segment* segment : {&a, &b}) {
        // The seam of a whole conic is no end, so it is not proposed.
        if (segment->hasStart() && !segment->isWhole())
            ends.push_back(segment->start());
        if (segment->hasEnd() && !segment->isWhole())
            ends.push_back(segment->end());
    }
    return ends;
}

// Curves that touch, or cross at a shallow angle, stay within the tolerance for a stretch, which is one contact.
bool areOneContact(const AcGePoint3d& p, const AcGePoint3d& q, const Segment& a, const Segment& b)
{
    // Tests a place along the chord between two hits: the first curve must stay near the chord and
    // the second near the first. For hits 10 apart, the first may stray by 1 plus the tolerance,
    // so an arc that bulges further keeps its two hits apart.
    const auto stayTogetherAt = [&](double fraction) {
        constexpr double kShortOfHalfCircle = 0.1;
        const AcGePoint3d onChord = p + (q - p) * fraction;
        const AcGePoint3d onA = a.closestPoint(onChord);
        return onA.distanceTo(onChord) <= kShortOfHalfCircle * p.distanceTo(q) + kPointTolerance &&
               b.distanceTo(onA) <= 2 * kPointTolerance + roundingAt(onA);
    };
    return coincide(p, q) || (stayTogetherAt(1.0 / 3) && stayTogetherAt(2.0 / 3));
}

} // namespace

bool areParallel(const Segment& a, const Segment& b)
{
    constexpr double kAlwaysParallel = 1e-9;
    constexpr double kNeverParallel = 1e-5;
    // Moving an end by the tolerance turns a line by about this angle, so the shorter line sets
    // the doubt. The limits keep very long lines from needing impossible accuracy and very short
    // ones from matching almost anything.
    const double uncertainty = kPointTolerance / std::min(a.length(), b.length());
    const double sine = directionOf(a).normal().crossProduct(directionOf(b).normal()).length();
    return sine <= std::clamp(uncertainty, kAlwaysParallel, kNeverParallel);
}

std::vector<AcGePoint3d> intersections(const Segment& a, const Segment& b)
{
    // Segments without length are sorted out before runAlongside, which needs directions and
    // divides by lengths.
    if (!mayMeet(a, b) || a.isDegenerate() || b.isDegenerate() || runAlongside(a, b))
        return {};

    Points hits;
    // Ends come first so that a computed point for the same contact counts as a repeat and the
    // exact end stays.
    for (const Points& candidates : {endsOf(a, b), proposals(a, b)}) {
        for (const AcGePoint3d& point : candidates) {
            const auto repeats = [&](const AcGePoint3d& hit) { return areOneContact(hit, point, a, b); };
            if (a.contains(point) && b.contains(point) && std::none_of(hits.begin(), hits.end(), repeats))
                hits.push_back(point);
        }
    }
    // Hits were found as ends, touches and crossings, not in their order along a.
    std::sort(hits.begin(), hits.end(),
              [&](const AcGePoint3d& p, const AcGePoint3d& q) { return a.closestFraction(p) < a.closestFraction(q); });
    return hits;
}

std::vector<AcGePoint3d> intersections(const Chain& a, const Chain& b)
{
    Points hits;
    for (const Segment& mine : a.segments) {
        const std::size_t earlier = hits.size();
        for (const Segment& theirs : b.segments) {
            for (const AcGePoint3d& point : intersections(mine, theirs)) {
                // Compared with the hits of earlier segments too, since a vertex belongs to two
                // segments.
                if (std::none_of(hits.begin(), hits.end(), [&](const AcGePoint3d& p) { return coincide(p, point); }))
                    hits.push_back(point);
            }
        }
        // Hits from earlier segments of a already stand in order, so only those of this segment
        // are sorted.
        std::sort(hits.begin() + static_cast<std::ptrdiff_t>(earlier), hits.end(),
                  [&](const AcGePoint3d& p, const AcGePoint3d& q) {
                      return mine.closestFraction(p) < mine.closestFraction(q);
                  });
    }
    return hits;
}

} // namespace host
