// The walls that one run of the wall command has drawn, whose junctions are cleaned as each new one comes.
#pragma once

#include "common/geometry/BoxGrid.h"
#include "walls/model/Replacing.h"
#include "walls/model/SidePairs.h"
#include "walls/model/WallShape.h"
#include "walls/wall/CclsWall.h"
#include "walls/wall/WallSettings.h"

#include <array>
#include <optional>

class WallRun {
public:
    // Takes in a new wall. A continuous run is mitred at its corners. In any other, walls lose what they have inside
    // each other, and two walls that both end at one place are then closed there into a corner.
    void cleanJunctions(CclsWall wall, const AcDbCurve& center, WallKind kind);

private:
    // A wall of the run as it was built: its sides, in no drawing, by which its pieces are known once it has been cut,
    // and its caps. Its shape's caps start as those, and a closed corner moves one to the ends of the sides there.
    struct Built {
        CurvePtr pSide1, pSide2;
        WallCap startCap, endCap;
        WallCap shapeStart, shapeEnd;
        AcDbExtents outlineBox;

        static std::optional<Built> of(const CclsCurve& wall);
        // Whether the one cap that has a stretch in the outline is the start cap; none when both have, or neither.
        std::optional<bool> onlyCapIn(const AcDbCurve& outline, const AcDbExtents& box) const;
        // Of each side, what is left of it nearest the point.
        LinePair sidesNear(const CclsCurve& wall, const AcGePoint3d& point) const;
        void closedAt(bool atStart, const LinePair& sides, const AcGePoint3d& place);
        CclsCurve::OutlinePtr outline() const;
    };

    void joinNewestAtCorners();
    void cutNewestAgainstTheRest();
    bool closeCornerWithNewest(std::size_t earlierIndex);
    void takeOutlineOfShape(std::size_t wall);
    // The outline of a wall of the run other than those two holds the point.
    bool isCoveredByAnother(const AcGePoint3d& place, const std::array<std::size_t, 2>& walls) const;

    std::vector<CclsWall> runWalls;
    // Of each wall as it was built, or as closed corners left it; null where there is none. A continuous run needs
    // none.
    std::vector<CclsCurve::OutlinePtr> runOutlines;
    // By their place in runWalls; nothing where the sides could not be told.
    std::vector<std::optional<Built>> runBuilt;
    // The boxes of the outlines, by their place in runOutlines.
    BoxGrid runBoxes;
};
