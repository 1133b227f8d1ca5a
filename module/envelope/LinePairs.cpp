/*
 * Finds where the side curves of two walls meet, chooses which end of a side to cut or lengthen,
 * and moves that end. JunctionLines is bound first and fills one crossing set per side; such a set
 * and a pick point then go to the trim search, which answers with an end and a point but moves
 * nothing. Curves are changed only through moveSideEnd, which extendPairTo calls for each line it
 * lengthens. The crossing sets are snapshots, so a set taken before a move says nothing about the
 * curves after it.
 */
#include "envelope/LinePairs.h"

#include "base/Tolerance.h"
#include "common/geometry/Directions.h"
#include "common/input/Selecting.h"
#include "walls/model/CurveQueries.h"
#include "wrap/curves/CVykArc.h"
#include "wrap/database/CVykDatabase.h"
#include "wrap/editor/CVykUI.h"
#include "wrap/geometry/CVykGeo.h"

#include <host/Blocks.h>
#include <host/Polylines.h>

#include <cmath>
#include <optional>

namespace {

constexpr const ACHAR* kKeepSidePrompt = L"\n残す側を選択して下さい(ESC=キャンセル)";

// Measured from the start of the curve; the trim search compares the pick and the crossings on
// this one scale, which works for lines and arcs alike.
double distanceAlong(const CVykCurve& curve, const AcGePoint3d& point)
{
    double distance = 0;
    curve.getDistAtPoint(point, distance);
    return distance;
}

AcGePoint3d pointAlong(const CVykCurve& curve, double distance)
{
    AcGePoint3d point;
    curve.getPointAtDist(distance, point);
    return point;
}

bool askKeepSide(const std::vector<CVykCurve>& curves, AcGePoint3d& pick)
{
    for (CVykCurve curve : curves)
        curve.highlight(true);
    VykUiResult result = VykUiResult::Error;
    AcDbObjectId picked;
    AcGePoint3d point;
    while ((result = CVykUI::pickObjectIdWithPoint(kKeepSidePrompt, picked, point)) != VykUiResult::Normal &&
           result != VykUiResult::Cancelled) {
    }
    // Comes before the result is tested, so that cancelling takes the highlight off too.
    for (CVykCurve curve : curves)
        curve.highlight(false);
    if (result != VykUiResult::Normal)
        return false;
    // Written on success only; after ESC the caller's point keeps its old value.
    pick = point;
    return true;
}

} // namespace

void intersectWithPair(const CVykCurve& curve, const AcDbObjectIdArray& ids, AcGePoint3dArray& points)
{
    for (const AcDbObjectId id : ids)
        curve.intersectWithId(id, points, AcDb::kOnBothOperands);
}

void removeOwnEndPoints(const CVykCurve& curve, AcGePoint3dArray& points)
{
    AcGePoint3dArray kept;
    for (const AcGePoint3d& point : points) {
        // A side that merely ends on the other wall touches it there and does not run through. A
        // stem that stops exactly on the near line thus gets an empty set.
        if (!hasEndPointAt(curve, point))
            kept.append(point);
    }
    points = kept;
}

AcGePoint3dArray crossingSetOf(const CVykCurve& curve, const LinePair& other)
{
    AcGePoint3dArray points;
    intersectWithPair(curve, other, points);
    removeOwnEndPoints(curve, points);
    return points;
}

bool askKeepSideOfPair(const CVykCurve& a, const CVykCurve& b, AcGePoint3d& pick)
{
    return askKeepSide({a, b}, pick);
}

bool askKeepSideOfJunction(const CVykCurve& a, const CVykCurve& b, const CVykCurve& c, const CVykCurve& d,
                           AcGePoint3d& pick)
{
    return askKeepSide({a, b, c, d}, pick);
}

bool findTrimPoint(const CVykCurve& curve, const AcGePoint3d& pick, const AcGePoint3dArray& crossings, CurveEnd& end,
                   AcGePoint3d& trimPoint, double offset)
{
    return findTrimPointWithin(curve, pick, crossings, end, trimPoint, offset, g_dTolerance);
}

bool findTrimPointWithin(const CVykCurve& curve, const AcGePoint3d& pick, const AcGePoint3dArray& crossings,
                         CurveEnd& end, AcGePoint3d& trimPoint, double offset, double tolerance)
{
    if (crossings.isEmpty() || crossings.length() > 2)
        return false;
    // The pick need not lie on the curve; its closest point stands for it. Until the checks here
    // have passed, `end` and `trimPoint` stay as the caller left them.
    AcGePoint3d nearest;
    double length = 0;
    if (failed(curve.getClosestPointTo(pick, nearest)) || failed(curve.getLength(length)))
        return false;
    const double atPick = distanceAlong(curve, nearest);

    if (crossings.length() == 1) {
        // The end on the crossing's side of the pick is the one to move: with the pick at 3 and
        // the crossing at 7, End moves to 7. A pick on the crossing itself counts as End. `offset`
        // plays no part with a single crossing.
        end = distanceAlong(curve, crossings[0]) + tolerance >= atPick ? CurveEnd::End : CurveEnd::Start;
        trimPoint = crossings[0];
        return true;
    }
    // Crossings come in the order of the other wall's lines, not in order along this curve, so
    // they are sorted here.
    const double d1 = std::min(distanceAlong(curve, crossings[0]), distanceAlong(curve, crossings[1]));
    const double d2 = std::max(distanceAlong(curve, crossings[0]), distanceAlong(curve, crossings[1]));
    // A pick between the crossings goes by the nearer half of the curve. With length 10, crossings
    // at 4 and 6 and offset 1, picks at 2 or 4.5 keep the start and cut at 5 (6 - 1); picks at 5.5
    // or 8 keep the end and cut at 5 (4 + 1).
    const bool keepStart = isLessOrEqualTol(atPick, d1, tolerance) || (!isGreaterOrEqualTol(atPick, d2, tolerance) &&
                                                                       isLessOrEqualTol(atPick, length / 2, tolerance));
    end = keepStart ? CurveEnd::End : CurveEnd::Start;
    trimPoint = pointAlong(curve, keepStart ? d2 - offset : d1 + offset);
    return true;
}

bool findExtensionPoint(const CVykCurve& curve, const CVykCurve& target, CurveEnd& end, AcGePoint3d& point)
{
    // Both curves count as extended, so the point found may also lie within the curve;
    // extendPairTo tests for that before it moves anything.
    const AcGePoint3dArray points = crossingsOf(curve, target, AcDb::kExtendBoth);
    if (points.isEmpty())
        return false;
    const AcGePoint3d start = startOf(curve), finish = endOf(curve);
    if (points.length() == 1) {
        point = points[0];
        end = isLessOrEqualTol(start.distanceTo(point), finish.distanceTo(point), g_dTolerance) ? CurveEnd::Start
                                                                                                : CurveEnd::End;
        return true;
    }
    std::optional<double> best;
    for (const AcGePoint3d& candidate : points) {
        for (const CurveEnd which : {CurveEnd::Start, CurveEnd::End}) {
            const double distance = (which == CurveEnd::Start ? start : finish).distanceTo(candidate);
            // A later candidate must be nearer by more than the tolerance, so on a tie the earlier
            // point wins, and Start before End.
            if (!best || isLessTol(distance, *best, g_dTolerance)) {
                best = distance;
                point = candidate;
                end = which;
            }
        }
    }
    return true;
}

bool findNearestCurve(const std::vector<CVykCurve>& curves, const AcGePoint3d& point, int& index)
{
    std::optional<double> best;
    for (int i = 0; i < static_cast<int>(curves.size()); ++i) {
        AcGePoint3d nearest = startOf(curves[i]);
        curves[i].getClosestPointTo(point, nearest);
        for (const AcGePoint3d& candidate : {startOf(curves[i]), endOf(curves[i]), nearest}) {
            // On a tie the lower index stays. envelopeTJunction relies on the order of the list:
            // an index below 2 means the first wall.
            if (const double distance = candidate.distanceTo(point);
                !best || isLessTol(distance, *best, g_dTolerance)) {
                best = distance;
                index = i;
            }
        }
    }
    return best.has_value();
}

double arcWallGap(const CVykCurve& a, const CVykCurve& b)
{
    CVykArc arcA, arcB;
    if (failed(arcA.attach(a.id())) || failed(arcB.attach(b.id())))
        return 0;
    // Radii of 500 and 380 about one centre give 120, in either order of the arguments.
    return CVykGeo::isEqualPoint(arcA.center(), arcB.center()) ? std::abs(arcA.radius() - arcB.radius()) : 0;
}

bool moveSideEnd(const CVykCurve& side, const CclsCurve& wall, const AcGePoint3d& point, CurveEnd end)
{
    // The caps must be collected before the move, because they are looked for at the place where
    // the end still is.
    CVykSS caps;
    collectCapCurvesAt(pointAtEnd(side, end), wall, caps);
    if (!moveCurveEnd(side, point, end))
        return false;
    caps.eraseAll();
    return true;
}

bool findOvershootPoint(const CVykCurve& curve, const CVykCurve& target, double distance, AcGePoint3d& point,
                        CurveEnd& end)
{
    // Only the curve is extended; the target counts as drawn. Two meetings, as an arc's full
    // circle can have with a line, are refused as ambiguous.
    const AcGePoint3dArray points = crossingsOf(curve, target, AcDb::kExtendThis);
    if (points.length() != 1)
        return false;
    const AcGePoint3d meeting = points[0];
    const AcGePoint3d start = startOf(curve), finish = endOf(curve);
    end = finish.distanceTo(meeting) < start.distanceTo(meeting) ? CurveEnd::End : CurveEnd::Start;

    if (curve.isExactly<AcDbLine>()) {
        const AcGePoint3d from = pointAtEnd(curve, end);
        AcGeVector3d outward = meeting - from;
        // When the end already lies on the target, the difference is too short to give a
        // direction, so the line's own direction out through that end is used.
        if (outward.length() <= kGeoTolerance)
            outward = end == CurveEnd::End ? finish - start : start - finish;
        point = meeting + outward.normal() * distance;
        return true;
    }
    CVykArc arc;
    if (failed(arc.attach(curve.id())) || arc.radius() <= g_dTolerance)
        return false;
    // An arc grows counter-clockwise at its end and clockwise at its start.
    const double angle = (meeting - arc.center()).convert2d().angle();
    // Distance along the arc becomes an angle by dividing by the radius: 10 on a radius of 100
    // turns 0.1 radians, forwards at the end and backwards at the start.
    const double beyond = angle + (end == CurveEnd::End ? distance : -distance) / arc.radius();
    point = arc.center() + AcGeVector3d(std::cos(beyond), std::sin(beyond), 0) * arc.radius();
    point.z = meeting.z;
    return true;
}

int removeSharedPoints(AcGePoint3dArray& points, const AcGePoint3dArray& other)
{
    AcGePoint3dArray kept;
    for (const AcGePoint3d& point : points) {
        bool shared = false;
        for (const AcGePoint3d& candidate : other)
            shared = shared || CVykGeo::isEqualPoint(point, candidate);
        if (!shared)
            kept.append(point);
    }
    points = kept;
    return points.length();
}

void extendPairTo(const LinePair& movers, const CclsCurve& moversWall, const CVykCurve& target)
{
    for (const CVykCurve& line : liveCurves(movers)) {
        CurveEnd end = CurveEnd::End;
        AcGePoint3d point;
        // Without the second test, a line that already crosses the target would be shortened to
        // the crossing.
        if (findExtensionPoint(line, target, end, point) && !isPointOnCurveById(line, point))
            moveSideEnd(line, moversWall, point, end);
    }
}

bool JunctionLines::bind(const LinePair& firstPair, const LinePair& secondPair)
{
    if (!bindPair(firstPair, a1, a2) || !bindPair(secondPair, b1, b2))
        return false;
    // Both pairs must be stored before the crossings are computed, since each side is intersected
    // with the stored pair of the other wall.
    first = firstPair;
    second = secondPair;
    computeCrossings();
    return true;
}

void JunctionLines::computeCrossings()
{
    xa1 = crossingSetOf(a1, second);
    xa2 = crossingSetOf(a2, second);
    xb1 = crossingSetOf(b1, first);
    xb2 = crossingSetOf(b2, first);
}

void JunctionLines::extendToLinesWithoutCrossings(const CclsCurve& firstWall, const CclsCurve& secondWall)
{
    const auto extendTo = [](AcGePoint3dArray& crossings, const CVykCurve& line, const LinePair& movers,
                             const CclsCurve& moversWall) {
        if (!crossings.isEmpty())
            return;
        extendPairTo(movers, moversWall, line);
        // Only this line's set is read again; the others keep their earlier values. It can remain
        // empty, for instance when the movers meet only the extension of the line.
        crossings = crossingSetOf(line, movers);
    };
    extendTo(xa1, a1, second, secondWall);
    extendTo(xa2, a2, second, secondWall);
    extendTo(xb1, b1, first, firstWall);
    extendTo(xb2, b2, first, firstWall);
}
