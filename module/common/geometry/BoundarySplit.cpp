#include "common/geometry/BoundarySplit.h"

#include "common/geometry/CurveEnds.h"
#include "wrap/curves/CVykCurve.h"
#include "wrap/geometry/CVykGeo.h"

#include <host/Curves.h>

namespace {

struct KeepRule {
    const AcDbCurve& boundary;
    PieceTest keeps;
    bool onBoundary = false; // a stretch along the boundary is not cut off
};

KeepRule keepingSide(const AcDbCurve& boundary, bool outside, bool onBoundary)
{
    const auto keeps = [&boundary, outside, onBoundary](const AcGePoint3d& point) {
        return isPointOnCurve(boundary, point) ? onBoundary : CVykGeo::isPointInside(&boundary, point) != outside;
    };
    return {boundary, keeps, onBoundary};
}

bool runsAlong(const CVykCurve& curve, const AcGePoint3d& from, const AcGePoint3d& to, const AcDbCurve& boundary)
{
    double fromParam = 0, toParam = 0;
    AcGePoint3d middle;
    return isPointOnCurve(boundary, from) && isPointOnCurve(boundary, to) &&
           succeeded(curve.getParamAtPoint(from, fromParam)) && succeeded(curve.getParamAtPoint(to, toParam)) &&
           succeeded(curve.getPointAtParam((fromParam + toParam) / 2, middle)) && isPointOnCurve(boundary, middle);
}

// In their order along the curve, its own ends among them.
AcGePoint3dArray cutPoints(const CVykCurve& curve, AcGePoint3dArray points, const KeepRule& rule)
{
    AcGePoint3d start, end;
    curve.getStartPoint(start);
    curve.getEndPoint(end);
    points.append({start, end});
    CVykGeo::removeDuplicatePoints(points);
    curve.sortPointsByDistance(points, true);

    for (int i = 0; rule.onBoundary && i + 1 < points.length();) {
        if (runsAlong(curve, points[i], points[i + 1], rule.boundary))
            points.removeAt(i).removeAt(i);
        else
            ++i;
    }
    return points.isEmpty() ? AcGePoint3dArray{start, end} : points;
}

// A circle that the boundary does not meet cannot be split, and stays or goes as a whole.
bool copyIfKept(const CVykCurve& circle, const KeepRule& rule, AcDbObjectIdArray& keptIds)
{
    AcGePoint3d onCircle;
    circle.getStartPoint(onCircle);
    if (!rule.keeps(onCircle))
        return true;
    AcDbObjectId copyId;
    if (failed(circle.copy(copyId)))
        return false;
    keptIds.append(copyId);
    return true;
}

bool splitAndKeep(const CVykCurve& curve, const KeepRule& rule, AcDbObjectIdArray& keptIds)
{
    AcGePoint3dArray crossings;
    curve.intersectWithEntity(&rule.boundary, crossings, AcDb::kOnBothOperands);
    if (crossings.isEmpty() && curve.isExactly<AcDbCircle>())
        return copyIfKept(curve, rule, keptIds);

    AcDbObjectIdArray pieceIds;
    CVykGeo::splitCurveAtPoints(curve.id(), cutPoints(curve, crossings, rule), pieceIds);
    for (const AcDbObjectId id : pieceIds) {
        CVykCurve piece(id);
        AcGePoint3d middle;
        if (failed(piece.getMidPoint(middle)))
            continue;
        if (rule.keeps(middle))
            keptIds.append(id);
        else
            piece.erase();
    }
    joinTouchingPieces(keptIds);
    return !pieceIds.isEmpty();
}

bool splitOrLeave(const CVykCurve& curve, const KeepRule& rule, AcDbObjectIdArray& keptIds)
{
    keptIds.removeAll();
    if (splitAndKeep(curve, rule, keptIds))
        return true;
    keptIds = {curve.id()};
    return false;
}

// Extends `next` backwards over `piece`, when it starts where that ends.
bool absorbs(CVykCurve next, const CVykCurve& piece)
{
    AcGePoint3d start, end, nextStart;
    return succeeded(piece.getStartPoint(start)) && succeeded(piece.getEndPoint(end)) &&
           succeeded(next.getStartPoint(nextStart)) && CVykGeo::isEqualPoint(end, nextStart) &&
           succeeded(next.extend(/*fromStart=*/true, start));
}

bool splitInOwnColor(const CVykCurve& curve, const KeepRule& rule, AcDbObjectIdArray& keptIds)
{
    if (!splitOrLeave(curve, rule, keptIds))
        return false;
    if (AcCmColor color; succeeded(curve.getColor(color)))
        setColorOfAll(keptIds, color);
    return true;
}

} // namespace

bool splitCurveByBoundary(const CVykCurve& curve, const AcDbCurve& boundary, AcDbObjectIdArray& keptIds,
                          bool keepOutside, bool keepOnBoundary)
{
    return splitInOwnColor(curve, keepingSide(boundary, keepOutside, keepOnBoundary), keptIds);
}

bool splitCurveKeepingWhere(const CVykCurve& curve, const AcDbCurve& boundary, AcDbObjectIdArray& keptIds,
                            const PieceTest& keeps)
{
    return splitInOwnColor(curve, {boundary, keeps}, keptIds);
}

bool splitCurveKeepOutside(const CVykCurve& curve, const AcDbCurve& boundary, AcDbObjectIdArray& keptIds,
                           bool keepOnBoundary)
{
    return splitOrLeave(curve, keepingSide(boundary, /*outside=*/true, keepOnBoundary), keptIds);
}

void joinTouchingPieces(AcDbObjectIdArray& ids)
{
    AcDbObjectIdArray joined;
    for (int i = 0; i < ids.length(); ++i) {
        CVykCurve piece(ids[i]);
        if (i + 1 < ids.length() && absorbs(CVykCurve(ids[i + 1]), piece))
            piece.erase();
        else
            joined.append(ids[i]);
    }
    ids = joined;
}

void setColorOfAll(const AcDbObjectIdArray& ids, const AcCmColor& color)
{
    for (const AcDbObjectId id : ids)
        CVykEntity(id).setColor(color);
}
