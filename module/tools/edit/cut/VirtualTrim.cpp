/*
 * Cuts stretches out of curves where they cross a segment that the user draws as a temporary line.
 * The command loop turns a pick into one place on one curve, and a fence into its crossings with
 * the curves it meets; both end in trimInterval. There the crossings become sorted curve
 * parameters, the stretches round the places are chosen, the curve is split, and the pieces that
 * pass through a marked point are dropped. The curve is read first and opened for writing only
 * once the split parameters are known.
 */
#include "tools/edit/cut/VirtualTrim.h"

#include "common/input/FenceAndWindow.h"
#include "common/input/Picking.h"
#include "tools/edit/cut/CcmdTrim.h"
#include "tools/edit/cut/WindowCut.h"
#include "wrap/CVykUtil.h"
#include "wrap/curves/CVykPolyline.h"
#include "wrap/editor/CVykSS.h"
#include "wrap/editor/CVykUI.h"
#include "wrap/entities/CVykEntity.h"
#include "wrap/geometry/CVykGeo.h"

#include <host/Curves.h>
#include <host/Polylines.h>

#include <algorithm>
#include <numbers>

namespace {

constexpr double kParamTolerance = 1e-6;
constexpr double kIntervalTolerance = 1e-12;

const ACHAR* const kPickPrompt = L"\n\n切り取る図形を選択して下さい[フェンス(F)]:";

bool isClosedCurve(const AcDbCurve& curve)
{
    if (curve.isA() == AcDbCircle::desc())
        return true;
    // An elliptical arc has the same class as a full ellipse; only a range from 0 to 2π makes it
    // closed. A curve of a kind not named here counts as open.
    if (const auto* pEllipse = AcDbEllipse::cast(&curve); pEllipse && curve.isA() == AcDbEllipse::desc()) {
        double start = 0, end = 0;
        curve.getStartParam(start);
        curve.getEndParam(end);
        return std::abs(start) < kParamTolerance && std::abs(end - 2 * std::numbers::pi) < kParamTolerance;
    }
    const auto* pPolyline = AcDbPolyline::cast(&curve);
    return pPolyline && curve.isA() == AcDbPolyline::desc() && pPolyline->isClosed();
}

// The crossings with the virtual line that can cut the curve; empty when it cannot be trimmed.
AcGePoint3dArray cuttingCrossings(const AcDbCurve& curve, const AcGePoint3d& first, const AcGePoint3d& second)
{
    // Neither side is extended: a crossing has to lie on the segment itself. A circle needs two
    // crossings to bound a stretch; on other curves a crossing at an end would cut nothing off.
    const AcDbLine virtualLine(first, second);
    AcGePoint3dArray crossings;
    curve.intersectWith(&virtualLine, AcDb::kOnBothOperands, crossings);
    if (curve.isA() == AcDbCircle::desc())
        return crossings.length() >= 2 ? crossings : AcGePoint3dArray();
    AcGePoint3d start, end;
    curve.getStartPoint(start);
    curve.getEndPoint(end);
    removeEqualPoints(start, crossings);
    removeEqualPoints(end, crossings);
    return crossings;
}

AcGeDoubleArray cutParams(const AcDbCurve& curve, const AcGePoint3dArray& crossings, bool closed)
{
    AcGeDoubleArray params;
    double start = 0, end = 0;
    curve.getStartParam(start);
    curve.getEndParam(end);
    if (!closed && std::abs(end - start) > kParamTolerance)
        params.append({start, end});
    for (const AcGePoint3d& crossing : crossings) {
        if (double param = 0; curve.getParamAtPoint(crossing, param) == Acad::eOk)
            params.append(param);
    }
    std::sort(params.begin(), params.end());
    return params;
}

// `intervals` tell where to split; `points` tell which pieces to drop afterwards, since a split
// piece does not say which interval it came from.
struct Removal {
    std::vector<ParamInterval> intervals;
    AcGePoint3dArray points;
};

Removal removalAt(const AcDbCurve& curve, const AcGeDoubleArray& params, const AcGePoint3dArray& places, bool closed)
{
    Removal removal;
    for (const AcGePoint3d& place : places) {
        AcGePoint3d closest;
        double t = 0;
        if (curve.getClosestPointTo(place, closest) != Acad::eOk || curve.getParamAtPoint(closest, t) != Acad::eOk)
            continue;
        if (params.length() == 1)
            removal.points.append(closest);
        for (int i = 0; i + 1 < params.length(); ++i) {
            const double a = params[i], b = params[i + 1];
            if (a - kParamTolerance <= t && t <= b + kParamTolerance) {
                removal.intervals.push_back({a, b});
                if (AcGePoint3d middle; curve.getPointAtParam((a + b) / 2, middle) == Acad::eOk)
                    removal.points.append(middle);
            }
        }
        // The stretch running over a closed curve's start is in no interval: with crossings at 1
        // and 3 on a circle, a place at 5 matches nothing, and only this point marks the piece to
        // drop.
        if (closed)
            removal.points.append(closest);
    }
    return removal;
}

AcGeDoubleArray intervalEnds(const std::vector<ParamInterval>& intervals)
{
    AcGeDoubleArray ends;
    for (const ParamInterval& interval : mergeIntervals(intervals)) {
        ends.append(interval.low);
        // A stretch shorter than the tolerance gives one end, so that the split does not get two
        // nearly equal parameters.
        if (interval.high - interval.low > kParamTolerance)
            ends.append(interval.high);
    }
    return ends;
}

bool passesThroughAny(const AcDbCurve& piece, const AcGePoint3dArray& points)
{
    return std::ranges::any_of(points, [&piece](const AcGePoint3d& point) {
        AcGePoint3d closest;
        return piece.getClosestPointTo(point, closest) == Acad::eOk && CVykGeo::isEqualPoint(closest, point);
    });
}

// The first piece takes the curve's place and handle; the others are added beside it.
bool replaceByPieces(Opened<AcDbCurve>& pCurve, std::vector<std::unique_ptr<AcDbCurve>>& pieces)
{
    if (pieces.empty())
        return false;
    pieces.front()->setPropertiesFrom(pCurve.get());
    if (pCurve->handOverTo(pieces.front().get()) != Acad::eOk)
        return false;
    // After the handover the first piece stands in the database under the old id, still open, and
    // the old object no longer belongs there. So the piece is closed and the old object deleted.
    AcDbCurve* pReplaced = pCurve.release();
    AcDbCurve* pFirst = pieces.front().release();
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        pieces[i]->setColorIndex(CVykEntity::kByLayer);
        pieces[i]->setPropertiesFrom(pFirst);
        AcDbObjectId pieceId;
        CVykEntity::appendToSpace(std::unique_ptr<AcDbEntity>(pieces[i].release()), pieceId);
    }
    pFirst->close();
    delete pReplaced;
    return true;
}

} // namespace

// After sorting, an interval need be compared only with the last merged one: {4,7}, {0,4}, {9,10}
// become {0,7}, {9,10}. Keeping the larger end stops an interval inside another from shortening
// it.
std::vector<ParamInterval> mergeIntervals(std::vector<ParamInterval> intervals)
{
    std::ranges::sort(intervals, {}, &ParamInterval::low);
    std::vector<ParamInterval> merged;
    for (const ParamInterval& interval : intervals) {
        if (!merged.empty() && interval.low <= merged.back().high + kIntervalTolerance)
            merged.back().high = std::max(merged.back().high, interval.high);
        else
            merged.push_back(interval);
    }
    return merged;
}

void removeEqualPoints(const AcGePoint3d& point, AcGePoint3dArray& points)
{
    AcGePoint3dArray kept;
    for (const AcGePoint3d& each : points) {
        if (!each.isEqualTo(point))
            kept.append(each);
    }
    points = kept;
}

bool trimInterval(const AcGePoint3d& first, const AcGePoint3d& second, AcDbObjectId curveId,
                  const AcGePoint3dArray& places)
{
    AcGeDoubleArray params;
    Removal removal;
    {
        // This read access ends with the block, before the curve is opened for writing.
        const Opened<AcDbCurve> pCurve(curveId);
        if (!pCurve)
            return false;
        const AcGePoint3dArray crossings = cuttingCrossings(*pCurve, first, second);
        if (crossings.isEmpty())
            return false;
        const bool closed = isClosedCurve(*pCurve);
        params = cutParams(*pCurve, crossings, closed);
        removal = removalAt(*pCurve, params, places, closed);
        // Crossings that bound no removed stretch must not split the curve. With 0, 4, 7, 10 on a
        // line, a place at 2 leaves 0 and 4 to split at, so 4 to 10 stays one piece.
        if (!removal.intervals.empty())
            params = intervalEnds(removal.intervals);
    }

    Opened<AcDbCurve> pCurve(curveId, AcDb::kForWrite);
    AcDbVoidPtrArray split;
    if (!pCurve || pCurve->getSplitCurves(params, split) != Acad::eOk)
        return false;
    // The split curves are new objects outside the database that the caller owns; the dropped ones
    // are freed here.
    std::vector<std::unique_ptr<AcDbCurve>> kept;
    for (void* const piece : split) {
        std::unique_ptr<AcDbCurve> pPiece(static_cast<AcDbCurve*>(piece));
        if (!passesThroughAny(*pPiece, removal.points))
            kept.push_back(std::move(pPiece));
    }
    if (kept.empty())
        return true; // nothing would remain: the curve stays as it was
    return replaceByPieces(pCurve, kept);
}

bool trimByFence(const AcGePoint3d& first, const AcGePoint3d& second, const AcGePoint3dArray& fence,
                 AcDbObjectId shownLineId)
{
    CVykPolyline::PolylinePtr pFence;
    if (failed(CVykPolyline::buildPolylineFromPoints(pFence, fence, false)))
        return false;
    // Only what the user sees can be meant: curves on hidden, frozen or locked layers stay.
    const EditableEntities visible;
    bool trimmed = false;
    // The list is fixed before the first trim, so pieces added on the way are not trimmed again.
    for (const AcDbObjectId id : visible.filtered(CVykUtil::selectAllInDatabase().ids())) {
        if (id == shownLineId || !Opened<AcDbCurve>(id))
            continue;
        AcGePoint3dArray crossings;
        // trimInterval stands left of `||` so that it runs for every crossed curve, also after an
        // earlier success.
        if (succeeded(CVykEntity(id).intersectWithEntity(pFence.get(), crossings, AcDb::kOnBothOperands)) &&
            !crossings.isEmpty())
            trimmed = trimInterval(first, second, id, crossings) || trimmed;
    }
    return trimmed;
}

bool CcmdTrim::virtualIntersectionTrim()
{
    AcGePoint3d first, second;
    if (CVykUI::getPoint(L"\n仮想交点1点目を指示して下さい", first) != VykUiResult::Normal ||
        CVykUI::getPointWithBase(first, L"\n仮想交点2点目を指示して下さい", second) != VykUiResult::Normal)
        return false;

    // This is a real entity in the drawing, so the loop is left only by `break`, which leads to
    // the erase below.
    CVykEntity shownLine;
    shownLine.append(std::make_unique<AcDbLine>(first, second), 7);
    shownLine.highlight(true);
    for (;;) {
        AcDbObjectId picked;
        AcGePoint3d pickPoint;
        CString typed;
        const VykUiResult result =
            pickEntityWithKeywords(picked, kPickPrompt, &pickPoint, /*allowEmpty=*/true, L"F Enter", &typed);
        if (result == VykUiResult::Normal) {
            if (picked != shownLine.id())
                trimInterval(first, second, picked, {pickPoint});
        } else if (result == VykUiResult::Keyword) {
            typed.MakeUpper();
            if (AcGePoint3dArray fence; typed.Left(1) == L"F" && getFencePoints(fence))
                trimByFence(first, second, fence, shownLine.id());
        } else {
            break;
        }
    }
    shownLine.erase();
    return true;
}
