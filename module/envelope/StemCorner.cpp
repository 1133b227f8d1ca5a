/*
 * Moves the ends of wall lines at two kinds of junction, a stem that stops on another wall and a
 * corner. The exported functions first bind the two line pairs into a JunctionLines, whose
 * crossing lists decide whether the shape fits, and they return false when it does not. Where
 * lines are to be moved, moveSideEnd does it, given the wall built from the pair that owns the
 * line. classifyCornerOverlap and extendCornerLine both choose through cornerLinesOf, so they
 * settle on the same line while the drawing stays unchanged.
 */
#include "envelope/StemCorner.h"

#include "walls/model/CurveQueries.h"
#include "wrap/geometry/CVykGeo.h"

#include <host/Curves.h>

#include <optional>

namespace {

constexpr double kOvershoot = 5.0;

// Where the straight line along the curve's tangent at that end meets the target, extended.
bool meetAlongTangent(const CVykCurve& curve, CurveEnd end, const CVykCurve& target, AcGePoint3d& point)
{
    const AcGePoint3d from = pointAtEnd(curve, end);
    AcGeVector3d tangent;
    // A derivative of no length gives no direction to follow.
    if (failed(curve.getFirstDerivAtPoint(from, tangent)) || tangent.length() <= kGeoTolerance)
        return false;
    const AcDbLine along(from, from + tangent.normal());
    const AcGePoint3dArray points = crossingsOf(target, along, AcDb::kExtendBoth);
    if (points.isEmpty())
        return false;
    // A curved target can be met more than once: of hits 3 and 40 units from the end, the one at 3
    // is kept.
    point = points[0];
    for (const AcGePoint3d& candidate : points) {
        if (candidate.distanceTo(from) < point.distanceTo(from))
            point = candidate;
    }
    return true;
}

bool moveStemLine(const CVykCurve& line, const CVykCurve& nearLine, const CVykCurve& farLine, const CclsCurve& stem)
{
    const AcGePoint3dArray onNear = crossingsOf(line, nearLine);
    if (onNear.length() != 1)
        return false;
    CurveEnd toMove = CurveEnd::Start;
    // The crossing must be an end of the line, as a line running through the near line has no end
    // to carry on.
    if (CVykGeo::isEqualPoint(onNear[0], startOf(line)))
        toMove = CurveEnd::Start;
    else if (CVykGeo::isEqualPoint(onNear[0], endOf(line)))
        toMove = CurveEnd::End;
    else
        return false;

    CurveEnd nearer = CurveEnd::Start;
    AcGePoint3d point;
    if (!findExtensionPoint(line, farLine, nearer, point))
        return false;
    // The point found may belong to the opposite end. It is then worked out afresh from the end on
    // the near line, or that end would be sent to the wrong place.
    if (nearer != toMove && !meetAlongTangent(line, toMove, farLine, point))
        return false;
    return moveSideEnd(line, stem, point, toMove);
}

// At a corner where one line of each wall crosses one line of the other: the free line that, extended, reaches the
// other wall's crossing line as it is drawn, and that crossing line.
struct CornerLines {
    bool extendsFirst; // the free line is the first wall's
    const CVykCurve* pFree;
    const CVykCurve* pCrossing;
};

std::optional<CornerLines> cornerLinesOf(const JunctionLines& j)
{
    if (!j.isOneCrossingCorner())
        return std::nullopt;
    // The line without crossings is the free one: with xa1 empty, a2 crosses and a1 is free.
    const CVykCurve& crossingA = j.xa1.isEmpty() ? j.a2 : j.a1;
    const CVykCurve& freeA = j.xa1.isEmpty() ? j.a1 : j.a2;
    const CVykCurve& crossingB = j.xb1.isEmpty() ? j.b2 : j.b1;
    const CVykCurve& freeB = j.xb1.isEmpty() ? j.b1 : j.b2;
    // The first wall is tried first, so it wins when both free lines would reach.
    if (!crossingsOf(freeA, crossingB, AcDb::kExtendThis).isEmpty())
        return CornerLines{true, &freeA, &crossingB};
    if (!crossingsOf(freeB, crossingA, AcDb::kExtendThis).isEmpty())
        return CornerLines{false, &freeB, &crossingA};
    return std::nullopt;
}

} // namespace

bool extendStemToFarLine(const LinePair& through, const LinePair& stem)
{
    JunctionLines j;
    if (!j.bind(through, stem))
        return false;
    const bool stemFree = j.xb1.isEmpty() && j.xb2.isEmpty();
    const CVykCurve* pNear = nullptr;
    const CVykCurve* pFar = nullptr;
    if (stemFree && j.xa1.length() > 1) {
        pNear = &j.a1;
        pFar = &j.a2;
    } else if (stemFree && j.xa2.length() > 1) {
        pNear = &j.a2;
        pFar = &j.a1;
    } else {
        return false;
    }
    const CclsCurve stemWall = wallOfPair(stem);
    return moveStemLine(j.b1, *pNear, *pFar, stemWall) && moveStemLine(j.b2, *pNear, *pFar, stemWall);
}

bool classifyCornerOverlap(const LinePair& first, const LinePair& second, bool& bExtendLine1)
{
    JunctionLines j;
    const std::optional<CornerLines> corner = j.bind(first, second) ? cornerLinesOf(j) : std::nullopt;
    if (!corner)
        return false;
    bExtendLine1 = corner->extendsFirst;
    return true;
}

bool extendCornerLine(const LinePair& first, const LinePair& second)
{
    JunctionLines j;
    const std::optional<CornerLines> corner = j.bind(first, second) ? cornerLinesOf(j) : std::nullopt;
    if (!corner)
        return false;
    const CclsCurve wall = wallOfPair(corner->extendsFirst ? first : second);
    AcGePoint3d point;
    CurveEnd end = CurveEnd::End;
    // Without a point to move to, the line stays as it is and the result is still true.
    if (!findOvershootPoint(*corner->pFree, *corner->pCrossing, kOvershoot, point, end))
        return true;
    return moveSideEnd(*corner->pFree, wall, point, end);
}
