#include "walls/wall/WallRun.h"

#include "common/geometry/Directions.h"

void WallRun::cleanJunctions(CclsWall wall, const AcDbCurve& center, WallKind kind)
{
    wall.assignSidesByCenterLine(&center);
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
    for (const int index : runBoxes.near(newestBox)) {
        const auto i = static_cast<std::size_t>(index);
        const AcDbCurve* pOutline = runOutlines[i].get();
        // A face that both walls have is left to the earlier one.
        runWalls[i].cutByBoundaries({pNewestOutline}, pOutline);
        newest.cutByBoundaries({pOutline});
    }
    runBoxes.add(newestIndex, newestBox);
}
