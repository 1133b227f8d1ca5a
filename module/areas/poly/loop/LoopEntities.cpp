/*
 * Draws the loop's segments as temporary lines and arcs, joins them into one polyline with the
 * host's _pedit command, and measures or reorders the result. showSegment stores the id of what it
 * draws in the segment; erasing and joining work from that id, so a segment must be shown before
 * it can be joined. The result of a join is read back and checked against the number of segments
 * before its id is handed out.
 */
#include "areas/poly/loop/LoopEntities.h"

#include "areas/poly/loop/LoopElements.h"
#include "base/Tolerance.h"
#include "wrap/Opened.h"
#include "wrap/database/CVykDatabase.h"
#include "wrap/database/CVykLayer.h"
#include "wrap/editor/DocumentLock.h"
#include "wrap/editor/HostSelection.h"
#include "wrap/editor/SysVarGuard.h"
#include "wrap/entities/CVykEntity.h"

#include <host/Blocks.h>
#include <host/Commands.h>
#include <host/Curves.h>
#include <host/Database.h>
#include <host/EntityLists.h>
#include <host/Input.h>
#include <host/Polylines.h>
#include <host/SymbolTables.h>

#include <cmath>
#include <memory>

namespace {

constexpr const wchar_t* kWrongRegion = L"領域の指定に誤りがあります";

AcGePoint3d spatial(PlanePoint point)
{
    return {point.x, point.y, 0};
}

std::unique_ptr<AcDbEntity> makeShape(const LoopSegment& segment)
{
    if (segment.isLine())
        return std::make_unique<AcDbLine>(spatial(segment.start), spatial(segment.end));
    return std::make_unique<AcDbArc>(spatial(segment.centre), segment.radius, segment.startAngle, segment.endAngle);
}

// Leaves closed as it was when the entity is no polyline, so the caller sets it beforehand.
bool isPolylineEntity(const AcDbEntity& entity, bool& closed)
{
    if (const AcDbPolyline* pPolyline = AcDbPolyline::cast(&entity)) {
        closed = pPolyline->isClosed();
        return true;
    }
    if (const AcDb2dPolyline* pPolyline = AcDb2dPolyline::cast(&entity)) {
        closed = pPolyline->isClosed();
        return true;
    }
    return false;
}

// Null when the drawing has no entity.
AcDbObjectId lastEntity()
{
    ads_name last;
    AcDbObjectId id;
    if (acdbEntLast(last) == RTNORM)
        acdbGetObjectId(id, last);
    return id;
}

// Four segments must give five vertices with the last on the first, as readAdsEntity repeats the
// first vertex of a closed polyline. Fewer vertices mean that a piece was not joined. The count is
// tested first, so front() and back() never meet an empty list.
bool closesOnItself(const AdsEntityRecord& record, std::size_t segmentCount)
{
    const auto& vertices = record.vertices;
    return vertices.size() == segmentCount + 1 && std::abs(vertices.front().x - vertices.back().x) <= g_dTolerance &&
           std::abs(vertices.front().y - vertices.back().y) <= g_dTolerance;
}

} // namespace

void showSegment(LoopSegment& segment, const CString& lineLayer)
{
    int colorIndex = CVykEntity::kByLayer;
    CVykLayer().getColorIndex(lineLayer, colorIndex);
    CVykEntity shown;
    // When the entity cannot be added the id is null, which eraseSegmentEntity passes over.
    segment.entity = succeeded(shown.append(makeShape(segment), colorIndex)) ? shown.id() : AcDbObjectId();
}

void eraseSegmentEntity(LoopSegment& segment)
{
    if (!segment.entity.isNull())
        CVykEntity(segment.entity).erase();
    // Forgets the id, so that a second call does nothing.
    segment.entity = {};
}

void eraseSegmentEntities(std::span<LoopSegment> segments)
{
    for (LoopSegment& segment : segments)
        eraseSegmentEntity(segment);
}

AcDbObjectId joinLoopSegments(std::span<const LoopSegment> segments)
{
    AcDbObjectIdArray ids;
    for (const LoopSegment& segment : segments)
        ids.append(segment.entity);
    const AcDbObjectId joined = joinSelectionToPolyline(ids);
    AdsEntityRecord record;
    if (joined.isNull() || !readAdsEntity(joined, record) || !closesOnItself(record, segments.size())) {
        acedAlert(kWrongRegion);
        // A polyline that does not close properly is removed, so that a failed join leaves none in
        // the drawing.
        if (!joined.isNull())
            CVykEntity(joined).erase();
        return {};
    }
    return joined;
}

AcDbObjectId joinSelectionToPolyline(const AcDbObjectIdArray& ids)
{
    const HostSelection set(ids);
    ads_name first;
    if (!set || failed(CVykEntity(ids.first()).getAdsName(first)))
        return {};
    bool isPolyline = false;
    bool closed = false;
    if (const Opened<AcDbEntity> pFirst(ids.first()); pFirst)
        isPolyline = isPolylineEntity(*pFirst, closed);
    if (closed)
        return {};

    const AcDbObjectId before = lastEntity();
    int status = RTERROR;
    {
        // PLINETYPE 2 makes the command create lightweight polylines, the only kind whose vertices
        // readAdsEntity reads. The guard covers just this block.
        const SysVarGuard lightweight(L"PLINETYPE", 2);
        // For a line or an arc the command first asks whether to turn it into a polyline, which
        // the extra Y answers. A polyline gets no such question, and the Y would be taken as the
        // next option.
        status = isPolyline ? acedCommand(RTSTR, L"_pedit", RTENAME, first, RTSTR, L"J", RTPICKS, set.name(), RTSTR,
                                          L"", RTSTR, L"", RTNONE)
                            : acedCommand(RTSTR, L"_pedit", RTENAME, first, RTSTR, L"Y", RTSTR, L"J", RTPICKS,
                                          set.name(), RTSTR, L"", RTSTR, L"", RTNONE);
    }
    if (status != RTNORM)
        return {};
    const AcDbObjectId joined = lastEntity();
    // A line or arc becomes a new entity, so an unchanged last entity means that nothing was made.
    // A polyline may keep its identity, and is not held to that test.
    return isPolyline || joined != before ? joined : AcDbObjectId();
}

bool measureCurve(AcDbObjectId id, double& area, double& length)
{
    const Opened<AcDbCurve> pCurve(id);
    double endParam = 0;
    // The length is the distance along the curve at its end parameter. The area may already be
    // written when a later step fails, so both values count only on true.
    return pCurve && pCurve->getArea(area) == Acad::eOk && pCurve->getEndParam(endParam) == Acad::eOk &&
           pCurve->getDistAtParam(endParam, length) == Acad::eOk;
}

bool isClosedPolyline(AcDbObjectId id)
{
    const Opened<AcDbPolyline> pPolyline(id);
    if (!pPolyline)
        return false;
    if (pPolyline->isClosed())
        return true;
    AcGePoint3d first, last;
    // More than one vertex is required, because a single one would coincide with itself and pass
    // as closed.
    return pPolyline->numVerts() > 1 && pPolyline->getPointAt(0, first) == Acad::eOk &&
           pPolyline->getPointAt(pPolyline->numVerts() - 1, last) == Acad::eOk && first.isEqualTo(last);
}

bool setDrawOrderTop(AcDbObjectId id, bool top)
{
    const DocumentLock lock;
    AcDbDatabase* pDb = workingDatabase();
    if (!lock || !pDb)
        return false;
    Opened<AcDbBlockTableRecord> pModelSpace(pDb->modelSpaceId(), AcDb::kForRead);
    AcDbSortentsTable* pSortTable = nullptr;
    // The last argument has the table created when model space has none yet.
    if (!pModelSpace || pModelSpace->getSortentsTable(pSortTable, AcDb::kForWrite, true) != Acad::eOk)
        return false;
    // The table was handed over open for write, and adopting it makes sure that it is closed on
    // return.
    const Opened<AcDbSortentsTable> sortTable = Opened<AcDbSortentsTable>::adopt(pSortTable);
    AcDbObjectIdArray ids;
    ids.append(id);
    return (top ? sortTable->moveToTop(ids) : sortTable->moveToBottom(ids)) == Acad::eOk;
}
