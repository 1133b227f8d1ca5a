/*
 * Finds the straight wall that a set of lines came from by putting a rectangle round them. The
 * commonest direction is found first, and pieces that are neither along nor across it are dropped.
 * The outermost edge in each of the four directions then gives the corners, and the longer edges
 * become the sides. Pieces with both ends on the outline are reported as used.
 */
#include "walls/wall/Recognition.h"

#include "base/Tolerance.h"
#include "common/geometry/CurveEnds.h"
#include "wrap/curves/CVykPolyline.h"
#include "wrap/geometry/Comparisons.h"

namespace {

bool isSquareWith(const LinePiece& piece, const AcGeVector3d& direction)
{
    return piece.isParallelTo(direction) || piece.isParallelTo(direction.perpVector());
}

std::optional<AcGeVector3d> findMainDirection(const std::vector<LinePiece>& pieces)
{
    // Pieces at right angles count as alike, so the caps support the same group as the sides: two
    // sides and two caps make one group of four.
    const auto commonest =
        findCommonest(pieces, [](const LinePiece& a, const LinePiece& b) { return isSquareWith(b, a.direction()); });
    return commonest ? std::optional(commonest->direction().normal()) : std::nullopt;
}

// An infinite line.
struct Edge {
    AcGePoint3d point;
    AcGeVector3d direction;

    AcGePoint3d crossing(const Edge& other) const
    {
        const AcGeVector3d across = other.direction.perpVector();
        // For a line through (0, 0) along (2, 0) and another through (6, 5) along (0, 1) the
        // factor is 6 / 2 = 3, giving (6, 0). The sign of the perpendicular cancels out. Parallel
        // lines would divide by zero, so only edges that are across each other may be crossed.
        return point + direction * ((other.point - point).dotProduct(across) / direction.dotProduct(across));
    }
};

// The line that bounds the pieces on one side: along the outermost piece, or across its end.
Edge outermostEdge(const std::vector<LinePiece>& pieces, const AcGeVector3d& outward)
{
    std::optional<Edge> edge;
    for (const LinePiece& piece : pieces) {
        // A piece that runs outward touches the boundary with its end only, so the edge is laid
        // across it.
        const AcGeVector3d along = piece.isParallelTo(outward) ? piece.direction().perpVector() : piece.direction();
        for (const AcGePoint3d& end : {piece.start, piece.end}) {
            // An end must lie farther out by more than the tolerance to take over. Of the pieces
            // on one edge the first therefore wins, which is the longest after the caller's
            // sorting.
            if (!edge || (end - edge->point).dotProduct(outward) > kGeoTolerance)
                edge = {end, along};
        }
    }
    // Throws when there are no pieces. The caller's list keeps at least the piece that gave the
    // main direction.
    return edge.value();
}

// In order round the rectangle, beginning with a longer edge. None when it has no area.
AcGePoint3dArray enclosingRectangle(std::vector<LinePiece> pieces, const AcGeVector3d& baseVect)
{
    // Of the pieces on one edge the longest gives its direction best.
    std::stable_sort(pieces.begin(), pieces.end(), [](const LinePiece& a, const LinePiece& b) {
        return a.direction().lengthSqrd() > b.direction().lengthSqrd();
    });
    const Edge start = outermostEdge(pieces, -baseVect);
    const Edge end = outermostEdge(pieces, baseVect);
    const Edge right = outermostEdge(pieces, -baseVect.perpVector());
    const Edge left = outermostEdge(pieces, baseVect.perpVector());

    AcGePoint3dArray corners{right.crossing(start), right.crossing(end), left.crossing(end), left.crossing(start)};
    const double along = corners[0].distanceTo(corners[1]);
    const double across = corners[0].distanceTo(corners[3]);
    // Written as a negation so that a NaN from the crossings is refused as well.
    if (!(along > g_dTolerance && across > g_dTolerance))
        return {};
    // With 100 along and 300 across, corners 1 and 3 change places: the order still goes round,
    // and corner 0 to 1 is now the edge of 300.
    return isLessOrEqualTol(along, across, g_dTolerance) ? corners.swap(1, 3) : corners;
}

} // namespace

bool LinePiece::isParallelTo(const AcGeVector3d& other) const
{
    AcGeTol tol;
    tol.setEqualVector(kGeoTolerance);
    return direction().isParallelTo(other, tol);
}

std::vector<LinePiece> readLinePieces(const AcDbObjectIdArray& lineIds)
{
    std::vector<LinePiece> pieces;
    for (const AcDbObjectId id : lineIds) {
        const Opened<AcDbLine> pLine(id);
        // A line without length has no direction to compare.
        if (pLine && pLine->startPoint().distanceTo(pLine->endPoint()) > kGeoTolerance)
            pieces.push_back({id, pLine->startPoint(), pLine->endPoint()});
    }
    return pieces;
}

RecognisedWall recogniseLines(const AcDbObjectIdArray& lineIds)
{
    std::vector<LinePiece> pieces = readLinePieces(lineIds);
    const auto baseVect = findMainDirection(pieces);
    if (!baseVect)
        return {};
    std::erase_if(pieces, [&](const LinePiece& piece) { return !isSquareWith(piece, *baseVect); });
    const AcGePoint3dArray corners = enclosingRectangle(pieces, *baseVect);
    if (corners.isEmpty())
        return {};

    CVykPolyline::PolylinePtr pOutline;
    CVykPolyline::buildPolylineFromPoints(pOutline, corners, /*closed=*/true);
    AcDbObjectIdArray usedIds;
    for (const LinePiece& piece : pieces) {
        if (checkPointOnCurve(pOutline.get(), piece.start) && checkPointOnCurve(pOutline.get(), piece.end))
            usedIds.append(piece.id);
    }
    // The second side goes from corner 3 to 2, not 2 to 3, so that both run the same way.
    return {std::make_unique<AcDbLine>(corners[0], corners[1]), std::make_unique<AcDbLine>(corners[3], corners[2]),
            usedIds};
}
