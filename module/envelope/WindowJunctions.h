// A window over a plan holds many junctions in one group of lines: the group is paired into walls, and each two walls
// that meet make a junction of their own, cleaned one after the other.
#pragma once

#include "envelope/LinePairs.h"

#include <host/Curves.h>

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// Two walls that meet, and where: the middle of the meetings of their sides.
struct GroupJunction {
    LinePair first, second;
    AcGePoint3d centre;
};

// The walls of the group: each side with the nearest curve that runs beside it, one beside the other's middle, when
// each is the other's nearest. A side that a junction has cut keeps the piece that runs beside the other side.
std::vector<LinePair> pairIntoWalls(const AcDbObjectIdArray& members);
// The walls whose outlines meet, in the order of the walls.
std::vector<GroupJunction> junctionsOf(const std::vector<LinePair>& walls);
// The walls' sides as they were at first, so that each can be found again after a junction has cut it in pieces.
class SidesAsDrawn {
public:
    // The pieces are new: none of the lines that were there at first, such as a cap along a side, is taken for one.
    SidesAsDrawn(const std::vector<LinePair>& walls, const AcDbObjectIdArray& thereAtFirst);

    // The wall's sides as they are now: a side cut before is its piece nearest the point. Empty when a side is gone.
    LinePair now(const LinePair& wall, const AcGePoint3d& near) const;

private:
    AcDbObjectId pieceNear(AcDbObjectId side, const AcGePoint3d& near) const;

    std::unordered_map<AcDbObjectId, std::unique_ptr<AcDbCurve>> m_sides;
    std::unordered_set<AcDbObjectId> m_thereAtFirst;
};
