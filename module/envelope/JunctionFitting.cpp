#include "envelope/JunctionFitting.h"

#include "base/Tolerance.h"
#include "common/geometry/PointLists.h"
#include "common/geometry/Shapes.h"
#include "envelope/StemCorner.h"
#include "walls/model/CurveQueries.h"
#include "wrap/curves/CVykPolyline.h"
#include "wrap/geometry/CVykGeo.h"

#include <host/Curves.h>
#include <host/Polylines.h>

#include <algorithm>
#include <optional>

namespace {

constexpr double kCheckStep = 10.0;

struct LineTrim {
    bool wanted = false;
    bool pulledBack = false;
    CurveEnd end = CurveEnd::End;
    AcGePoint3d point;
};

// The trim of one line of the wall that is fitted, against a straight or a curved cutter.
LineTrim trimAgainst(const CVykCurve& line, const AcGePoint3d& reference, const AcGePoint3dArray& crossings,
                     const CVykCurve& cutter1, const CVykCurve& cutter2, std::optional<double> halfThickness)
{
    LineTrim trim;
    if (halfThickness && !isCutOutsideArc(line, reference, crossings, cutter1, cutter2)) {
        trim.wanted = findTrimPoint(line, reference, crossings, trim.end, trim.point, *halfThickness);
        // With one crossing the point is the crossing itself, and nothing was pulled back.
        trim.pulledBack = trim.wanted && crossings.length() == 2;
    } else {
        trim.wanted = findTrimPoint(line, reference, crossings, trim.end, trim.point);
    }
    return trim;
}

void moveTrimmed(const CVykCurve& line, const LineTrim& trim, const LinePair& other)
{
    if (!trim.wanted)
        return;
    const AcGePoint3d old = pointAtEnd(line, trim.end);
    if (!CVykGeo::isEqualPoint(old, trim.point))
        moveCurveEnd(line, trim.point, trim.end);
    AcGePoint3dArray meetings;
    intersectWithPair(line, other, meetings);
    if (meetings.length() < 2 && !trim.pulledBack)
        moveCurveEnd(line, old, trim.end);
}

void eraseCapsAtFirstTrim(const CVykCurve& line1, const LineTrim& trim1, const CVykCurve& line2, const LineTrim& trim2,
                          const CclsCurve& wall)
{
    if (trim1.wanted)
        eraseCapCurvesAt(pointAtEnd(line1, trim1.end), wall);
    else if (trim2.wanted)
        eraseCapCurvesAt(pointAtEnd(line2, trim2.end), wall);
}

} // namespace

bool getEndsInside(AcDbObjectId curveId, const AcDbEntity* pOutline, bool& startInside, bool& endInside)
{
    CVykCurve curve;
    AcGePoint3d start, end;
    if (failed(curve.attach(curveId)) || failed(curve.getStartPoint(start)) || failed(curve.getEndPoint(end)))
        return false;
    const AcDbCurve* pBoundary = AcDbCurve::cast(pOutline);
    startInside = CVykGeo::isPointInside(pBoundary, start);
    endInside = CVykGeo::isPointInside(pBoundary, end);
    return true;
}

bool fitWallEnd(const LinePair& wall, const LinePair& other, const AcDbEntity* pOutline, bool& fitted)
{
    CVykCurve c1, c2;
    if (other.length() != 2 || !bindPair(wall, c1, c2))
        return false;
    const bool opposite = CVykGeo::segmentsIntersect(middleOf(c1), middleOf(c2), startOf(c1), startOf(c2));
    bool s1 = false, e1 = false, s2 = false, e2 = false;
    if (!getEndsInside(c1.id(), pOutline, s1, e1) || !getEndsInside(c2.id(), pOutline, s2, e2))
        return false;
    const bool startCase = s1 && (opposite ? e2 : s2);
    const bool endCase = e1 && (opposite ? s2 : e2);
    if (!startCase && !endCase)
        return false;
    if (startCase && fitWallToJunction(wall, other, endOf(c1)))
        fitted = true;
    if (endCase && fitWallToJunction(wall, other, startOf(c1)))
        fitted = true;
    return true;
}

bool fitWallToJunction(const LinePair& first, const LinePair& second, const AcGePoint3d& reference)
{
    JunctionLines j;
    if (!j.bind(first, second))
        return false;
    if (j.xa1.isEmpty() && j.xa2.isEmpty() && j.xb1.isEmpty() && j.xb2.isEmpty())
        return false;
    if (j.isOneCrossingCorner() && extendCornerLine(first, second))
        j.computeCrossings();
    const CclsCurve firstWall = wallOfPair(first), secondWall = wallOfPair(second);
    if (j.anyEmpty())
        j.extendToLinesWithoutCrossings(firstWall, secondWall);

    int nearest = 0;
    if (!findNearestCurve(j.all(), reference, nearest))
        return true;
    const bool trimFirst = nearest < 2;
    const CVykCurve& line1 = trimFirst ? j.a1 : j.b1;
    const CVykCurve& line2 = trimFirst ? j.a2 : j.b2;
    const AcGePoint3dArray& crossings1 = trimFirst ? j.xa1 : j.xb1;
    const AcGePoint3dArray& crossings2 = trimFirst ? j.xa2 : j.xb2;
    const CVykCurve& cutter1 = trimFirst ? j.b1 : j.a1;
    const CVykCurve& cutter2 = trimFirst ? j.b2 : j.a2;
    const LinePair& cutter = trimFirst ? second : first;

    std::optional<double> halfThickness;
    if (isArcLike(cutter1) && isArcLike(cutter2)) {
        halfThickness = arcWallGap(cutter1, cutter2) / 2;
        if (isZeroTol(*halfThickness, kGeoTolerance))
            halfThickness = arcGapByRays(cutter1, cutter2) / 2;
    }
    const LineTrim trim1 = trimAgainst(line1, reference, crossings1, cutter1, cutter2, halfThickness);
    const LineTrim trim2 = trimAgainst(line2, reference, crossings2, cutter1, cutter2, halfThickness);
    eraseCapsAtFirstTrim(line1, trim1, line2, trim2, trimFirst ? firstWall : secondWall);
    moveTrimmed(line1, trim1, cutter);
    moveTrimmed(line2, trim2, cutter);
    return true;
}

bool trimToCrossings(const LinePair& first, const LinePair& second)
{
    CVykCurve a1, a2, b1, b2;
    if (!bindPair(first, a1, a2) || !bindPair(second, b1, b2))
        return false;
    const auto crossings = [](const CVykCurve& line, const LinePair& other) {
        AcGePoint3dArray points;
        intersectWithPair(line, other, points);
        removeDuplicatePoints(points);
        return points;
    };
    AcGePoint3dArray p1a = crossings(a1, second), p1b = crossings(a2, second);
    AcGePoint3dArray p2a = crossings(b1, first), p2b = crossings(b2, first);
    if (p1a.length() + p1b.length() == 1 && p2a.length() + p2b.length() == 1 && extendCornerLine(first, second)) {
        p1a = crossings(a1, second), p1b = crossings(a2, second);
        p2a = crossings(b1, first), p2b = crossings(b2, first);
    }
    if (p1a.length() < 2 || p1b.length() < 2 || p2a.length() < 2 || p2b.length() < 2)
        return true;
    const std::pair<const CVykCurve*, AcGePoint3dArray*> lines[] = {{&a1, &p1a}, {&a2, &p1b}, {&b1, &p2a}, {&b2, &p2b}};
    for (const auto& [pLine, pPoints] : lines) {
        pLine->sortPointsByDistance(*pPoints, /*increasing=*/true);
        moveCurveEnd(*pLine, pPoints->first(), CurveEnd::Start);
        moveCurveEnd(*pLine, pPoints->last(), CurveEnd::End);
    }
    return true;
}

bool isCutOutsideArc(const CVykCurve& line, const AcGePoint3d& reference, const AcGePoint3dArray& crossings,
                     const CVykCurve& arc1, const CVykCurve& arc2)
{
    CurveEnd lost = CurveEnd::End;
    AcGePoint3d trimPoint;
    if (!findTrimPointWithin(line, reference, crossings, lost, trimPoint, 0, kGeoTolerance))
        return false;
    if (isOnArcCircle(arc1, trimPoint))
        return isBeyondArcCircle(line, trimPoint, lost, arc1);
    if (isOnArcCircle(arc2, trimPoint))
        return isBeyondArcCircle(line, trimPoint, lost, arc2);
    return false;
}

bool isOnArcCircle(const CVykCurve& curve, const AcGePoint3d& point)
{
    const std::unique_ptr<AcDbArc> pArc = looseArcOf(curve);
    return pArc && isEqualTol(point.distanceTo(pArc->center()), pArc->radius(), kGeoTolerance);
}

bool isBeyondArcCircle(const CVykCurve& line, const AcGePoint3d& trimPoint, CurveEnd lost, const CVykCurve& arc)
{
    AcGeVector3d tangent;
    if (failed(line.getFirstDerivAtPoint(trimPoint, tangent)) || tangent.length() <= kGeoTolerance)
        return false;
    // On the part that the trim would cut away.
    const AcGePoint3d check = trimPoint + tangent.normal() * (lost == CurveEnd::Start ? -kCheckStep : kCheckStep);
    const std::unique_ptr<AcDbArc> pArc = looseArcOf(arc);
    return pArc && isGreaterOrEqualTol(check.distanceTo(pArc->center()), pArc->radius(), -kGeoTolerance);
}

double arcGapByRays(const CVykCurve& arc1, const CVykCurve& arc2)
{
    const std::unique_ptr<AcDbArc> pArc1 = looseArcOf(arc1), pArc2 = looseArcOf(arc2);
    if (!pArc1 || !pArc2)
        return 0;
    double best = -1;
    const auto measureFrom = [&best](const AcDbArc& from, const AcDbArc& to) {
        AcGePoint3d start, end, middle;
        double endParam = 0, length = 0;
        from.getStartPoint(start);
        from.getEndPoint(end);
        from.getEndParam(endParam);
        from.getDistAtParam(endParam, length);
        from.getPointAtDist(length / 2, middle);
        for (const AcGePoint3d& aim : {start, end, middle}) {
            const AcDbRay ray(from.center(), (aim - from.center()).normal());
            for (const AcGePoint3d& hit : crossingsOf(ray, to)) {
                const double distance = aim.distanceTo(hit);
                if (best < -kGeoTolerance || isLessTol(distance, best, kGeoTolerance))
                    best = distance;
            }
        }
    };
    measureFrom(*pArc1, *pArc2);
    measureFrom(*pArc2, *pArc1);
    return best < -kGeoTolerance ? 0 : best;
}

bool isArcLike(const CVykCurve& curve)
{
    if (curve.isExactly<AcDbArc>())
        return true;
    CVykPolyline polyline;
    AcGePoint3dArray points;
    AcGeDoubleArray bulges;
    return curve.isExactly<AcDbPolyline>() && succeeded(polyline.attach(curve.id())) && polyline.hasBulges() &&
           succeeded(polyline.getVerticesAndBulges(points, bulges)) && bulges.length() == 2 &&
           !isZeroTol(bulges[0], kGeoTolerance);
}

bool isAllArcs(AcDbObjectIdArray ids)
{
    return std::all_of(ids.begin(), ids.end(), [](AcDbObjectId id) {
        CVykCurve curve;
        return succeeded(curve.attach(id)) && isArcLike(curve);
    });
}

std::unique_ptr<AcDbArc> looseArcOf(const CVykCurve& curve)
{
    if (const Opened<AcDbArc> pArc(curve.id()); pArc)
        return std::make_unique<AcDbArc>(pArc->center(), pArc->radius(), pArc->startAngle(), pArc->endAngle());
    CVykPolyline polyline;
    AcGePoint3dArray points;
    AcGeDoubleArray bulges;
    if (!isArcLike(curve) || failed(polyline.attach(curve.id())) ||
        failed(polyline.getVerticesAndBulges(points, bulges)))
        return nullptr;
    return makeArcFromBulge(points[0], points[1], bulges[0]);
}

bool makeArcFromPolyline(const CVykCurve& curve, AcDbObjectId& arcId)
{
    if (!curve.isExactly<AcDbPolyline>())
        return false;
    std::unique_ptr<AcDbArc> pArc = looseArcOf(curve);
    return pArc && succeeded(CVykEntity().appendEntity(std::move(pArc), arcId));
}

bool extendArcWallLines(const LinePair& first, const LinePair& second)
{
    for (const AcDbObjectId id : first)
        extendToOtherWall(id, second);
    for (const AcDbObjectId id : second)
        extendToOtherWall(id, first);
    return true;
}

bool extendToOtherWall(AcDbObjectId lineId, const LinePair& other)
{
    CVykCurve line, touched, target;
    if (other.length() != 2 || failed(line.attach(lineId)))
        return false;
    AcGePoint3dArray x0, x1;
    line.intersectWithId(other[0], x0, AcDb::kOnBothOperands);
    line.intersectWithId(other[1], x1, AcDb::kOnBothOperands);
    const bool touchesFirst = x0.length() == 1 && x1.isEmpty();
    if (!touchesFirst && !(x0.isEmpty() && x1.length() == 1))
        return true;
    const AcGePoint3d point = touchesFirst ? x0[0] : x1[0];
    if (failed(touched.attach(touchesFirst ? other[0] : other[1])))
        return false;
    if (!hasEndPointAt(touched, point))
        return true;
    if (failed(target.attach(touchesFirst ? other[1] : other[0])))
        return false;
    CurveEnd end = CurveEnd::End;
    AcGePoint3d to;
    if (findExtensionPoint(line, target, end, to))
        moveCurveEnd(line, to, end);
    return true;
}

bool removeCurveEndPoints(const AcDbObjectIdArray& ids, AcGePoint3dArray& points)
{
    AcGePoint3dArray ends;
    for (const CVykCurve& curve : liveCurves(ids)) {
        ends.append(startOf(curve));
        ends.append(endOf(curve));
    }
    AcGePoint3dArray kept;
    for (const AcGePoint3d& point : points) {
        if (!ends.contains(point))
            kept.append(point);
    }
    points = kept;
    return true;
}
