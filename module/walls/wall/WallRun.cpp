#include "walls/wall/WallRun.h"

#include "base/Tolerance.h"
#include "common/geometry/Directions.h"
#include "walls/model/CurveQueries.h"
#include "walls/model/JunctionShape.h"
#include "wrap/Opened.h"
#include "wrap/geometry/Bulge.h"
#include "wrap/geometry/CVykGeo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

CurvePtr copyOf(const CVykCurve& curve)
{
    const Opened<AcDbCurve> pCurve(curve.id());
    if (!pCurve)
        return nullptr;
    std::unique_ptr<AcDbEntity> pCopy = pCurve->cloneEntity();
    if (!AcDbCurve::cast(pCopy.get()))
        return nullptr;
    return CurvePtr(static_cast<AcDbCurve*>(pCopy.release()));
}

AcGePoint3d middleOf(const WallCap& cap)
{
    return cap.onSide1 + (cap.onSide2 - cap.onSide1) / 2;
}

// A stretch of the cap, not only a point of it, lies inside the outline or on it.
bool overlaps(const WallCap& cap, const AcDbCurve& outline, const AcDbExtents& outlineBox)
{
    AcDbExtents capBox;
    capBox.set(cap.onSide1, cap.onSide2);
    if (!extentsOverlap(capBox, outlineBox, /*touching=*/true))
        return false;
    const AcDbLine line(cap.onSide1, cap.onSide2);
    AcGePoint3dArray points = crossingsOf(line, outline);
    points.append(cap.onSide1);
    points.append(cap.onSide2);
    std::sort(points.begin(), points.end(), [&](const AcGePoint3d& a, const AcGePoint3d& b) {
        return cap.onSide1.distanceTo(a) < cap.onSide1.distanceTo(b);
    });
    for (int i = 0; i + 1 < points.length(); ++i) {
        if (points[i].distanceTo(points[i + 1]) > g_dTolerance &&
            CVykGeo::isPointInside(&outline, points[i] + (points[i + 1] - points[i]) / 2))
            return true;
    }
    return false;
}

// Between two points of a side, along the side: halfway for a line; for an arc, round the way that it runs.
AcGePoint3d middleAlong(const AcDbCurve& side, const AcGePoint3d& one, const AcGePoint3d& other)
{
    const AcDbArc* pArc = AcDbArc::cast(&side);
    AcGePoint3d start;
    if (!pArc || side.getStartPoint(start) != Acad::eOk)
        return one + (other - one) / 2;
    const bool fromOne = start.distanceTo(one) <= start.distanceTo(other);
    const AcGeVector3d from = (fromOne ? one : other) - pArc->center(), to = (fromOne ? other : one) - pArc->center();
    double sweep = std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y);
    if (sweep < 0)
        sweep += 2 * std::numbers::pi;
    const double angle = std::atan2(from.y, from.x) + sweep / 2;
    return pArc->center() + AcGeVector3d(std::cos(angle), std::sin(angle), 0) * pArc->radius();
}

double bulgeThrough(const AcGePoint3d& from, const AcGePoint3d& to, const AcGePoint3d& through)
{
    double bulge = 0;
    computeBulgeFromThreePoints(from, to, through, bulge);
    return bulge;
}

bool liesAlong(const CVykCurve& piece, const AcDbCurve& side)
{
    for (const AcGePoint3d& point : {startOf(piece), middleOf(piece), endOf(piece)}) {
        AcGePoint3d closest;
        if (side.getClosestPointTo(point, closest, /*extend=*/true) != Acad::eOk ||
            closest.distanceTo(point) > g_dTolerance)
            return false;
    }
    return true;
}

// Of the members that lie along the side as it was built, the one that comes nearest the point; what is left of the
// side there after cuts, or the side itself.
AcDbObjectId pieceNear(const CclsCurve& wall, const AcDbCurve& side, const AcGePoint3d& point)
{
    AcDbObjectId nearest;
    double nearestDistance = 0;
    for (const CVykCurve& piece : liveCurves(wall.getMemberIds())) {
        if (!liesAlong(piece, side))
            continue;
        const double distance = std::min(startOf(piece).distanceTo(point), endOf(piece).distanceTo(point));
        if (nearest.isNull() || distance < nearestDistance) {
            nearest = piece.id();
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace

std::optional<bool> WallRun::Built::onlyCapIn(const AcDbCurve& outline, const AcDbExtents& box) const
{
    const bool start = overlaps(startCap, outline, box), end = overlaps(endCap, outline, box);
    if (start == end)
        return std::nullopt;
    return start;
}

LinePair WallRun::Built::sidesNear(const CclsCurve& wall, const AcGePoint3d& point) const
{
    return {pieceNear(wall, *pSide1, point), pieceNear(wall, *pSide2, point)};
}

void WallRun::Built::closedAt(bool atStart, const LinePair& sides, const AcGePoint3d& place)
{
    CVykCurve side1, side2;
    if (!bindPair(sides, side1, side2))
        return;
    const auto endNear = [&](const CVykCurve& side) {
        const AcGePoint3d start = startOf(side), end = endOf(side);
        return start.distanceTo(place) <= end.distanceTo(place) ? start : end;
    };
    WallCap& cap = atStart ? shapeStart : shapeEnd;
    cap.onSide1 = endNear(side1);
    cap.onSide2 = endNear(side2);
}

CclsCurve::OutlinePtr WallRun::Built::outline() const
{
    const auto& [start1, start2] = shapeStart;
    const auto& [end1, end2] = shapeEnd;
    const AcGeDoubleArray bulges{0, bulgeThrough(start1, end1, middleAlong(*pSide1, start1, end1)), 0,
                                 bulgeThrough(end2, start2, middleAlong(*pSide2, start2, end2))};
    CclsCurve::OutlinePtr pOutline;
    CVykPolyline::buildPolyline(pOutline, {start2, start1, end1, end2}, /*closed=*/true, bulges);
    return pOutline;
}

std::optional<WallRun::Built> WallRun::Built::of(const CclsCurve& wall)
{
    CVykCurve side1, side2;
    Built built;
    auto& [start1, start2] = built.startCap;
    auto& [end1, end2] = built.endCap;
    if (!wall.getSideCurves(side1, side2) || !wall.getCapSegments(start1, start2, end1, end2))
        return std::nullopt;
    built.shapeStart = built.startCap;
    built.shapeEnd = built.endCap;
    built.pSide1 = copyOf(side1);
    built.pSide2 = copyOf(side2);
    if (!built.pSide1 || !built.pSide2)
        return std::nullopt;
    return built;
}

void WallRun::cleanJunctions(CclsWall wall, const AcDbCurve& center, WallKind kind)
{
    wall.assignSidesByCenterLine(&center);
    runBuilt.push_back(Built::of(wall));
    runWalls.push_back(std::move(wall));
    if (kind == WallKind::Continuous)
        joinNewestAtCorners();
    else
        cutNewestAgainstTheRest();
}

void WallRun::joinNewestAtCorners()
{
    if (runWalls.size() < 2)
        return;
    CclsWall& newest = runWalls.back();
    CclsWall& previous = runWalls[runWalls.size() - 2];
    CclsCurve::Pieces unused;
    previous.joinAtCorner(newest, unused, unused);
    runWalls.front().joinAtCorner(newest, unused, unused); // the run may have come round to its start
}

// The earlier walls have been cut by each other already. Only those whose outlines' boxes meet the newest one's can
// be cut by it, and the grid of the boxes finds them, so that a long run costs no more a wall than a short one.
void WallRun::cutNewestAgainstTheRest()
{
    CclsWall& newest = runWalls.back();
    const AcDbCurve* pNewestOutline = runOutlines.emplace_back(newest.createOutline()).get();
    const int newestIndex = static_cast<int>(runOutlines.size()) - 1;
    AcDbExtents newestBox;
    if (!pNewestOutline || pNewestOutline->getGeomExtents(newestBox) != Acad::eOk)
        return;
    if (runBuilt.back())
        runBuilt.back()->outlineBox = newestBox;
    for (const int index : runBoxes.near(newestBox)) {
        const auto i = static_cast<std::size_t>(index);
        if (closeCornerWithNewest(i)) {
            pNewestOutline = runOutlines.back().get();
            continue;
        }
        const AcDbCurve* pOutline = runOutlines[i].get();
        // A face that both walls have is left to the earlier one.
        runWalls[i].cutByBoundaries({pNewestOutline}, pOutline);
        newest.cutByBoundaries({pOutline});
    }
    runBoxes.add(newestIndex, newestBox);
}

// Two walls both end at one place when the cap of each has a stretch in the other's outline there, and at no other
// pair of ends. Cutting them by each other would leave the union of their bands, with a notch at the outer corner;
// instead each side runs on or back to where it meets the same side of the other wall. Walls that cannot make a corner
// so, such as two in line, and a place that a third wall covers, where they make a T or a crossing with it, are left
// to the cut.
bool WallRun::closeCornerWithNewest(std::size_t earlierIndex)
{
    const std::size_t newestIndex = runWalls.size() - 1;
    std::optional<Built>&earlier = runBuilt[earlierIndex], &newest = runBuilt[newestIndex];
    const AcDbCurve *pEarlierOutline = runOutlines[earlierIndex].get(),
                    *pNewestOutline = runOutlines[newestIndex].get();
    if (!earlier || !newest || !pEarlierOutline || !pNewestOutline)
        return false;
    // The cut is the rule, so the cheaper half of the test goes first.
    const std::optional<bool> earlierAtStart = earlier->onlyCapIn(*pNewestOutline, newest->outlineBox);
    const std::optional<bool> newestAtStart =
        earlierAtStart ? newest->onlyCapIn(*pEarlierOutline, earlier->outlineBox) : std::nullopt;
    if (!newestAtStart)
        return false;
    const AcGePoint3d earlierEnd = middleOf(*earlierAtStart ? earlier->startCap : earlier->endCap);
    const AcGePoint3d newestEnd = middleOf(*newestAtStart ? newest->startCap : newest->endCap);
    const AcGePoint3d place = earlierEnd + (newestEnd - earlierEnd) / 2;
    if (isCoveredByAnother(place, {earlierIndex, newestIndex}))
        return false;
    const LinePair earlierSides = earlier->sidesNear(runWalls[earlierIndex], earlierEnd);
    const LinePair newestSides = newest->sidesNear(runWalls[newestIndex], newestEnd);
    if (earlierSides.contains(AcDbObjectId()) || newestSides.contains(AcDbObjectId()))
        return false;
    const CapCandidates candidates;
    if (!closeCornerNear(earlierSides, earlierEnd, newestSides, newestEnd, place))
        return false;
    earlier->closedAt(*earlierAtStart, earlierSides, place);
    newest->closedAt(*newestAtStart, newestSides, place);
    takeOutlineOfShape(earlierIndex);
    takeOutlineOfShape(newestIndex);
    return true;
}

// Walls that come later are cut, and faces shared with them kept, by the corner as it now is.
void WallRun::takeOutlineOfShape(std::size_t wall)
{
    CclsCurve::OutlinePtr pOutline = runBuilt[wall]->outline();
    AcDbExtents box;
    if (!pOutline || pOutline->getGeomExtents(box) != Acad::eOk)
        return;
    runOutlines[wall] = std::move(pOutline);
    runBuilt[wall]->outlineBox = box;
}

bool WallRun::isCoveredByAnother(const AcGePoint3d& place, const std::array<std::size_t, 2>& walls) const
{
    AcDbExtents box;
    box.addPoint(place);
    for (const int index : runBoxes.near(box)) {
        const auto i = static_cast<std::size_t>(index);
        if (std::ranges::find(walls, i) == walls.end() && runOutlines[i] &&
            CVykGeo::isPointInside(runOutlines[i].get(), place))
            return true;
    }
    return false;
}
