#include "walls/wall/WallRun.h"

#include "common/geometry/Directions.h"

namespace {

bool mayMeet(const AcDbCurve& one, const AcDbCurve& other)
{
    AcDbExtents oneExtents, otherExtents;
    one.getGeomExtents(oneExtents);
    other.getGeomExtents(otherExtents);
    return extentsOverlap(oneExtents, otherExtents, /*touching=*/true);
}

} // namespace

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

// The earlier walls have been cut by each other already.
void WallRun::cutNewestAgainstTheRest()
{
    CclsWall& newest = runWalls.back();
    const AcDbCurve* pNewestOutline = runOutlines.emplace_back(newest.createOutline()).get();
    for (std::size_t i = 0; pNewestOutline && i + 1 < runWalls.size(); ++i) {
        const AcDbCurve* pOutline = runOutlines[i].get();
        if (!pOutline || !mayMeet(*pOutline, *pNewestOutline))
            continue;
        // A face that both walls have is left to the earlier one.
        runWalls[i].cutByBoundaries({pNewestOutline}, pOutline);
        newest.cutByBoundaries({pOutline});
    }
}
