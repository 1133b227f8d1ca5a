// CclsCurve::joinAtCorner: at a corner the two inner sides are cut back to where they cross, and the two outer sides
// are extended until they meet.
#include "walls/model/CclsCurve.h"

#include "base/Tolerance.h"
#include "walls/model/CurveQueries.h"
#include "wrap/geometry/CVykGeo.h"

#include <algorithm>
#include <optional>

namespace {

// One of the two walls at a corner, with the outline that it had before any side was moved.
struct Arm {
    CVykCurve first;
    CVykCurve second;
    const AcDbCurve* pOutline = nullptr;

    Arm withSidesSwapped() const { return {second, first, pOutline}; }
};

Arm armOf(const CclsCurve& wall, const AcDbCurve& outline)
{
    Arm arm{{}, {}, &outline};
    wall.getSideCurves(arm.first, arm.second);
    return arm;
}

// Where a side meets the other wall, leaving out its caps.
AcGePoint3dArray sideCrossings(const CVykCurve& side, const CclsCurve& wall, const AcDbCurve& outline)
{
    AcGePoint3dArray points;
    for (const AcGePoint3d& point : crossingsOf(side, outline)) {
        if (bool isSide = false; !wall.isOnOutline(point, isSide) || isSide)
            points.append(point);
    }
    return points;
}

// Whether it is the part before the point, rather than the part after it, that runs into the other wall.
bool isStartPartInside(const CVykCurve& curve, const AcDbCurve& boundary, const AcGePoint3d& point)
{
    if (CVykGeo::isPointInside(&boundary, startOf(curve)))
        return true;
    double pointDist = 0;
    if (CVykGeo::isPointInside(&boundary, endOf(curve)) || hasEndPointAt(curve, point) ||
        failed(curve.getDistAtPoint(point, pointDist)))
        return false;

    const AcGePoint3dArray crossings = crossingsOf(curve, boundary);
    return std::any_of(crossings.begin(), crossings.end(), [&](const AcGePoint3d& crossing) {
        double dist = 0;
        return !CVykGeo::isEqualPoint(crossing, point) && succeeded(curve.getDistAtPoint(crossing, dist)) &&
               dist < pointDist;
    });
}

// A side that ends at the point already is left alone: moving its other end there would leave nothing of it.
void cutBackTo(const CVykCurve& side, const AcGePoint3d& point, const Arm& obstacle)
{
    if (!hasEndPointAt(side, point))
        moveCurveEnd(side, point, isStartPartInside(side, *obstacle.pOutline, point) ? CurveEnd::Start : CurveEnd::End);
}

bool extendToMeet(const CVykCurve& one, const CVykCurve& other)
{
    const AcGePoint3dArray meetings = crossingsOf(one, other, AcDb::kExtendBoth);
    if (meetings.isEmpty())
        return false;
    moveNearerEnd(one, meetings.first());
    moveNearerEnd(other, meetings.first());
    return true;
}

// The first side of `a` crosses a side of `b` at the inner corner, and its second side crosses nothing.
bool joinAtCornerPoint(const Arm& a, Arm b, const AcGePoint3d& innerCorner)
{
    if (!isPointOnCurveById(b.first, innerCorner))
        b = b.withSidesSwapped();
    if (!isPointOnCurveById(b.first, innerCorner))
        return false;

    cutBackTo(b.first, innerCorner, a);
    if (crossingsOf(a.second, b.second, AcDb::kExtendBoth).length() != 1)
        return false;
    cutBackTo(a.first, innerCorner, b);
    return extendToMeet(a.second, b.second);
}

// The points of a side that another side would reach if it were extended.
AcGePoint3dArray reachedBy(const CVykCurve& extended, const CVykCurve& side)
{
    return crossingsOf(side, extended, AcDb::kExtendArg);
}

bool isReached(const CVykCurve& side, const Arm& by)
{
    return !reachedBy(by.first, side).isEmpty() || !reachedBy(by.second, side).isEmpty();
}

// Where a side is to be extended to.
struct Corner {
    AcGePoint3d point;
    bool onFirstSide; // of the wall that is reached
    CurveEnd end;     // of the side that is extended
};

// The shortest extension; of equal ones the first.
Corner nearestCorner(const CVykCurve& extended, const AcGePoint3dArray& onFirst, const AcGePoint3dArray& onSecond)
{
    std::optional<Corner> best;
    double bestDistance = 0;
    for (const CurveEnd end : {CurveEnd::Start, CurveEnd::End}) {
        const AcGePoint3d from = end == CurveEnd::Start ? startOf(extended) : endOf(extended);
        for (const bool first : {true, false}) {
            for (const AcGePoint3d& point : first ? onFirst : onSecond) {
                if (!best || isLessTol(from.distanceTo(point), bestDistance, g_dTolerance)) {
                    best = {point, first, end};
                    bestDistance = from.distanceTo(point);
                }
            }
        }
    }
    return best.value();
}

std::optional<Corner> findCorner(const CVykCurve& extended, const Arm& reached)
{
    const AcGePoint3dArray onFirst = reachedBy(extended, reached.first);
    const AcGePoint3dArray onSecond = reachedBy(extended, reached.second);
    if (onFirst.isEmpty() && onSecond.isEmpty())
        return std::nullopt;
    if (!onFirst.isEmpty() && !onSecond.isEmpty())
        return nearestCorner(extended, onFirst, onSecond);
    const AcGePoint3d point = (onFirst.isEmpty() ? onSecond : onFirst).first();
    return Corner{point, !onFirst.isEmpty(), nearerEnd(extended, point)};
}

// Extends `b` to `a`, provided that this reaches both sides of `a`.
bool extendArmTo(const Arm& b, const Arm& a)
{
    if (!isReached(a.first, b) || !isReached(a.second, b))
        return false;
    for (const Arm& extended : {b, b.withSidesSwapped()}) {
        if (const auto corner = findCorner(extended.first, a)) {
            const Arm reached = corner->onFirstSide ? a : a.withSidesSwapped();
            cutBackTo(reached.first, corner->point, b);
            extendToMeet(reached.second, extended.second);
            moveCurveEnd(extended.first, corner->point, corner->end);
            break;
        }
    }
    return true;
}

// No side of one wall crosses a side of the other.
bool joinByExtension(const Arm& a, const Arm& b)
{
    return (isReached(a.first, b) || isReached(a.second, b)) && (extendArmTo(b, a) || extendArmTo(a, b));
}

// An end curve has no place when it is in or against the other wall, inside its own, or left behind outside it.
bool isNeedless(const CVykCurve& end, const AcDbCurve& own, const AcDbCurve& other)
{
    const auto touches = [&end](const AcDbCurve& outline) {
        return CVykGeo::isPointInside(&outline, startOf(end)) || CVykGeo::isPointInside(&outline, endOf(end));
    };
    const AcGePoint3d middle = middleOf(end);
    return !crossingsOf(end, other).isEmpty() || touches(other) || isStrictlyInside(own, middle) ||
           !(touches(own) || CVykGeo::isPointInside(&own, middle));
}

void eraseNeedlessEnds(const CclsCurve& wall, const AcDbCurve& own, const AcDbCurve& other)
{
    for (CVykCurve& end : liveCurves(wall.getEndIds())) {
        if (isNeedless(end, own, other))
            end.erase();
    }
}

bool clearCorner(const CclsCurve& a, const CclsCurve& b)
{
    const CclsCurve::OutlinePtr pOutlineA = a.createOutline();
    const CclsCurve::OutlinePtr pOutlineB = b.createOutline();
    if (!pOutlineA || !pOutlineB)
        return false;
    eraseNeedlessEnds(a, *pOutlineA, *pOutlineB);
    eraseNeedlessEnds(b, *pOutlineB, *pOutlineA);
    return true;
}

} // namespace

bool CclsCurve::joinAtCorner(CclsCurve& other, Pieces& piecesOfThis, Pieces& piecesOfOther)
{
    const OutlinePtr pOutline = createOutline();
    const OutlinePtr pOtherOutline = other.createOutline();
    if (!pOutline || !pOtherOutline || crossingsOf(*pOutline, *pOtherOutline).isEmpty())
        return false;

    const Arm a = armOf(*this, *pOutline);
    const Arm b = armOf(other, *pOtherOutline);
    const AcGePoint3dArray onFirst = sideCrossings(a.first, other, *pOtherOutline);
    const AcGePoint3dArray onSecond = sideCrossings(a.second, other, *pOtherOutline);
    const int fewer = std::min(onFirst.length(), onSecond.length());
    const int more = std::max(onFirst.length(), onSecond.length());

    if (fewer == 1) // a T, or a corner that is joined already
        return false;
    if (more >= 2)
        return cutAtJunction(other, piecesOfThis, piecesOfOther);

    const bool joined = more == 0            ? joinByExtension(a, b)
                        : onSecond.isEmpty() ? joinAtCornerPoint(a, b, onFirst.first())
                                             : joinAtCornerPoint(a.withSidesSwapped(), b, onSecond.first());
    return joined && clearCorner(*this, other);
}
