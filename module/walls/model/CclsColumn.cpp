/*
 * Recognises a column in loose circles, arcs and lines, and redraws or trims its outline.
 * setFromEntities sorts the entities and sets either a centre and radius or four corners, with
 * polygonal telling which; repair and createOutline then work from that shape and not from the
 * drawn pieces. memberIds names the drawn pieces, and repair and trimByBoundary put the new ones
 * in it.
 */
#include "walls/model/CclsColumn.h"

#include "base/Tolerance.h"
#include "common/geometry/PointLists.h"
#include "walls/model/CurveQueries.h"
#include "wrap/geometry/CVykGeo.h"

#include <algorithm>

namespace {

constexpr std::size_t kEdgeCount = 4;
// A bulge is the tangent of a quarter of the arc's angle, and tan(180 / 4 degrees) is 1.
constexpr double kHalfCircleBulge = 1;

using Edges = std::vector<std::unique_ptr<AcDbXline>>;

LooseCurves circleAt(const AcGePoint3d& center, double radius)
{
    LooseCurves curves;
    curves.push_back(std::make_unique<AcDbCircle>(center, AcGeVector3d::kZAxis, radius));
    return curves;
}

// The infinite lines that the pieces lie on, up to one more than a column has.
Edges edgesOf(const AcDbObjectIdArray& lineIds)
{
    AcGeTol tol;
    tol.setEqualVector(g_dTolerance);
    Edges edges;
    for (const CVykCurve& line : liveCurves(lineIds)) {
        const AcGePoint3d middle = middleOf(line);
        const AcGeVector3d direction = endOf(line) - startOf(line);
        // A piece that is parallel to a known edge and has its middle on it belongs to that edge,
        // so a side broken into several lines counts once.
        const auto holdsLine = [&](const auto& pEdge) {
            return pEdge->unitDir().isParallelTo(direction, tol) && isPointOnCurve(*pEdge, middle);
        };
        // Five edges are enough to show that there are not four, so no more are added after that.
        // A piece of zero length has no direction and is passed over.
        if (!direction.isZeroLength() && edges.size() <= kEdgeCount &&
            std::none_of(edges.begin(), edges.end(), holdsLine))
            edges.push_back(std::make_unique<AcDbXline>(middle, direction));
    }
    return edges;
}

// The corners of the parallelogram that the four edges make; none when they make any other figure.
AcGePoint3dArray cornersOf(const Edges& edges)
{
    const AcDbXline& first = *edges.front();
    std::vector<const AcDbXline*> across, opposite;
    for (std::size_t i = 1; i < edges.size(); ++i)
        (crossingsOf(first, *edges[i]).isEmpty() ? opposite : across).push_back(edges[i].get());
    if (across.size() != 2 || opposite.size() != 1 || !crossingsOf(*across[0], *across[1]).isEmpty())
        return {};

    // Each corner shares an edge with the next, so the outline does not cross itself. With y = 0
    // as first, y = 1 opposite, and x = 0 and x = 1 across, they are (0,1), (0,0), (1,0), (1,1).
    AcGePoint3dArray corners = crossingsOf(*opposite[0], *across[0]);
    corners.append(crossingsOf(first, *across[0]));
    corners.append(crossingsOf(first, *across[1]));
    corners.append(crossingsOf(*opposite[0], *across[1]));
    removeDuplicatePoints(corners);
    return corners.size() == kEdgeCount ? corners : AcGePoint3dArray();
}

// Whether the wall's outline meets the column's without any stretch of it lying inside.
bool touchesFromOutside(const AcDbCurve& wall, const AcDbCurve& column)
{
    const AcGePoint3dArray crossings = crossingsOf(wall, column);
    if (!wall.isClosed() || crossings.isEmpty())
        return false;

    // Start and end are among the parameters so that the stretches before the first crossing and
    // after the last are tested too. For a wall from 0 to 4 crossed at 1 and 2, the points tested
    // are at 0.5, 1.5 and 3.
    AcGeDoubleArray params{0, 0};
    wall.getStartParam(params.first());
    wall.getEndParam(params.last());
    for (const AcGePoint3d& crossing : crossings) {
        if (double param = 0; wall.getParamAtPoint(crossing, param) == Acad::eOk)
            params.append(param);
    }
    sortDoubles(params, /*ascending=*/true);

    // Between two crossings the outline stays on one side of the column's, or on it.
    for (int i = 1; i < params.length(); ++i) {
        AcGePoint3d between;
        if (wall.getPointAtParam((params[i - 1] + params[i]) / 2, between) == Acad::eOk &&
            isStrictlyInside(column, between))
            return false;
    }
    return true;
}

} // namespace

bool CclsColumn::createRound(const AcGePoint3d& at, double withRadius, const CString& layer)
{
    return withRadius > g_dTolerance && createFromCurves(circleAt(at, withRadius), layer);
}

bool CclsColumn::setFromEntities(const AcDbObjectIdArray& ids)
{
    memberIds.removeAll();
    AcDbObjectIdArray roundIds, lineIds;
    for (const CVykCurve& curve : liveCurves(ids)) {
        if (curve.isExactly<AcDbCircle>() || curve.isExactly<AcDbArc>())
            roundIds.append(curve.id());
        else if (curve.isExactly<AcDbLine>())
            lineIds.append(curve.id());
    }
    // Equal when both lists are empty or both are filled: there is nothing to go by, or a mix that
    // is not taken for a column.
    if (roundIds.isEmpty() == lineIds.isEmpty())
        return false;
    return lineIds.isEmpty() ? setRoundFromCurves(roundIds) : setPolygonFromLines(lineIds);
}

bool CclsColumn::setRoundFromCurves(const AcDbObjectIdArray& ids)
{
    const Opened<AcDbCircularCurve> pFirst(ids.first());
    const auto isOnFirstCircle = [&](AcDbObjectId id) {
        const Opened<AcDbCircularCurve> pCurve(id);
        return pCurve && isEqualTol(pCurve->radius(), pFirst->radius(), g_dTolerance) &&
               CVykGeo::isEqualPoint(pCurve->center(), pFirst->center());
    };
    // The order matters: isOnFirstCircle uses pFirst without a test, so pFirst is tested before
    // all_of runs. Arcs are judged by centre and radius alone, and need not close the circle.
    if (!pFirst || pFirst->radius() <= g_dTolerance || !std::all_of(ids.begin(), ids.end(), isOnFirstCircle))
        return false;
    memberIds = ids;
    polygonal = false;
    center = pFirst->center();
    radius = pFirst->radius();
    return true;
}

bool CclsColumn::setPolygonFromLines(const AcDbObjectIdArray& ids)
{
    const Edges edges = edgesOf(ids);
    const AcGePoint3dArray found = edges.size() == kEdgeCount ? cornersOf(edges) : AcGePoint3dArray();
    if (found.isEmpty())
        return false;
    memberIds = ids;
    polygonal = true;
    corners = found;
    return true;
}

bool CclsColumn::hasShape() const
{
    return polygonal || radius > g_dTolerance;
}

bool CclsColumn::repair()
{
    if (!hasShape())
        return false;
    const AcDbObjectIdArray newIds =
        redrawInPlaceOf(memberIds, polygonal ? linesThrough(corners, /*closed=*/true) : circleAt(center, radius));
    if (newIds.isEmpty())
        return false;
    memberIds = newIds;
    return true;
}

CclsColumn::OutlinePtr CclsColumn::createOutline() const
{
    OutlinePtr pOutline;
    if (polygonal) {
        CVykPolyline::buildPolylineFromPoints(pOutline, corners, /*closed=*/true);
    } else if (hasShape()) {
        const AcGeVector3d up(0, radius, 0);
        CVykPolyline::buildPolyline(pOutline, {center + up, center - up}, /*closed=*/true,
                                    {kHalfCircleBulge, kHalfCircleBulge});
    }
    return pOutline;
}

void CclsColumn::trimByBoundary(const AcDbCurve* pBoundary)
{
    if (!pBoundary)
        return;
    const OutlinePtr pOutline = createOutline();
    // False only when the boundary meets the outline with no stretch inside it; without an outline
    // it stays true.
    const bool keepOnBoundary = !pOutline || !touchesFromOutside(*pBoundary, *pOutline);
    // memberIds is emptied as its ids are handed over, so that it collects only what the loop
    // appends.
    for (CVykCurve& edge : liveCurves(std::exchange(memberIds, {}))) {
        if (appendPiecesOutside(edge, *pBoundary, keepOnBoundary, memberIds))
            edge.erase();
    }
}
