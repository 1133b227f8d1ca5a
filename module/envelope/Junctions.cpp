#include "envelope/Junctions.h"

#include "envelope/StemCorner.h"

#include <host/Curves.h>

namespace {

struct Trim {
    bool wanted = false;
    CurveEnd end = CurveEnd::End;
    AcGePoint3d point;
};

Trim trimOf(const CVykCurve& line, const AcGePoint3d& pick, const AcGePoint3dArray& crossings, double offset)
{
    Trim trim;
    trim.wanted = findTrimPoint(line, pick, crossings, trim.end, trim.point, offset);
    return trim;
}

// Erases the caps at the end that the first trimmed line loses, then moves both lines.
void applyTrims(const CVykCurve& line1, const Trim& trim1, const CVykCurve& line2, const Trim& trim2,
                const CclsCurve& wall)
{
    if (trim1.wanted || trim2.wanted) {
        eraseCapCurvesAt(trim1.wanted ? pointAtEnd(line1, trim1.end) : pointAtEnd(line2, trim2.end), wall);
    }
    if (trim1.wanted)
        moveCurveEnd(line1, trim1.point, trim1.end);
    if (trim2.wanted)
        moveCurveEnd(line2, trim2.point, trim2.end);
}

void trimPairAt(const CVykCurve& line1, const AcGePoint3dArray& crossings1, const CVykCurve& line2,
                const AcGePoint3dArray& crossings2, const AcGePoint3d& pick, double offset, const CclsCurve& wall)
{
    applyTrims(line1, trimOf(line1, pick, crossings1, offset), line2, trimOf(line2, pick, crossings2, offset), wall);
}

bool isArc(const CVykCurve& curve)
{
    return curve.isExactly<AcDbArc>();
}

// The first of the four stem cases that holds. A stem that crosses the near line already is left to the cut.
bool extendAnyStem(const JunctionLines& j)
{
    const bool firstFree = j.xa1.isEmpty() && j.xa2.isEmpty();
    const bool secondFree = j.xb1.isEmpty() && j.xb2.isEmpty();
    if ((j.xa1.length() > 1 || j.xa2.length() > 1) && secondFree)
        return extendStemToFarLine(j.first, j.second);
    if ((j.xb1.length() > 1 || j.xb2.length() > 1) && firstFree)
        return extendStemToFarLine(j.second, j.first);
    return false;
}

bool runsThrough(const AcGePoint3dArray& x1, const AcGePoint3dArray& x2)
{
    return x1.length() > 1 || x2.length() > 1;
}

} // namespace

bool envelopeTJunction(const LinePair& first, const LinePair& second)
{
    JunctionLines j;
    if (!j.bind(first, second))
        return false;
    if (j.isOneCrossingCorner() && extendCornerLine(first, second))
        j.computeCrossings();

    if (!runsThrough(j.xa1, j.xa2) || !runsThrough(j.xb1, j.xb2)) {
        extendAnyStem(j);
        return true;
    }

    AcGePoint3d pick;
    if (!askKeepSideOfJunction(j.a1, j.a2, j.b1, j.b2, pick))
        return false;
    const CclsCurve firstWall = wallOfPair(first), secondWall = wallOfPair(second);
    if (j.anyEmpty())
        j.extendToLinesWithoutCrossings(firstWall, secondWall);

    int nearest = 0;
    if (!findNearestCurve(j.all(), pick, nearest))
        return true;
    if (nearest < 2) {
        const double offset = isArc(j.b1) || isArc(j.b2) ? arcWallGap(j.b1, j.b2) / 2 : 0;
        trimPairAt(j.a1, j.xa1, j.a2, j.xa2, pick, offset, firstWall);
    } else {
        const double offset = isArc(j.a1) || isArc(j.a2) ? arcWallGap(j.a1, j.a2) / 2 : 0;
        trimPairAt(j.b1, j.xb1, j.b2, j.xb2, pick, offset, secondWall);
    }
    return true;
}

bool envelopeLJunction(const LinePair& first, const LinePair& second)
{
    JunctionLines j;
    if (!j.bind(first, second))
        return false;

    bool bExtendLine1 = true;
    const bool corner = j.isOneCrossingCorner() && classifyCornerOverlap(first, second, bExtendLine1);
    const bool askFirst = runsThrough(j.xa1, j.xa2) || (corner && !bExtendLine1);
    const bool askSecond = runsThrough(j.xb1, j.xb2) || (corner && bExtendLine1);
    AcGePoint3d firstPick, secondPick;
    if (askFirst && !askKeepSideOfPair(j.a1, j.a2, firstPick))
        return false;
    if (askSecond && !askKeepSideOfPair(j.b1, j.b2, secondPick))
        return false;

    if (corner && extendCornerLine(first, second))
        j.computeCrossings();
    if (extendAnyStem(j))
        j.computeCrossings();
    if (!askFirst && !askSecond && !j.anyEmpty())
        return true;

    const CclsCurve firstWall = wallOfPair(first), secondWall = wallOfPair(second);
    if (j.anyEmpty())
        j.extendToLinesWithoutCrossings(firstWall, secondWall);
    if (askFirst)
        trimPairAt(j.a1, j.xa1, j.a2, j.xa2, firstPick, 0, firstWall);
    if (askSecond)
        trimPairAt(j.b1, j.xb1, j.b2, j.xb2, secondPick, 0, secondWall);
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
