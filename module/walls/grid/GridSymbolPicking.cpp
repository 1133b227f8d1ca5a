/*
 * Turns lines chosen by the user into records of line, symbol point and number, which are appended
 * to the caller's list. Picking goes through pickGridLines, which hands back ids and pick points
 * in step; the fence way crosses a temporary polyline with the candidate lines and walks the
 * crossings in its order. Both check the number range before they add a record.
 */
#include "walls/grid/GridSymbolPicking.h"

#include "base/Tolerance.h"
#include "common/geometry/PointLists.h"
#include "common/input/FenceAndWindow.h"
#include "common/input/Picking.h"
#include "common/input/Selecting.h"
#include "wrap/curves/CVykLine.h"
#include "wrap/curves/CVykPolyline.h"
#include "wrap/geometry/CVykGeo.h"

#include <host/Input.h>

#include <algorithm>
#include <climits>

namespace {

struct CrossedLine {
    CVykLine line;
    int firstRecord = -1; // of the records made here
};

// The end of the line nearer to the point; the start when they are about as near.
// The symbols are numbered on from the start, so the last of them must still have a number.
bool numbersAll(int start, int count)
{
    // The last number is start + count - 1, so INT_MAX with one symbol passes and with two does
    // not. The sum is made in long long because it could overflow an int.
    if (static_cast<long long>(start) + count <= static_cast<long long>(INT_MAX) + 1)
        return true;
    acutPrintf(L"\n開始番号が大きすぎます");
    return false;
}

AcGePoint3d nearerEnd(const CVykLine& line, const AcGePoint3d& point)
{
    // The tolerance favours the start, so a line crossed at its middle gives the start despite
    // rounding.
    return point.distanceTo(line.startPoint()) <= point.distanceTo(line.endPoint()) + g_dTolerance ? line.startPoint()
                                                                                                   : line.endPoint();
}

} // namespace

bool pickGridLines(AcDbObjectIdArray& ids, AcGePoint3dArray& pickPoints)
{
    VykUiResult result = VykUiResult::Normal;
    for (;;) {
        AcDbObjectId id;
        AcGePoint3d pickPoint;
        result = pickStraightSegment(id, L"\n通り芯を選択して下さい。(Enter=終了/ESC=キャンセル)", &pickPoint, nullptr,
                                     nullptr, nullptr, /*allowEmpty=*/true);
        if (result != VykUiResult::Normal)
            break;
        CVykLine line;
        // A line picked again, or one that cannot be attached, is passed over and the prompt comes
        // back, which keeps ids free of duplicates and level with pickPoints.
        if (failed(line.attach(id)) || ids.contains(id))
            continue;
        ids.append(id);
        pickPoints.append(pickPoint);
        highlightEntities(AcDbObjectIdArray({id}), true);
    }
    // The highlight is taken off after ESC too.
    highlightEntities(ids, false);
    return result != VykUiResult::Cancelled;
}

bool collectPickedGridSymbols(GridSymbolRecords& records, int start)
{
    AcDbObjectIdArray ids;
    AcGePoint3dArray pickPoints;
    if (!pickGridLines(ids, pickPoints) || !numbersAll(start, ids.length()))
        return false;
    for (int i = 0; i < ids.length(); ++i) {
        CVykLine line;
        line.attach(ids[i]);
        AcGePoint3d onLine = pickPoints[i];
        line.getClosestPointTo(pickPoints[i], onLine, /*extend=*/false);
        records.push_back({ids[i], onLine, start + i, true});
    }
    return true;
}

bool collectFenceGridSymbols(GridSymbolRecords& records, int start)
{
    AcGePoint3dArray fencePoints;
    if (!getFencePoints(fencePoints))
        return false;
    CVykPolyline::PolylinePtr pFence;
    if (failed(CVykPolyline::buildPolylineFromPoints(pFence, fencePoints, /*closed=*/false)))
        return false;
    AcDbObjectIdArray candidates;
    if (!selectAllLinesArcs(candidates, L""))
        return false;

    std::vector<CrossedLine> crossed;
    AcGePoint3dArray crossings;
    for (const AcDbObjectId id : candidates) {
        CrossedLine candidate;
        AcGePoint3dArray points;
        if (failed(candidate.line.attach(id)) ||
            failed(candidate.line.intersectWithEntity(pFence.get(), points, AcDb::kOnBothOperands)) || points.isEmpty())
            continue;
        crossed.push_back(std::move(candidate));
        crossings.append(points);
    }
    // Counted before duplicates go: two lines crossed at one point need two numbers, and each
    // crossed line has at least one entry here.
    if (crossings.isEmpty() || !numbersAll(start, crossings.length()))
        return false;
    removeDuplicatePoints(crossings);
    sortPointsAlongCurve(*pFence, crossings, /*ascending=*/true);

    // Gathered apart from records, which may already hold some, so that firstRecord counts from 0.
    GridSymbolRecords found;
    int number = start;
    for (const AcGePoint3d& crossing : crossings) {
        for (CrossedLine& each : crossed) {
            if (each.line.isPointOn(crossing) != VykResultCode::Present)
                continue;
            const AcGePoint3d end = nearerEnd(each.line, crossing);
            // A line takes a new number at its first crossing only. With start 5 and a fence that
            // crosses A, B and then A near its other end, A gets 5 at both ends and B gets 6.
            if (each.firstRecord < 0) {
                each.firstRecord = static_cast<int>(found.size());
                found.push_back({each.line.id(), end, number++, true});
                continue;
            }
            // A line crossed twice near the same end keeps its one symbol there.
            const bool hasEnd = std::any_of(found.begin(), found.end(), [&](const GridSymbolRecord& record) {
                return record.line == each.line.id() && CVykGeo::isEqualPoint(record.point, end);
            });
            if (!hasEnd)
                found.push_back({each.line.id(), end, found[each.firstRecord].number, true});
        }
    }
    records.insert(records.end(), found.begin(), found.end());
    return true;
}
