// What a window of the window envelope takes: the wall lines that cross it or start in it, in groups of one layer,
// linetype and colour, and each group split into the two walls that meet there.
#pragma once

#include "envelope/LinePairs.h"

#include <host/Color.h>

#include <vector>

struct EntityPropertyKey {
    CString layer;
    CString linetype;
    AcCmColor color;

    bool operator==(const EntityPropertyKey& other) const
    {
        return layer == other.layer && linetype == other.linetype && color == other.color;
    }
};

using PropertyGroups = std::vector<AcDbObjectIdArray>;
using WindowOutline = CVykPolyline::PolylinePtr;

// No wall of a plan is thicker than this: the sides of one wall lie within it of each other, and a cap is no longer.
// Two lines further apart are the faces of a room.
constexpr double kMostWallThickness = 600;

// The groups of model space's lines, arcs, polylines and ellipses, in the drawing's order; false without any at all.
bool collectWindowEntities(AcGePoint3d corner, AcGePoint3d opposite, PropertyGroups& groups);
// Whether the curve crosses or touches the window, or starts inside it; then its key.
bool testWindowEntity(const AcDbEntity* pOutline, AcDbObjectId id, EntityPropertyKey& key);
// Closed, counter-clockwise from the lower left corner.
bool makeWindowRectangle(const AcGePoint3d& corner, const AcGePoint3d& opposite, WindowOutline& pOutline);

// Drops the group's cap curves and pairs the four sides that are left; the group keeps what is not a cap.
bool splitIntoWalls(AcDbObjectIdArray& group, LinePair& first, LinePair& second);
// The other members that meet the one at `index`.
bool findCrossingLines(const AcDbObjectIdArray& ids, int index, AcDbObjectIdArray& crossingIds, AcDb::Intersect mode);
bool pairWallLines(const AcDbObjectIdArray& ids, LinePair& first, LinePair& second, AcDb::Intersect mode);
bool isSameIdSet(const AcDbObjectIdArray& ids1, const AcDbObjectIdArray& ids2);
// A short curve that joins the ends of two other members.
bool isCapCurve(AcDbObjectId id, const AcDbObjectIdArray& ids);
// Two sides of one wall never meet, however far they are extended.
bool isWallPair(AcDbObjectId id1, AcDbObjectId id2);
// Both curves on one line or on one circle: two pieces of one side rather than a wall.
bool isOneSideInPieces(const LinePair& pair);
void highlightGroups(const PropertyGroups& groups, bool on);
