/*
 * Cuts the drawing along a rectangular window and then either erases what lies inside or hands it
 * to the caller. cutWindow holds the order: composite entities on the outline are exploded until
 * only simple ones cross it, those are cut, and only then is the inside selected. EditableEntities
 * limits each selection to model space and to layers that may change. A CutRecord, built before
 * the cut, notes what is erased and marks where new entities begin, so that the whole cut can be
 * taken back. The point and curve tests share one window form, a flat box made by windowOf.
 */
#include "tools/edit/cut/WindowCut.h"

#include "common/drawing/EntityMarks.h"
#include "common/geometry/BoundarySplit.h"
#include "common/geometry/Directions.h"
#include "tools/edit/cut/CutCopy.h"
#include "wrap/ResbufChain.h"
#include "wrap/curves/CVykCurve.h"
#include "wrap/curves/CVykPolyline.h"
#include "wrap/database/CVykDatabase.h"
#include "wrap/database/CVykLayer.h"
#include "wrap/database/Tables.h"
#include "wrap/editor/CVykUI.h"
#include "wrap/editor/HostSelection.h"
#include "wrap/editor/SysVarGuard.h"
#include "wrap/geometry/CVykGeo.h"

#include <host/BlockReference.h>
#include <host/Commands.h>
#include <host/Dimensions.h>
#include <host/Hatch.h>
#include <host/Polylines.h>
#include <host/Selection.h>
#include <host/SymbolRecords.h>
#include <host/Texts.h>

#include <unordered_set>

namespace {

constexpr double kOnOutline = 0.1; // how near the outline a point counts as on it

const ACHAR* const kFirstCornerPrompt = L"\n窓で領域を指定してください 1点目(Enter=終了/ESC=キャンセル)";
const ACHAR* const kSecondCornerPrompt = L"\n窓で領域を指定してください 2点目(Enter=終了/ESC=キャンセル)";

bool isOnEdge(const AcGePoint3d& from, const AcGePoint3d& to, const AcGePoint3d& point)
{
    const AcGeLineSeg3d edge(from, to);
    AcGeTol tolerance;
    tolerance.setEqualPoint(kOnOutline);
    return edge.isOn(flat(point), tolerance);
}

// Texts crossing the outline are never cut.
bool staysWhole(AcDbObjectId id)
{
    const AcRxClass* kind = CVykEntity(id).isA();
    return kind == AcDbMText::desc() || kind == AcDbText::desc() || kind == AcDbAttributeDefinition::desc() ||
           kind == AcDbAttribute::desc();
}

// What the host explodes before the cut, so that its parts can be cut one by one.
bool isComposite(AcDbObjectId id)
{
    const Opened<AcDbEntity> pEntity(id);
    return pEntity && (pEntity->isKindOf(AcDbBlockReference::desc()) || pEntity->isKindOf(AcDbHatch::desc()) ||
                       pEntity->isKindOf(AcDbDimension::desc()) || pEntity->isKindOf(AcDbPolyline::desc()) ||
                       pEntity->isKindOf(AcDb2dPolyline::desc()) || pEntity->isKindOf(AcDb3dPolyline::desc()));
}

bool explodeWithHost(AcDbObjectId id)
{
    ads_name name;
    if (failed(CVykEntity(id).getAdsName(name)))
        return false;
    const QuietCommands quiet;
    // A normal end of the command is not enough: the entity counts as exploded only when it is
    // gone.
    return acedCommand(RTSTR, L"_.EXPLODE", RTENAME, name, RTNONE) == RTNORM && CVykEntity(id).isErased();
}

AcDbObjectIdArray selectByHost(const ACHAR* mode, const void* pFirst, const void* pSecond,
                               const EditableEntities& editable)
{
    HostSelection found;
    if (acedSSGet(mode, pFirst, pSecond, nullptr, found.out()) != RTNORM)
        return {};
    return editable.filtered(found.ids());
}

AcDbObjectIdArray selectAlongOutline(const AcDbExtents& window, const EditableEntities& editable)
{
    const AcGePoint3d min = window.minPoint();
    const AcGePoint3d max = window.maxPoint();
    ResbufChain fence;
    // The first corner comes again at the end, as a fence does not close itself; without it the
    // bottom side would be left out.
    for (const AcGePoint3d& point : {min, AcGePoint3d(min.x, max.y, 0), max, AcGePoint3d(max.x, min.y, 0), min})
        fence.append(RTPOINT, point);
    return selectByHost(L"_F", fence.get(), nullptr, editable);
}

bool isReference(AcDbObjectId id)
{
    return static_cast<bool>(Opened<AcDbBlockReference>(id));
}

// Explodes what crosses the outline until only simple entities do, and gives those. A reference that the host
// cannot explode holds what it does not understand, and is left out, to stay as it is.
AcDbObjectIdArray explodeAlongOutline(const AcDbExtents& window, const EditableEntities& editable, CutRecord* pRecord)
{
    // Exploding gives new ids, so the outline is searched again each round: a block holding a
    // polyline takes one round for the block, one for the polyline, and a last one that explodes
    // nothing. `tried` gives an entity that resists only one attempt, so it cannot keep the loop
    // going.
    std::unordered_set<AcDbObjectId> tried;
    for (;;) {
        const AcDbObjectIdArray crossing = selectAlongOutline(window, editable);
        bool exploded = false;
        for (const AcDbObjectId id : crossing) {
            if (!isComposite(id) || !tried.insert(id).second || !explodeWithHost(id))
                continue;
            exploded = true;
            if (pRecord)
                pRecord->noteErased(id);
        }
        if (!exploded) {
            AcDbObjectIdArray cuttable;
            for (const AcDbObjectId id : crossing) {
                if (!isReference(id))
                    cuttable.append(id);
            }
            return cuttable;
        }
    }
}

// Both corners of the extents inside the window or on its outline: the entity only touches the outline.
bool liesWithin(const AcGePoint3d& min, const AcGePoint3d& max, const AcDbExtents& window)
{
    // Two opposite corners suffice, as box and window are both parallel to the axes. For a window
    // up to x = 10, a box ending at 10.05 still lies within.
    return classifyPointInWindow(window, min) != WindowPlace::Outside &&
           classifyPointInWindow(window, max) != WindowPlace::Outside;
}

bool isOnKeptSide(WindowPlace place, bool keepOutside)
{
    // A point on the outline is on neither kept side, whatever `keepOutside` says.
    return place == (keepOutside ? WindowPlace::Outside : WindowPlace::Inside);
}

bool crossesAwayFromEnds(const CVykCurve& curve, const AcDbCurve& boundary)
{
    AcGePoint3dArray crossings;
    AcGePoint3d start, end;
    // When crossings or ends cannot be had, the answer is yes, so that the caller goes on to the
    // split instead of judging by the middle.
    if (failed(curve.intersectWithEntity(&boundary, crossings, AcDb::kOnBothOperands)) ||
        failed(curve.getStartPoint(start)) || failed(curve.getEndPoint(end)))
        return true;
    return std::ranges::any_of(crossings, [&](const AcGePoint3d& point) {
        return !CVykGeo::isEqualPoint(point, start) && !CVykGeo::isEqualPoint(point, end);
    });
}

void eraseNoted(AcDbObjectId id, CutRecord* pRecord)
{
    // Only a successful erase is noted, so undo() brings back just what was really taken away.
    if (succeeded(CVykEntity(id).erase()) && pRecord)
        pRecord->noteErased(id);
}

void cutCrossing(const AcDbObjectIdArray& crossing, const AcDbExtents& window, bool deleteInside, CutRecord* pRecord)
{
    for (int i = crossing.length() - 1; i >= 0; --i) {
        const AcDbObjectId id = crossing[i];
        // What the host does not understand has no extents, and stays as it is too.
        AcGePoint3d max, min;
        if (staysWhole(id) || failed(CVykEntity(id).getExtentPoints(max, min)) || liesWithin(min, max, window))
            continue;
        AcDbObjectIdArray keptIds;
        // With a window up to x = 10, a line from (5,5) to (15,5) keeps its part beyond 10 when
        // the inside is deleted, otherwise its part up to 10. The entity itself goes unless its
        // own id is among the kept ones.
        trimCurveByWindow(id, window.minPoint(), window.maxPoint(), keptIds, deleteInside);
        if (!keptIds.contains(id))
            eraseNoted(id, pRecord);
    }
}

CutResult cutWindow(const AcDbExtents& window, AcDbObjectIdArray& insideIds, bool deleteInside, CutRecord* pRecord)
{
    const EditableEntities editable;
    if (!editable.any())
        return CutResult::NothingVisible;
    cutCrossing(explodeAlongOutline(window, editable, pRecord), window, deleteInside, pRecord);

    const AcGePoint3d min = window.minPoint();
    const AcGePoint3d max = window.maxPoint();
    const double from[3] = {min.x, min.y, 0}, to[3] = {max.x, max.y, 0};
    // Selected after the cut, so that the pieces just left inside are found along with what lay
    // there whole.
    const AcDbObjectIdArray inside = selectByHost(L"_W", from, to, editable);
    if (deleteInside) {
        for (const AcDbObjectId id : inside)
            eraseNoted(id, pRecord);
    } else {
        insideIds.append(inside);
    }
    return CutResult::Done;
}

} // namespace

AcDbExtents windowOf(const AcGePoint3d& corner1, const AcGePoint3d& corner2)
{
    // Corners may come in any order and at any height: (10,2) and (0,8) give a window from (0,2)
    // to (10,8) at height 0.
    AcDbExtents window;
    window.addPoint({corner1.x, corner1.y, 0});
    window.addPoint({corner2.x, corner2.y, 0});
    return window;
}

WindowPlace classifyPointInWindow(const AcDbExtents& window, const AcGePoint3d& point)
{
    const AcGePoint3d min = window.minPoint();
    const AcGePoint3d max = window.maxPoint();
    const AcGePoint3d topLeft(min.x, max.y, 0), bottomRight(max.x, min.y, 0);
    // Edges come before the inside, so each has a band 0.1 wide on both sides: for a window from
    // (0,0) to (10,10), (0.05,5) and (-0.05,5) are both on the left, while (0.5,5) is inside. A
    // corner belongs to the first edge tested, so the top left one is on the left.
    if (isOnEdge(min, topLeft, point))
        return WindowPlace::OnLeft;
    if (isOnEdge(topLeft, max, point))
        return WindowPlace::OnTop;
    if (isOnEdge(max, bottomRight, point))
        return WindowPlace::OnRight;
    if (isOnEdge(bottomRight, min, point))
        return WindowPlace::OnBottom;
    const bool inside = min.x < point.x && point.x < max.x && min.y < point.y && point.y < max.y;
    return inside ? WindowPlace::Inside : WindowPlace::Outside;
}

// True means only that the curve could be judged: when no part is on the kept side, nothing is
// added to `keptIds`.
bool trimCurveByWindow(AcDbObjectId entityId, const AcGePoint3d& corner1, const AcGePoint3d& corner2,
                       AcDbObjectIdArray& keptIds, bool keepOutside)
{
    CVykCurve curve;
    if (failed(curve.attach(entityId)))
        return false;
    const AcDbExtents window = windowOf(corner1, corner2);
    const AcGePoint3d min = window.minPoint();
    const AcGePoint3d max = window.maxPoint();
    CVykPolyline::PolylinePtr pBoundary;
    if (failed(CVykPolyline::buildPolylineFromPoints(
            pBoundary, {min, AcGePoint3d(max.x, min.y, 0), max, AcGePoint3d(min.x, max.y, 0)}, true)))
        return false;
    if (!crossesAwayFromEnds(curve, *pBoundary)) {
        // It reaches the outline at most with its ends: its middle tells the side, and it stays whole.
        AcGePoint3d middle;
        if (succeeded(curve.getMidPoint(middle)) && isOnKeptSide(classifyPointInWindow(window, middle), keepOutside))
            keptIds.append(entityId);
        return true;
    }
    AcDbObjectIdArray pieces;
    splitCurveByBoundary(curve, *pBoundary, pieces, keepOutside, /*keepOnBoundary=*/false);
    keptIds.append(pieces);
    return true;
}

void scaleLinetypes(const AcDbObjectIdArray& ids, double factor)
{
    // A factor near zero would wipe out the linetype scales. The factor multiplies what is there,
    // so repeated calls on the same ids build up: at a factor of 2, 0.5 becomes 1 and then 2.
    if (std::abs(factor) < 1e-6)
        return;
    for (const AcDbObjectId id : ids) {
        if (const Opened<AcDbCurve> pCurve(id, AcDb::kForWrite); pCurve)
            pCurve->setLinetypeScale(pCurve->linetypeScale() * factor);
    }
}

// The layers are read once, here: one that is switched off, frozen, locked or added later is not
// noticed, so build a new object after layers change.
EditableEntities::EditableEntities() : m_modelSpace(modelSpaceId())
{
    AcDbDatabase* pDb = workingDatabase();
    forEachRecord<AcDbLayerTableRecord>(pDb->layerTableId(), AcDb::kForRead, [this](AcDbLayerTableRecord& layer) {
        m_layerEditable[layer.objectId()] = !layer.isOff() && !layer.isFrozen() && !layer.isLocked();
    });
}

bool EditableEntities::contains(AcDbObjectId id) const
{
    const Opened<AcDbEntity> pEntity(id);
    if (!pEntity || pEntity->ownerId() != m_modelSpace)
        return false;
    // A layer missing from that reading counts as not editable.
    const auto found = m_layerEditable.find(pEntity->layerId());
    return found != m_layerEditable.end() && found->second;
}

AcDbObjectIdArray EditableEntities::filtered(const AcDbObjectIdArray& ids) const
{
    AcDbObjectIdArray kept;
    for (const AcDbObjectId id : ids) {
        if (contains(id))
            kept.append(id);
    }
    return kept;
}

// Only as far as the first entity that may change.
bool EditableEntities::any() const
{
    for (AcDbObjectId id = entityAfter({}); !id.isNull(); id = entityAfter(id)) {
        if (contains(id))
            return true;
    }
    return false;
}

// The mark is set here, so the record has to be built before the cut starts.
CutRecord::CutRecord() : m_marked(markLastEntity()) {}

CutRecord::~CutRecord()
{
    // A mark that undo() has not used up is still collected, into a list that nobody reads.
    if (AcDbObjectIdArray ignored; m_marked)
        collectEntitiesSinceMark(ignored);
}

// What the cut erased comes back first, so that what it made and erased again is found and erased too.
void CutRecord::undo()
{
    for (const AcDbObjectId id : m_erased) {
        if (const Opened<AcDbEntity> pEntity(id, AcDb::kForWrite, /*openErased=*/true); pEntity)
            pEntity->erase(false);
    }
    m_erased.removeAll();
    AcDbObjectIdArray created;
    // Taking the flag here keeps a second undo() and the destructor from collecting on a mark
    // already used.
    if (std::exchange(m_marked, false))
        collectEntitiesSinceMark(created);
    const AcDbObjectId modelSpace = modelSpaceId();
    for (const AcDbObjectId id : created) {
        if (const Opened<AcDbEntity> pEntity(id, AcDb::kForWrite); pEntity && pEntity->ownerId() == modelSpace)
            pEntity->erase();
    }
}

CutResult cutAlongWindow(AcDbObjectIdArray& insideIds, AcGePoint3d& firstCorner, bool deleteInside, CutRecord* pRecord,
                         const AcGePoint3d* pCorners)
{
    AcGePoint3d corner1, corner2;
    // Given corners skip the prompt and must be two points. When the user ends instead,
    // `firstCorner` and `insideIds` stay as they were.
    if (pCorners) {
        corner1 = pCorners[0];
        corner2 = pCorners[1];
    } else if (!askCutWindow(corner1, corner2)) {
        return CutResult::Ended;
    }
    firstCorner = corner1;
    return cutWindow(windowOf(corner1, corner2), insideIds, deleteInside, pRecord);
}

int cutAlongGivenWindow(AcDbObjectIdArray& insideIds, bool deleteInside, const AcGePoint3dArray& points,
                        CutRecord* pRecord)
{
    // The points must run round a rectangle, so that the first and third are opposite corners. 0
    // says that the cut was run, not that it found anything.
    if (points.length() < 4)
        return 1;
    cutWindow(windowOf(points[0], points[2]), insideIds, deleteInside, pRecord);
    return 0;
}

bool askCutWindow(AcGePoint3d& corner1, AcGePoint3d& corner2)
{
    VykUiResult result;
    // An answer reported as an error brings the same prompt again. Other answers without a point
    // end with false, and `corner1` may then already hold a point.
    while ((result = CVykUI::getPoint(kFirstCornerPrompt, corner1)) == VykUiResult::Error) {
    }
    if (result != VykUiResult::Normal)
        return false;
    while ((result = CVykUI::getCorner(corner1, kSecondCornerPrompt, corner2)) == VykUiResult::Error) {
    }
    return result == VykUiResult::Normal;
}
