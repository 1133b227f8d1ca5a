// Each boundary is cut where it meets the other; an operation is a choice among the pieces, joined into loops again.
#include "geometry/Loops.h"

#include "geometry/Intersection.h"
#include "geometry/Joining.h"

namespace host {
namespace {

// Where a piece of one boundary lies with respect to the other area.
enum class Where { Outside, Inside, AlongSameWay, AlongOppositeWay };

// The midpoint stands for the whole piece. That holds only because collect() first cuts the pieces
// wherever the two boundaries meet.
Where locate(const Segment& piece, const Loops& other)
{
    const AcGePoint3d middle = piece.midPoint();
    int winding = 0;
    for (const Chain& loop : other) {
        if (loop.contains(middle)) {
            // On a shared edge, running the same way means that both areas lie on the same side of
            // it, and running the opposite way that they lie on different sides.
            const double agreement =
                loop.derivativeAt(loop.closestPosition(middle)).dotProduct(piece.derivativeAt(0.5));
            return agreement > 0 ? Where::AlongSameWay : Where::AlongOppositeWay;
        }
        // Summed over the loops, a point within a hole gets 1 from the outline and -1 from the
        // hole, and so counts as outside.
        winding += loop.windingNumber(middle);
    }
    return winding > 0 ? Where::Inside : Where::Outside;
}

// Testing just the starts of the edges is enough, since in closed loops an edge ends where the
// next one starts. The fractions are unsorted and may repeat.
std::vector<double> meetingFractions(const Segment& segment, const Loops& other)
{
    std::vector<double> fractions;
    for (const Chain& loop : other) {
        for (const Segment& edge : loop.segments) {
            for (const AcGePoint3d& point : intersections(segment, edge))
                fractions.push_back(segment.closestFraction(point));
            // Overlapping edges have no intersections, but must be cut alike.
            if (segment.contains(edge.start()))
                fractions.push_back(segment.closestFraction(edge.start()));
        }
    }
    return fractions;
}

void collect(std::vector<Chain>& pieces, const Loops& own, const Loops& other, std::initializer_list<Where> wanted)
{
    for (const Chain& loop : own) {
        for (const Segment& segment : loop.segments) {
            const Chain edge{{segment}, false};
            for (const Stretch& stretch : edge.cutAt(meetingFractions(segment, other))) {
                const Segment piece = segment.between(stretch.from, stretch.to);
                if (std::find(wanted.begin(), wanted.end(), locate(piece, other)) != wanted.end())
                    pieces.push_back(Chain::of(piece));
            }
        }
    }
}

Loops loopsOf(const std::vector<Chain>& pieces)
{
    // Both boundaries are cut separately at a crossing, so ends that belong together can differ
    // slightly. Reversal is forbidden because the direction tells on which side the area lies.
    constexpr double kCutTolerance = 10 * kPointTolerance;
    Loops loops;
    for (JoinedChain& joined : joinChains(pieces, Reversal::Forbidden, kCutTolerance)) {
        if (joined.chain.closed)
            loops.push_back(std::move(joined.chain));
    }
    return loops;
}

} // namespace

double areaOf(const Loops& loops)
{
    // Holes run clockwise and so count against their outlines: a square of 100 with a hole of 4
    // gives 96.
    AcGeVector3d sum;
    for (const Chain& loop : loops)
        sum += loop.areaVector();
    return sum.length();
}

Loops unite(const Loops& a, const Loops& b)
{
    std::vector<Chain> pieces;
    // An edge shared the same way is taken from `a` alone, or it would appear twice. One shared
    // the opposite way is dropped, which merges areas that lie side by side.
    collect(pieces, a, b, {Where::Outside, Where::AlongSameWay});
    collect(pieces, b, a, {Where::Outside});
    return loopsOf(pieces);
}

Loops intersect(const Loops& a, const Loops& b)
{
    std::vector<Chain> pieces;
    collect(pieces, a, b, {Where::Inside, Where::AlongSameWay});
    collect(pieces, b, a, {Where::Inside});
    return loopsOf(pieces);
}

Loops subtract(const Loops& a, const Loops& b)
{
    std::vector<Chain> pieces;
    collect(pieces, b, a, {Where::Inside});
    // Within `a`, the boundary of `b` becomes the edge of a hole or notch, and must run the other
    // way. This has to happen before the pieces of `a` are collected, as it turns everything in
    // the list.
    for (Chain& piece : pieces)
        piece = piece.reversed();
    collect(pieces, a, b, {Where::Outside, Where::AlongOppositeWay});
    return loopsOf(pieces);
}

} // namespace host
