// The small operations that every junction of two walls is made of. A line pair is the two side curves of one wall,
// lines, arcs or lightweight polylines; the crossing set of a side is where it meets the other pair, without its own
// ends. Nothing here tells the user anything, and a failing operation changes nothing.
#pragma once

#include "common/geometry/CurveEnds.h"
#include "walls/model/SidePairs.h"
#include "wrap/curves/CVykCurve.h"
#include "wrap/editor/CVykSS.h"

#include <vector>

// Appends the points where the curve meets each curve of the list as drawn, in list order.
void intersectWithPair(const CVykCurve& curve, const AcDbObjectIdArray& ids, AcGePoint3dArray& points);
void removeOwnEndPoints(const CVykCurve& curve, AcGePoint3dArray& points);
// Both of the above.
AcGePoint3dArray crossingSetOf(const CVykCurve& curve, const LinePair& other);

// Highlights the curves and asks until something is picked: false on ESC. Only the pick point is used.
bool askKeepSideOfPair(const CVykCurve& a, const CVykCurve& b, AcGePoint3d& pick);
bool askKeepSideOfJunction(const CVykCurve& a, const CVykCurve& b, const CVykCurve& c, const CVykCurve& d,
                           AcGePoint3d& pick);

// Where to cut the curve so that it keeps the part on the side of the pick up to the far crossing; `offset` pulls two
// crossings back towards the pick. False for no crossing, or more than two.
bool findTrimPoint(const CVykCurve& curve, const AcGePoint3d& pick, const AcGePoint3dArray& crossings, CurveEnd& end,
                   AcGePoint3d& trimPoint, double offset = 0);
// The same with a tolerance of the caller's choice for the comparisons of distances along the curve.
bool findTrimPointWithin(const CVykCurve& curve, const AcGePoint3d& pick, const AcGePoint3dArray& crossings,
                         CurveEnd& end, AcGePoint3d& trimPoint, double offset, double tolerance);
// Where the curve and the target meet when both are extended, and the end of the curve nearer to it.
bool findExtensionPoint(const CVykCurve& curve, const CVykCurve& target, CurveEnd& end, AcGePoint3d& point);
// The curve whose ends or body lie nearest; false only for no curves.
bool findNearestCurve(const std::vector<CVykCurve>& curves, const AcGePoint3d& point, int& index);
// The radial width of a wall of two concentric arcs; 0 for anything else.
double arcWallGap(const CVykCurve& a, const CVykCurve& b);

// Moves that end of the side to the point, and only then erases the wall's cap curves that closed it.
bool moveSideEnd(const CVykCurve& side, const CclsCurve& wall, const AcGePoint3d& point, CurveEnd end);
// A point `distance` beyond the place where the curve, extended, meets the target, in the direction of the extension.
bool findOvershootPoint(const CVykCurve& curve, const CVykCurve& target, double distance, AcGePoint3d& point,
                        CurveEnd& end);
// Removes the points that the second list has too, and gives how many are left.
int removeSharedPoints(AcGePoint3dArray& points, const AcGePoint3dArray& other);

// ---- Shared by the junctions

// The four sides of two walls and their crossing sets.
struct JunctionLines {
    LinePair first, second;
    CVykCurve a1, a2, b1, b2;
    AcGePoint3dArray xa1, xa2, xb1, xb2;

    // False unless each pair is two live curves.
    bool bind(const LinePair& firstPair, const LinePair& secondPair);
    void computeCrossings();
    std::vector<CVykCurve> all() const { return {a1, a2, b1, b2}; }
    bool anyEmpty() const { return xa1.isEmpty() || xa2.isEmpty() || xb1.isEmpty() || xb2.isEmpty(); }
    // One line of each wall crosses one line of the other.
    bool isOneCrossingCorner() const { return xa1.length() + xa2.length() == 1 && xb1.length() + xb2.length() == 1; }
    // For each line without crossings, in order, the other wall's lines are extended to it.
    void extendToLinesWithoutCrossings(const CclsCurve& firstWall, const CclsCurve& secondWall);
};

// Each line of `movers` that meets `target` when both are extended is lengthened to it, and its wall loses the caps at
// the end that moves. A line on which the point lies already is left alone.
void extendPairTo(const LinePair& movers, const CclsCurve& moversWall, const CVykCurve& target);
