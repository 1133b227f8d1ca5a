// A chain's offset is found by moving each segment aside, joining the neighbours, cutting the result wherever it
// enters the band round the chain, and putting together again what lies outside the band.
#include "geometry/Offset.h"

#include "geometry/Intersection.h"
#include "geometry/Joining.h"

namespace host {
namespace {

// Cuts are placed to within the point tolerance, so what is built from them is judged more generously.
constexpr double kSliceTolerance = 10 * kPointTolerance;

struct Side {
    double distance;
    AcGeVector3d normal;

    AcGePoint3d beside(const Segment& segment, double fraction) const
    {
        return segment.pointAt(fraction) + normal.crossProduct(segment.derivativeAt(fraction)).normal() * distance;
    }
};

// One segment moved aside, and what leads from its end to the start of the next.
struct Moved {
    Segment segment;
    bool collapsed = false; // an arc that has shrunk to nothing, whose place a line holds
    std::vector<Segment> bridge;
};

Moved moveAside(const Segment& segment, const Side& side)
{
    if (const auto moved = offset(segment, side.distance, side.normal))
        return {*moved, false, {}};
    return {Segment::line(side.beside(segment, 0), side.beside(segment, 1)), true, {}};
}

std::optional<AcGePoint3d> nearestMeeting(const Segment& a, const Segment& b, const AcGePoint3d& vertex)
{
    std::optional<AcGePoint3d> nearest;
    for (const AcGePoint3d& point : intersections(a, b)) {
        if (!nearest || point.distanceTo(vertex) < nearest->distanceTo(vertex))
            nearest = point;
    }
    return nearest;
}

bool trimToMeet(Segment& before, Segment& after, const AcGePoint3d& vertex)
{
    const auto corner = nearestMeeting(before, after, vertex);
    if (corner) {
        before = before.between(0, before.closestFraction(*corner));
        after = after.between(after.closestFraction(*corner), 1);
    }
    return corner.has_value();
}

bool extendToMeet(Segment& before, Segment& after, const AcGePoint3d& vertex)
{
    // Near a tangent joint the two conics meet twice, and the nearer meeting may be the one behind the joint.
    const AcGeVector3d ahead = before.derivativeAt(1).normal();
    std::optional<AcGePoint3d> corner;
    for (const AcGePoint3d& point : intersections(before.unlimited(), after.unlimited())) {
        const bool isAhead = (point - before.end()).dotProduct(ahead) > 0;
        if (isAhead && (!corner || point.distanceTo(vertex) < corner->distanceTo(vertex)))
            corner = point;
    }
    const auto longerBefore = corner ? before.extendedTo(*corner, false) : std::nullopt;
    const auto longerAfter = corner ? after.extendedTo(*corner, true) : std::nullopt;
    if (!longerBefore || !longerAfter)
        return false;
    before = *longerBefore;
    after = *longerAfter;
    return true;
}

void join(Moved& before, Moved& after, const Segment& arriving, const Segment& leaving, const Side& side)
{
    const AcGePoint3d vertex = arriving.end();
    const AcGePoint3d from = side.beside(arriving, 1);
    const AcGePoint3d to = side.beside(leaving, 0);
    if (from.distanceTo(to) <= kSliceTolerance / 2)
        return;

    const AcGeVector3d in = arriving.derivativeAt(1).normal();
    const AcGeVector3d out = leaving.derivativeAt(0).normal();
    const bool turnsToSide = in.crossProduct(out).dotProduct(side.normal) * side.distance > 0;
    const bool real = !before.collapsed && !after.collapsed;
    if (turnsToSide && !in.isCodirectionalTo(-out)) {
        // A detour over the vertex lies inside the band, and so takes with it all that overshoots.
        if (!real || !trimToMeet(before.segment, after.segment, vertex))
            before.bridge = {Segment::line(from, vertex), Segment::line(vertex, to)};
    } else if (!real || !extendToMeet(before.segment, after.segment, vertex)) {
        const double bulge = std::copysign(std::tan(in.angleTo(out) / 4), -side.distance);
        before.bridge = {Segment::bulged(from, to, bulge, side.normal)};
    }
}

Chain rawOffset(const Chain& source, const Side& side)
{
    std::vector<Moved> moved;
    for (const Segment& segment : source.segments)
        moved.push_back(moveAside(segment, side));
    for (int index = 0; index < source.count() - (source.closed ? 0 : 1); ++index) {
        const int next = (index + 1) % source.count();
        join(moved[index], moved[next], source.segments[index], source.segments[next], side);
    }

    Chain raw{{}, source.closed};
    for (const Moved& piece : moved) {
        raw.segments.push_back(piece.segment);
        raw.segments.insert(raw.segments.end(), piece.bridge.begin(), piece.bridge.end());
    }
    return raw.withoutDegenerateSegments();
}

// The rest of the outline of the band round an open chain.
std::vector<Segment> otherEdgesOfBand(const Chain& source, const Side& side)
{
    if (source.closed)
        return {};
    std::vector<Segment> edges = rawOffset(source, {-side.distance, side.normal}).segments;
    for (const AcGePoint3d& end : {source.start(), source.end()})
        edges.push_back(Segment::whole(Conic::circle(end, std::abs(side.distance), side.normal)));
    return edges;
}

std::vector<double> cutPositions(const Chain& raw, const std::vector<Segment>& otherEdges)
{
    std::vector<double> positions;
    const auto cut = [&](int index, const AcGePoint3d& point) {
        positions.push_back(index + raw.segments[index].closestFraction(point));
    };
    for (int index = 0; index < raw.count(); ++index) {
        const Segment& segment = raw.segments[index];
        for (int later = index + 1; later < raw.count(); ++later) {
            for (const AcGePoint3d& point : intersections(segment, raw.segments[later])) {
                const bool isJoint = later == index + 1 && coincide(point, segment.end());
                if (!isJoint) {
                    cut(index, point);
                    cut(later, point);
                }
            }
        }
        for (const Segment& edge : otherEdges) {
            for (const AcGePoint3d& point : intersections(segment, edge))
                cut(index, point);
        }
    }
    // A closed result starts where its source does.
    positions.push_back(0);
    return positions;
}

bool keepsItsDistance(const Chain& slice, const Chain& source, double distance)
{
    const auto isClear = [&](const AcGePoint3d& p) { return source.distanceTo(p) >= distance - kSliceTolerance; };
    return isClear(slice.end()) && std::all_of(slice.segments.begin(), slice.segments.end(), [&](const Segment& s) {
               return isClear(s.start()) && isClear(s.midPoint());
           });
}

// An extended corner can stick out across another part of the offset, and lead nowhere. A result may end only on one of
// the other edges of the band.
void removeDeadEnds(std::vector<Stretch>& slices, const Chain& raw, const std::vector<Segment>& otherEdges)
{
    const auto goesOnAt = [&](double position, double Stretch::*oppositeEnd) {
        const AcGePoint3d point = raw.pointAt(position);
        const auto connects = [&](const Stretch& other) {
            return raw.pointAt(other.*oppositeEnd).distanceTo(point) <= kSliceTolerance;
        };
        const auto stops = [&](const Segment& edge) { return edge.distanceTo(point) <= kSliceTolerance; };
        return std::any_of(slices.begin(), slices.end(), connects) ||
               std::any_of(otherEdges.begin(), otherEdges.end(), stops);
    };
    const auto isDeadEnd = [&](const Stretch& slice) {
        return !goesOnAt(slice.to, &Stretch::from) || !goesOnAt(slice.from, &Stretch::to);
    };
    for (auto dead = slices.begin(); (dead = std::find_if(slices.begin(), slices.end(), isDeadEnd)) != slices.end();)
        slices.erase(dead);
}

// Makes a line that goes straight on part of the line before it.
bool absorb(Segment& line, const Segment& next)
{
    const Segment both = Segment::line(line.start(), next.end());
    const bool straight = line.isLine() && next.isLine() && both.contains(line.end());
    if (straight)
        line = both;
    return straight;
}

// Slices that were neighbours become one again, so that a needless cut leaves no vertex.
Chain mended(const JoinedChain& joined, const std::vector<Stretch>& slices, const Chain& raw)
{
    std::vector<Stretch> runs;
    for (const JoinedChain::Member& member : joined.members) {
        const Stretch& slice = slices[member.index];
        if (!runs.empty() && runs.back().to == slice.from)
            runs.back().to = slice.to;
        else
            runs.push_back(slice);
    }

    std::vector<Segment> segments;
    for (const Stretch& run : runs) {
        const std::vector<Segment> part = raw.partOf(run).segments;
        const bool absorbed = !segments.empty() && absorb(segments.back(), part.front());
        segments.insert(segments.end(), part.begin() + (absorbed ? 1 : 0), part.end());
    }
    if (joined.chain.closed && runs.front().from != 0 && absorb(segments.back(), segments.front()))
        segments.erase(segments.begin());
    return {std::move(segments), joined.chain.closed};
}

// Where extended corners overlap, or a loop shrinks to a line, pieces remain that bound nothing.
bool isRemnant(const Chain& chain, const Chain& source, const std::vector<Chain>& results)
{
    if (source.closed)
        return !chain.closed || chain.area() <= kSliceTolerance * chain.length();
    const auto branchesOff = [&](const Chain& other) {
        return other.contains(chain.start()) || other.contains(chain.end());
    };
    return std::any_of(results.begin(), results.end(), branchesOff);
}

} // namespace

std::optional<Segment> offset(const Segment& segment, double distance, const AcGeVector3d& normal)
{
    if (segment.isElliptical() || segment.isDegenerate())
        return std::nullopt;
    if (segment.isLine()) {
        const AcGeVector3d left = normal.crossProduct(segment.derivativeAt(0)).normal();
        return segment.transformed(AcGeMatrix3d::translation(left * distance));
    }

    const Conic& conic = segment.conic();
    const double radius = conic.radius() + (conic.normal().dotProduct(normal) > 0 ? -distance : distance);
    if (radius <= kPointTolerance)
        return std::nullopt;
    return Segment::arc({conic.centre, conic.major.normal() * radius, conic.minor.normal() * radius},
                        segment.startAngle(), segment.sweep());
}

std::vector<Chain> offset(const Chain& chain, double distance, const AcGeVector3d& normal)
{
    const Chain source = chain.withoutDegenerateSegments();
    const auto isElliptical = [](const Segment& segment) { return segment.isElliptical(); };
    if (source.isEmpty() || std::any_of(source.segments.begin(), source.segments.end(), isElliptical))
        return {};
    if (std::abs(distance) <= kPointTolerance)
        return {source};
    if (source.count() == 1) {
        const auto moved = offset(source.segments.front(), distance, normal);
        return moved ? std::vector{Chain::of(*moved)} : std::vector<Chain>{};
    }

    const Side side{distance, normal};
    const Chain raw = rawOffset(source, side);
    if (raw.isEmpty())
        return {};

    const std::vector<Segment> otherEdges = otherEdgesOfBand(source, side);
    std::vector<Stretch> slices = raw.cutAt(cutPositions(raw, otherEdges));
    std::erase_if(slices,
                  [&](const Stretch& s) { return !keepsItsDistance(raw.partOf(s), source, std::abs(distance)); });
    removeDeadEnds(slices, raw, otherEdges);

    std::vector<Chain> pieces;
    pieces.reserve(slices.size());
    for (const Stretch& slice : slices)
        pieces.push_back(raw.partOf(slice));
    std::vector<Chain> results;
    for (const JoinedChain& joined : joinChains(pieces, Reversal::Forbidden, kSliceTolerance)) {
        if (Chain result = mended(joined, slices, raw); !isRemnant(result, source, results))
            results.push_back(std::move(result));
    }
    return results;
}

} // namespace host
