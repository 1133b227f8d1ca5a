/*
 * Sorts entities into lines and arcs, has the matching recogniser work out the sides, and keeps
 * the result until it is drawn. Recognising has to come first, and each result can be drawn once,
 * because rebuilding takes it out of the member.
 */
#include "walls/wall/CclsWall.h"

#include "walls/wall/WallGeometry.h"

bool CclsWall::recognise(const AcDbObjectIdArray& ids)
{
    AcDbObjectIdArray lineIds, arcIds;
    for (const AcDbObjectId id : ids) {
        if (Opened<AcDbLine>(id))
            lineIds.append(id);
        else if (Opened<AcDbArc>(id))
            arcIds.append(id);
    }
    memberIds.removeAll();
    m_recognised = arcIds.isEmpty() ? recogniseLines(lineIds) : recogniseArcs(arcIds, lineIds);
    return m_recognised.side1 != nullptr;
}

bool CclsWall::rebuild()
{
    auto [side1, side2, usedIds] = std::exchange(m_recognised, {});
    if (!side1 || !side2)
        return false;
    const AcDbObjectIdArray ids = redrawInPlaceOf(usedIds, wallCurvesOf(std::move(side1), std::move(side2)));
    // The ids come in the order of WallCurve. The test for empty has to precede the indexing.
    return !ids.isEmpty() &&
           setCurves({ids[kFirstSide], ids[kSecondSide]}, {ids[kEndCap], ids[kStartCap]}, /*requireApart=*/true);
}
