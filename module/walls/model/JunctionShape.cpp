#include "walls/model/JunctionShape.h"

#include "base/Tolerance.h"
#include "walls/model/CurveQueries.h"
#include "walls/model/Replacing.h"
#include "wrap/geometry/CVykGeo.h"

#include <host/Curves.h>
#include <host/Polylines.h>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace {

// How far beside a line it is asked whether the walls lie on both sides of it: well above the rounding of points far
// from the origin, well below any thickness.
constexpr double kBesideStep = 1e-3;

using Outline = CclsCurve::OutlinePtr;

double distanceTo(const CVykCurve& curve, const AcGePoint3d& point, bool extend)
{
    AcGePoint3d closest;
    if (failed(curve.getClosestPointTo(point, closest, extend)))
        return std::numeric_limits<double>::max();
    return closest.distanceTo(point);
}

// Of the points where the two curves, extended, meet, the one that `better` prefers.
template <class Score>
std::optional<AcGePoint3d> meetingBy(const CVykCurve& a, const CVykCurve& b, Score score)
{
    std::optional<AcGePoint3d> best;
    double bestScore = 0;
    for (const AcGePoint3d& point : crossingsOf(a, b, AcDb::kExtendBoth)) {
        if (const double s = score(point); !best || s < bestScore) {
            best = point;
            bestScore = s;
        }
    }
    return best;
}

std::optional<AcGePoint3d> meetingNear(const CVykCurve& a, const CVykCurve& b, const AcGePoint3d& near)
{
    return meetingBy(a, b, [&](const AcGePoint3d& point) { return point.distanceTo(near); });
}

// Nearest to both curves as they are drawn.
std::optional<AcGePoint3d> meetingOf(const CVykCurve& a, const CVykCurve& b)
{
    return meetingBy(
        a, b, [&](const AcGePoint3d& point) { return distanceTo(a, point, false) + distanceTo(b, point, false); });
}

CurveEnd endNearer(const CVykCurve& curve, const AcGePoint3d& point)
{
    return startOf(curve).distanceTo(point) <= endOf(curve).distanceTo(point) ? CurveEnd::Start : CurveEnd::End;
}

CurveEnd otherEnd(CurveEnd end)
{
    return end == CurveEnd::Start ? CurveEnd::End : CurveEnd::Start;
}

// One wall of the junction: its sides, and where it ends if it does.
struct JunctionWall {
    LinePair pair;
    CVykCurve side1, side2;
    WallEnding ending;

    bool bind(const LinePair& sides, const WallEnding& towards)
    {
        pair = sides;
        ending = towards;
        return bindPair(sides, side1, side2);
    }

    AcGePoint3d movingEnd(const CVykCurve& side) const { return pointAtEnd(side, endNearer(side, *ending)); }

    // Half-way between the ends that stay.
    AcGePoint3d farPoint() const
    {
        const AcGePoint3d one = pointAtEnd(side1, otherEnd(endNearer(side1, *ending)));
        const AcGePoint3d two = pointAtEnd(side2, otherEnd(endNearer(side2, *ending)));
        return one + (two - one) / 2;
    }

    // The way along the wall where it passes nearest the junction; for a wall that ends, away from the junction.
    AcGeVector3d directionAt(const AcGePoint3d& centre) const
    {
        AcGePoint3d nearest = centre;
        AcGeVector3d along;
        if (failed(side1.getClosestPointTo(centre, nearest)) || failed(side1.getFirstDerivAtPoint(nearest, along)))
            return {};
        if (ending && along.dotProduct(farPoint() - centre) < 0)
            along = -along;
        return along;
    }

    // The side on the side of the junction towards which the other wall runs off, and the other one. Told from the
    // walls' directions and the sides' offsets at the junction, so that it holds however far apart the sides' ends
    // lie after an earlier clean-up, and whichever way a curved side comes round away from it.
    std::pair<const CVykCurve*, const CVykCurve*> sidesFacing(const JunctionWall& other,
                                                              const AcGePoint3d& centre) const
    {
        const AcGeVector3d across = directionAt(centre).perpVector();
        const double towards = other.directionAt(centre).dotProduct(across);
        const auto offset = [&](const CVykCurve& side) {
            AcGePoint3d nearest = centre;
            side.getClosestPointTo(centre, nearest, /*extend=*/true);
            return (nearest - centre).dotProduct(across) * towards;
        };
        if (offset(side1) >= offset(side2))
            return {&side1, &side2};
        return {&side2, &side1};
    }

    void eraseCapsAtTheJunction() const { eraseCapCurvesAt(movingEnd(side1), wallOfPair(pair)); }

    // The two sides of a wall that ends run away from the junction side by side, the same way. Lines that run off
    // opposite ways, such as the edges that a wall through a column leaves of it, make no wall.
    bool isAWall() const
    {
        if (!ending)
            return true;
        const auto away = [&](const CVykCurve& side) {
            const CurveEnd end = endNearer(side, *ending);
            return pointAtEnd(side, otherEnd(end)) - pointAtEnd(side, end);
        };
        return away(side1).dotProduct(away(side2)) > 0;
    }

    // Moving the side's end there leaves it running the way it runs now, and of some length.
    bool keepsItsWay(const CVykCurve& side, const AcGePoint3d& point) const
    {
        const CurveEnd end = endNearer(side, *ending);
        const AcGePoint3d staying = pointAtEnd(side, otherEnd(end));
        return point.distanceTo(staying) > g_dTolerance &&
               (point - staying).dotProduct(pointAtEnd(side, end) - staying) > 0;
    }

    void moveEnd(const CVykCurve& side, const AcGePoint3d& point) const
    {
        const CurveEnd end = endNearer(side, *ending);
        if (!CVykGeo::isEqualPoint(pointAtEnd(side, end), point))
            moveCurveEnd(side, point, end);
    }

    Outline outline() const { return wallOfPair(pair).createOutline(); }
};

bool isInsideAny(const std::vector<const AcDbCurve*>& outlines, const AcGePoint3d& point)
{
    return std::any_of(outlines.begin(), outlines.end(),
                       [&](const AcDbCurve* pOutline) { return pOutline && CVykGeo::isPointInside(pOutline, point); });
}

bool liesInside(const CVykCurve& curve, const std::vector<const AcDbCurve*>& outlines)
{
    const AcGePoint3d middle = middleOf(curve);
    AcGeVector3d tangent;
    if (failed(curve.getFirstDerivAtPoint(middle, tangent)) || tangent.length() <= kGeoTolerance)
        return false;
    const AcGeVector3d beside = tangent.normal().perpVector() * kBesideStep;
    return isInsideAny(outlines, startOf(curve)) && isInsideAny(outlines, endOf(curve)) &&
           isInsideAny(outlines, middle + beside) && isInsideAny(outlines, middle - beside);
}

bool isOnLayerOf(const CVykCurve& curve, const std::vector<CString>& layers)
{
    CString layer;
    return succeeded(curve.getLayer(layer)) && std::find(layers.begin(), layers.end(), layer) != layers.end();
}

// Erases the lines, arcs and polylines on the walls' layers near the region that have the walls on both sides of them
// all along: pieces of caps or sides that an earlier clean-up left inside.
void eraseWhatLiesInside(const AcGePoint3dArray& region, const std::vector<const JunctionWall*>& walls,
                         const std::vector<const AcDbCurve*>& outlines)
{
    AcDbExtents box;
    for (const AcGePoint3d& corner : region)
        box.addPoint(corner);
    const AcGeVector3d margin(g_dTolerance, g_dTolerance, 0);
    const AcGePoint3d low = box.minPoint() - margin, high = box.maxPoint() + margin;
    CVykSS near;
    if (failed(near.selectPolygon({low, {high.x, low.y, low.z}, high, {low.x, high.y, low.z}}, nullptr,
                                  /*crossing=*/true)))
        return;
    AcDbObjectIdArray sides;
    std::vector<CString> layers;
    for (const JunctionWall* pWall : walls) {
        sides.append(pWall->pair);
        for (const CVykCurve* pSide : {&pWall->side1, &pWall->side2}) {
            CString layer;
            if (succeeded(pSide->getLayer(layer)))
                layers.push_back(layer);
        }
    }
    for (const AcDbObjectId id : near.ids()) {
        CVykCurve curve;
        if (sides.contains(id) || failed(curve.attach(id)) ||
            !(curve.isExactly<AcDbLine>() || curve.isExactly<AcDbArc>() || curve.isExactly<AcDbPolyline>()) ||
            !isOnLayerOf(curve, layers) || !isChangeable(id))
            continue;
        if (liesInside(curve, outlines))
            curve.erase();
    }
}

bool closeCorner(const JunctionWall& a, const JunctionWall& b, const AcGePoint3d& centre)
{
    const auto [pInnerA, pOuterA] = a.sidesFacing(b, centre);
    const auto [pInnerB, pOuterB] = b.sidesFacing(a, centre);
    const std::optional<AcGePoint3d> inner = meetingNear(*pInnerA, *pInnerB, centre);
    const std::optional<AcGePoint3d> outer = meetingNear(*pOuterA, *pOuterB, centre);
    // Lines that would have to turn back or shrink to nothing to meet so are no two walls at a corner: a column's
    // edges in pieces, say.
    if (!inner || !outer || !a.keepsItsWay(*pInnerA, *inner) || !a.keepsItsWay(*pOuterA, *outer) ||
        !b.keepsItsWay(*pInnerB, *inner) || !b.keepsItsWay(*pOuterB, *outer))
        return false;
    // Where what is left inside can lie: between the meetings, and where the sides ended. Curved sides of walls that
    // curve apart may not meet across at all.
    AcGePoint3dArray region{*outer, *inner};
    for (const std::optional<AcGePoint3d>& across :
         {meetingNear(*pOuterA, *pInnerB, centre), meetingNear(*pInnerA, *pOuterB, centre)}) {
        if (across)
            region.append(*across);
    }
    if (region.length() < 4) {
        for (const CVykCurve* pSide : {pInnerA, pOuterA})
            region.append(a.movingEnd(*pSide));
        for (const CVykCurve* pSide : {pInnerB, pOuterB})
            region.append(b.movingEnd(*pSide));
    }
    a.eraseCapsAtTheJunction();
    b.eraseCapsAtTheJunction();
    a.moveEnd(*pInnerA, *inner);
    a.moveEnd(*pOuterA, *outer);
    b.moveEnd(*pInnerB, *inner);
    b.moveEnd(*pOuterB, *outer);
    const Outline pA = a.outline(), pB = b.outline();
    eraseWhatLiesInside(region, {&a, &b}, {pA.get(), pB.get()});
    return true;
}

bool openIntoThroughWall(const JunctionWall& stem, const JunctionWall& through, const AcGePoint3d& centre)
{
    const auto [pNear, pFar] = through.sidesFacing(stem, centre);
    const std::optional<AcGePoint3d> near1 = meetingNear(stem.side1, *pNear, centre);
    const std::optional<AcGePoint3d> near2 = meetingNear(stem.side2, *pNear, centre);
    const std::optional<AcGePoint3d> far1 = meetingNear(stem.side1, *pFar, centre);
    const std::optional<AcGePoint3d> far2 = meetingNear(stem.side2, *pFar, centre);
    if (!near1 || !near2 || !far1 || !far2 || !stem.keepsItsWay(stem.side1, *near1) ||
        !stem.keepsItsWay(stem.side2, *near2))
        return false;
    stem.eraseCapsAtTheJunction();
    stem.moveEnd(stem.side1, *near1);
    stem.moveEnd(stem.side2, *near2);

    const CclsCurve throughWall = wallOfPair(through.pair);
    const Outline pStem = wallOfPair(stem.pair).createOutlineAgainst(throughWall);
    if (AcDbObjectIdArray pieces; pStem && isChangeable(pNear->id()) &&
                                  appendPiecesOutside(*pNear, *pStem, /*keepOnBoundary=*/false, pieces) &&
                                  !pieces.contains(pNear->id()))
        CVykCurve(pNear->id()).erase();
    const Outline pThrough = throughWall.createOutline();
    eraseWhatLiesInside({*near1, *far1, *far2, *near2}, {&stem, &through}, {pStem.get(), pThrough.get()});
    return true;
}

bool openCross(const LinePair& first, const LinePair& second)
{
    CclsCurve firstWall = wallOfPair(first), secondWall = wallOfPair(second);
    CclsCurve::Pieces firstPieces, secondPieces;
    return firstWall.cutAtJunction(secondWall, firstPieces, secondPieces);
}

} // namespace

std::optional<AcGePoint3d> junctionCentreOf(const LinePair& first, const LinePair& second)
{
    CVykCurve a1, a2, b1, b2;
    if (!bindPair(first, a1, a2) || !bindPair(second, b1, b2))
        return std::nullopt;
    AcGeVector3d sum;
    AcGePoint3d origin;
    bool any = false;
    for (const CVykCurve* pA : {&a1, &a2}) {
        for (const CVykCurve* pB : {&b1, &b2}) {
            const std::optional<AcGePoint3d> meeting = meetingOf(*pA, *pB);
            if (!meeting)
                return std::nullopt;
            // Summed from the first, so that far from the origin nothing is lost.
            if (!any)
                origin = *meeting;
            any = true;
            sum += *meeting - origin;
        }
    }
    return origin + sum / 4;
}

int sidesRunningThrough(const LinePair& wall, const LinePair& other, const AcGePoint3d& centre)
{
    CVykCurve a1, a2, b1, b2;
    if (!bindPair(wall, a1, a2) || !bindPair(other, b1, b2))
        return 0;
    const auto passes = [&](const CVykCurve& side, const CVykCurve& line) {
        const std::optional<AcGePoint3d> meeting = meetingNear(side, line, centre);
        return meeting && distanceTo(side, *meeting, false) <= kGeoTolerance &&
               startOf(side).distanceTo(*meeting) > g_dTolerance && endOf(side).distanceTo(*meeting) > g_dTolerance;
    };
    int count = 0;
    for (const CVykCurve* pSide : {&a1, &a2}) {
        if (passes(*pSide, b1) && passes(*pSide, b2))
            ++count;
    }
    return count;
}

bool runsThrough(const LinePair& wall, const LinePair& other, const AcGePoint3d& centre)
{
    return sidesRunningThrough(wall, other, centre) == 2;
}

WallEnding endingAwayFrom(const LinePair& wall, const AcGePoint3d& centre, const AcGePoint3d& kept)
{
    CVykCurve side1, side2;
    if (!bindPair(wall, side1, side2))
        return std::nullopt;
    AcGePoint3d onSide = kept;
    side1.getClosestPointTo(kept, onSide);
    return centre + (centre - onSide);
}

bool closeCornerNear(const LinePair& first, const AcGePoint3d& firstEnding, const LinePair& second,
                     const AcGePoint3d& secondEnding, const AcGePoint3d& place)
{
    JunctionWall a, b;
    return a.bind(first, firstEnding) && b.bind(second, secondEnding) && a.isAWall() && b.isAWall() &&
           closeCorner(a, b, place);
}

bool shapeJunction(const LinePair& first, const WallEnding& firstEnding, const LinePair& second,
                   const WallEnding& secondEnding)
{
    JunctionWall a, b;
    const std::optional<AcGePoint3d> centre = junctionCentreOf(first, second);
    if (!a.bind(first, firstEnding) || !b.bind(second, secondEnding) || !a.isAWall() || !b.isAWall())
        return false;
    if (!centre)
        return openCross(first, second);
    if (a.ending && b.ending)
        return closeCorner(a, b, *centre);
    if (a.ending)
        return openIntoThroughWall(a, b, *centre);
    if (b.ending)
        return openIntoThroughWall(b, a, *centre);
    return openCross(first, second);
}
