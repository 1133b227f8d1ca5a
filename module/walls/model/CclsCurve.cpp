/*
 * Keeps a wall as lists of ids and works its geometry out anew from the two side ids when asked.
 * assignSidesByCenterLine sorts members that are already there, setCurves brings in its own, and
 * findEndCurves needs the sides to be known first. Most questions then build a WallShape from
 * sideIds and read its caps, sides or outline. The end curves play no part in that shape; they are
 * only matched against its caps. memberIds repeats the ids of both lists, so a change to either
 * list must reach it too.
 */
#include "walls/model/CclsCurve.h"

#include "common/input/Selecting.h"
#include "walls/model/CurveQueries.h"
#include "walls/model/WallShape.h"
#include "wrap/database/CVykDatabase.h"

#include <host/Blocks.h>

namespace {

// Gives one name when both sides share a layer, else both with a comma: sides on A and B give
// "A,B". findEndCurves passes this to the selection as its layer filter.
CString layersOf(const WallShape& shape)
{
    CString layer1, layer2;
    shape.side1.getLayer(layer1);
    shape.side2.getLayer(layer2);
    return layer1 == layer2 ? layer1 : layer1 + L"," + layer2;
}

// The vertices of a line or of a polyline without bulges in that space; none of anything else.
AcGePoint3dArray straightVertices(AcDbObjectId id, AcDbObjectId spaceId)
{
    const Opened<AcDbCurve> pCurve(id);
    if (!pCurve || pCurve->ownerId() != spaceId)
        return {};
    if (const AcDbLine* pLine = AcDbLine::cast(pCurve.get()))
        return {pLine->startPoint(), pLine->endPoint()};

    AcGePoint3dArray vertices;
    AcGeDoubleArray bulges;
    // A polyline with bulges leaves the list empty, which the caller takes as a refusal: its
    // vertices could all lie on a cap while an arc between them bows away from it.
    if (const AcDbPolyline* pPolyline = AcDbPolyline::cast(pCurve.get()); pPolyline && !pPolyline->hasBulges())
        CVykPolyline::getPolylineVertices(pPolyline, vertices, bulges);
    return vertices;
}

void appendCurvesOn(const WallCap& cap, const AcDbObjectIdArray& candidateIds, AcDbObjectIdArray& ids)
{
    for (const CVykCurve& curve : liveCurves(candidateIds)) {
        // The middle is tested as well, since an arc can start and end on the cap and still leave
        // it in between.
        if (cap.holdsAll({startOf(curve), middleOf(curve), endOf(curve)}))
            ids.append(curve.id());
    }
}

} // namespace

bool CclsCurve::erase()
{
    // When a member could not be erased, the side and end lists stay, as the member list does, so
    // the ids of what is left are not lost.
    if (!CclsObject::erase())
        return false;
    sideIds.removeAll();
    endIds.removeAll();
    return true;
}

// ---- Setting up

bool CclsCurve::assignSidesByCenterLine(const AcDbEntity* pCenterLine)
{
    if (!pCenterLine)
        return false;
    AcDbObjectIdArray sides, ends;
    for (const AcDbObjectId id : memberIds)
        (crossingsOf(CVykCurve(id), *pCenterLine, AcDb::kExtendBoth).isEmpty() ? sides : ends).append(id);
    if (sides.length() != 2 || ends.length() > 2)
        return false;
    // Stored only after the counts are checked, so a refusal leaves the earlier sides and ends.
    // Two lines along the centre line and one across it give 2 and 1 and pass; a third line
    // alongside makes three sides and is refused.
    sideIds = sides;
    endIds = ends;
    return true;
}

bool CclsCurve::setCurves(const AcDbObjectIdArray& sides, const AcDbObjectIdArray& ends, bool requireApart)
{
    const auto shape = WallShape::of(sides);
    if (!shape || (requireApart && !crossingsOf(shape->side1, shape->side2, AcDb::kExtendBoth).isEmpty()))
        return false;
    for (const AcDbObjectId id : ends) {
        // Only the two end points are tested here, not the course of the curve between them.
        if (CVykCurve end; failed(end.attach(id)) || !shape->isOnOneCap({startOf(end), endOf(end)}))
            return false;
    }
    sideIds = sides;
    endIds = ends;
    // Members already listed are kept, so setting the same curves twice lists their ids twice.
    memberIds.append(sideIds).append(endIds);
    return true;
}

void CclsCurve::findEndCurves()
{
    const auto shape = WallShape::of(sideIds);
    AcDbObjectIdArray candidateIds;
    if (shape)
        selectAllLinesArcs(candidateIds, layersOf(*shape));
    findEndCurvesAmong(candidateIds);
}

void CclsCurve::findEndCurvesAmong(const AcDbObjectIdArray& candidateIds)
{
    // Reset before the shape is asked for: without a usable pair of sides, the wall is left with
    // its sides as members and no ends.
    memberIds = sideIds;
    endIds.removeAll();
    const auto shape = WallShape::of(sideIds);
    if (!shape)
        return;

    CString layer1, layer2;
    shape->side1.getLayer(layer1);
    shape->side2.getLayer(layer2);
    const AcDbObjectId modelSpace = modelSpaceId();
    for (const AcDbObjectId id : candidateIds) {
        CString layer;
        // The check against endIds drops candidates that are listed twice. Layer names are
        // compared without regard to case.
        if (sideIds.contains(id) || endIds.contains(id) || failed(CVykEntity(id).getLayer(layer)) ||
            (layer.CompareNoCase(layer1) != 0 && layer.CompareNoCase(layer2) != 0))
            continue;
        const AcGePoint3dArray vertices = straightVertices(id, modelSpace);
        if (!vertices.isEmpty() && shape->isOnOneCap(vertices))
            endIds.append(id);
    }
    memberIds.append(endIds);
}

// ---- Asking

bool CclsCurve::getSideCurves(CVykCurve& side1, CVykCurve& side2) const
{
    // side1 may already be attached when side2 fails, so neither should be used after false.
    return sideIds.length() == 2 && succeeded(side1.attach(sideIds[0])) && succeeded(side2.attach(sideIds[1]));
}

bool CclsCurve::getSideIds(AcDbObjectIdArray& ids) const
{
    // Counts the ids only; unlike getSideCurves, it does not find out whether they can still be
    // opened.
    if (sideIds.length() < 2)
        return false;
    ids = sideIds;
    return true;
}

bool CclsCurve::getCapSegments(AcGePoint3d& start1, AcGePoint3d& start2, AcGePoint3d& end1, AcGePoint3d& end2) const
{
    const auto shape = WallShape::of(sideIds);
    if (!shape)
        return false;
    start1 = shape->startCap.onSide1;
    start2 = shape->startCap.onSide2;
    end1 = shape->endCap.onSide1;
    end2 = shape->endCap.onSide2;
    return true;
}

bool CclsCurve::isOnStartCap(const AcGePoint3d& point) const
{
    const auto shape = WallShape::of(sideIds);
    return shape && shape->startCap.holds(point);
}

bool CclsCurve::isOnEndCap(const AcGePoint3d& point) const
{
    const auto shape = WallShape::of(sideIds);
    return shape && shape->endCap.holds(point);
}

bool CclsCurve::getStartCapCurves(AcDbObjectIdArray& ids) const
{
    const auto shape = WallShape::of(sideIds);
    if (shape)
        appendCurvesOn(shape->startCap, endIds, ids);
    // True means that the sides give a shape, not that a curve was found: an open cap adds nothing
    // and still returns true.
    return shape.has_value();
}

bool CclsCurve::getEndCapCurves(AcDbObjectIdArray& ids) const
{
    const auto shape = WallShape::of(sideIds);
    if (shape)
        appendCurvesOn(shape->endCap, endIds, ids);
    return shape.has_value();
}

bool CclsCurve::isOnOutline(const AcGePoint3d& point, bool& isSide) const
{
    const auto shape = WallShape::of(sideIds);
    if (!shape)
        return false;
    // isSide is written whenever there is a shape, even if the point turns out to be off the
    // outline; without a shape it keeps the caller's value.
    isSide = isPointOnCurveById(shape->side1, point) || isPointOnCurveById(shape->side2, point);
    return isSide || shape->isOnOneCap({point});
}

CclsCurve::OutlinePtr CclsCurve::createOutline() const
{
    const auto shape = WallShape::of(sideIds);
    return shape ? shape->outline() : nullptr;
}

CclsCurve::OutlinePtr CclsCurve::createOutlineAgainst(const CclsCurve& other) const
{
    const auto shape = WallShape::of(sideIds);
    const auto neighbour = WallShape::of(other.sideIds);
    return shape && neighbour ? shape->outline(&*neighbour) : nullptr;
}
