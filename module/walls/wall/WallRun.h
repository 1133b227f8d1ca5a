// The walls that one run of the wall command has drawn, whose junctions are cleaned as each new one comes.
#pragma once

#include "common/geometry/BoxGrid.h"
#include "walls/wall/CclsWall.h"
#include "walls/wall/WallSettings.h"

class WallRun {
public:
    // Takes in a new wall. A continuous run is mitred at its corners; in any other, walls lose what they have inside
    // each other.
    void cleanJunctions(CclsWall wall, const AcDbCurve& center, WallKind kind);

private:
    void joinNewestAtCorners();
    void cutNewestAgainstTheRest();

    std::vector<CclsWall> runWalls;
    // Of each wall as it was built; null where there is none. A continuous run needs none.
    std::vector<CclsCurve::OutlinePtr> runOutlines;
    // The boxes of the outlines, by their place in runOutlines.
    BoxGrid runBoxes;
};
