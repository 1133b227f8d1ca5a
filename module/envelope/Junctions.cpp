#include "envelope/Junctions.h"

#include "envelope/StemCorner.h"
#include "walls/model/CurveQueries.h"
#include "walls/model/JunctionShape.h"

#include <host/Curves.h>

#include <algorithm>

namespace {

bool isArc(const CVykCurve& curve)
{
    return curve.isExactly<AcDbArc>();
}

// A line of the wall crosses both lines of the other.
bool crossesBothLines(const AcGePoint3dArray& x1, const AcGePoint3dArray& x2)
{
    return x1.length() > 1 || x2.length() > 1;
}

double distanceToNearestEnd(const CVykCurve& side1, const CVykCurve& side2, const AcGePoint3d& point)
{
    return std::min({startOf(side1).distanceTo(point), endOf(side1).distanceTo(point), startOf(side2).distanceTo(point),
                     endOf(side2).distanceTo(point)});
}

} // namespace

bool envelopeTJunction(const LinePair& first, const LinePair& second)
{
    JunctionLines j;
    if (!j.bind(first, second))
        return false;
    const std::optional<AcGePoint3d> centre = junctionCentreOf(first, second);
    if (!centre) {
        shapeJunction(first, std::nullopt, second, std::nullopt);
        return true;
    }

    // Where both walls run through each other, the wall nearest the pick is the stem, and keeps the pick's side.
    if (crossesBothLines(j.xa1, j.xa2) && crossesBothLines(j.xb1, j.xb2)) {
        AcGePoint3d pick;
        if (!askKeepSideOfJunction(j.a1, j.a2, j.b1, j.b2, pick))
            return false;
        int nearest = 0;
        findNearestCurve(j.all(), pick, nearest);
        if (nearest < 2)
            shapeJunction(first, endingAwayFrom(first, *centre, pick), second, std::nullopt);
        else
            shapeJunction(first, std::nullopt, second, endingAwayFrom(second, *centre, pick));
        return true;
    }
    // Otherwise the wall that runs through is the through wall: of two that do not, the one with a side that does, or
    // else the one that ends farther away.
    const int firstThrough = sidesRunningThrough(first, second, *centre);
    const int secondThrough = sidesRunningThrough(second, first, *centre);
    bool firstIsStem = firstThrough < secondThrough;
    if (firstThrough == secondThrough)
        firstIsStem = distanceToNearestEnd(j.a1, j.a2, *centre) <= distanceToNearestEnd(j.b1, j.b2, *centre);
    if (firstThrough == 2 && secondThrough == 2)
        shapeJunction(first, std::nullopt, second, std::nullopt);
    else if (firstIsStem)
        shapeJunction(first, *centre, second, std::nullopt);
    else
        shapeJunction(first, std::nullopt, second, *centre);
    return true;
}

bool envelopeLJunction(const LinePair& first, const LinePair& second)
{
    JunctionLines j;
    if (!j.bind(first, second))
        return false;
    // At a corner where the walls overlap in part, the wall whose crossing line would stick out is asked too.
    bool bExtendLine1 = true;
    const bool corner = j.isOneCrossingCorner() && classifyCornerOverlap(first, second, bExtendLine1);
    const bool askFirst = crossesBothLines(j.xa1, j.xa2) || (corner && !bExtendLine1);
    const bool askSecond = crossesBothLines(j.xb1, j.xb2) || (corner && bExtendLine1);
    AcGePoint3d firstPick, secondPick;
    if (askFirst && !askKeepSideOfPair(j.a1, j.a2, firstPick))
        return false;
    if (askSecond && !askKeepSideOfPair(j.b1, j.b2, secondPick))
        return false;
    const std::optional<AcGePoint3d> centre = junctionCentreOf(first, second);
    if (!centre) {
        shapeJunction(first, std::nullopt, second, std::nullopt);
        return true;
    }
    // A wall that runs on past the corner keeps the side of its pick; any other ends at the corner.
    shapeJunction(first, askFirst ? endingAwayFrom(first, *centre, firstPick) : WallEnding(*centre), second,
                  askSecond ? endingAwayFrom(second, *centre, secondPick) : WallEnding(*centre));
    return true;
}

bool finishEnvelopeCorner(const AcDbObjectIdArray& first, const AcDbObjectIdArray& second)
{
    CVykCurve a1, a2, b1, b2;
    if (!bindPair(first, a1, a2) || !bindPair(second, b1, b2))
        return false;
    if (!isArc(a1) && !isArc(a2) && !isArc(b1) && !isArc(b2))
        return true;

    const auto meetsNothing = [](const CVykCurve& curve, const LinePair& other) {
        AcGePoint3dArray points;
        intersectWithPair(curve, other, points);
        return points.isEmpty();
    };
    const CVykCurve* pFree1 = meetsNothing(a1, second) ? &a1 : meetsNothing(a2, second) ? &a2 : nullptr;
    const CVykCurve* pFree2 = meetsNothing(b1, first) ? &b1 : meetsNothing(b2, first) ? &b2 : nullptr;
    if (!pFree1 && !pFree2)
        return false;
    if (!pFree1 || !pFree2)
        return true;

    CurveEnd end1 = CurveEnd::End, end2 = CurveEnd::End;
    AcGePoint3d point1, point2;
    if (findExtensionPoint(*pFree1, *pFree2, end1, point1) && findExtensionPoint(*pFree2, *pFree1, end2, point2)) {
        moveCurveEnd(*pFree1, point1, end1);
        moveCurveEnd(*pFree2, point2, end2);
    }
    return true;
}
