/*
 * Shows entities moving with the cursor by cloning them into a temporary block and transforming
 * one reference to it. During drag() the host calls sampler() for the point and update() to move
 * the reference. The destructor erases the block.
 */
#include "wrap/editor/CVykDragger.h"

#include "wrap/database/CVykDatabase.h"
#include "wrap/database/Tables.h"

#include <host/BlockReference.h>
#include <host/IdMapping.h>

namespace {

constexpr const ACHAR* kBlockName = L"Dragger";

// Null when the drawing refuses it.
AcDbObjectId addEmptyBlock(AcDbDatabase& db)
{
    CString name = kBlockName;
    AcDbObjectId takenId;
    // Success means that the name is taken: with Dragger and Dragger1 present, the loop ends at
    // Dragger2.
    for (int suffix = 1; succeeded(findRecord(db.blockTableId(), name, takenId)); ++suffix)
        name.Format(L"%s%d", kBlockName, suffix);

    AcDbObjectId id;
    addRecord(db.blockTableId(), name, std::make_unique<AcDbBlockTableRecord>(), id);
    return id;
}

} // namespace

CVykDragger::CVykDragger(const AcDbObjectIdArray& ids, const AcGePoint3d& basePoint)
    : m_blockId(addEmptyBlock(*workingDatabase())), m_basePoint(basePoint)
{
    if (m_blockId.isNull())
        return;
    // What cannot be copied is only missing from the picture; the user can still give the point.
    AcDbIdMapping mapping;
    workingDatabase()->deepCloneObjects(ids, m_blockId, mapping);
    // Placed at the origin, the reference shows the copies at their original coordinates.
    m_pReference = std::make_unique<AcDbBlockReference>(AcGePoint3d::kOrigin, m_blockId);
}

CVykDragger::~CVykDragger()
{
    m_pReference.reset();
    writeObject<AcDbBlockTableRecord>(m_blockId, [](auto& block) { return block.erase(); });
}

AcEdJig::DragStatus CVykDragger::doDrag()
{
    setDispPrompt(L"");
    return drag();
}

AcEdJig::DragStatus CVykDragger::sampler()
{
    setUserInputControls(kAccept3dCoordinates | kNullResponseAccepted);
    const DragStatus status = acquirePoint(m_currentPoint);
    // A cursor at rest gives kNoChange, which spares a redraw; a cancel or an empty answer passes
    // through.
    return status == kNormal && m_currentPoint == m_lastPoint ? kNoChange : status;
}

bool CVykDragger::update()
{
    m_lastPoint = m_currentPoint;
    const AcGeMatrix3d displacement = AcGeMatrix3d::translation(m_currentPoint - m_basePoint);
    // Undoes the last move, then makes the new one. With the base at x = 0, a cursor going from 5
    // to 8 gives -5 + 8 = 3.
    m_pReference->transformBy(displacement * m_lastInverse);
    m_lastInverse = displacement.inverse();
    return true;
}
