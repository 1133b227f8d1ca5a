// CVykEntity: adding entities to a drawing.
#include "wrap/entities/CVykEntity.h"

#include "wrap/OwnedEntities.h"

#include <host/Blocks.h>
#include <host/Database.h>
#include <host/Layouts.h>

namespace {

Opened<AcDbBlockTableRecord> openSpace(const AcDbDatabase& db, const CString& sLayoutName)
{
    if (sLayoutName.IsEmpty())
        return Opened<AcDbBlockTableRecord>(db.modelSpaceId(), AcDb::kForWrite);
    const Opened<AcDbLayout> pLayout(acdbHostApplicationServices()->layoutManager()->findLayoutNamed(sLayoutName, &db));
    if (!pLayout)
        return Opened<AcDbBlockTableRecord>::failure(VykResultCode::Failed);
    return Opened<AcDbBlockTableRecord>(pLayout->getBlockTableRecordId(), AcDb::kForWrite);
}

} // namespace

VykResultCode CVykEntity::append(std::unique_ptr<AcDbEntity> pEntity, int colorIndex)
{
    if (pEntity)
        pEntity->setColorIndex(colorIndex);
    return appendAndBind(std::move(pEntity));
}

VykResultCode CVykEntity::appendEntity(std::unique_ptr<AcDbEntity> pEntity, AcDbObjectId& newId, int colorIndex)
{
    const VykResultCode result = append(std::move(pEntity), colorIndex);
    return failed(result) ? result : getObjectId(newId);
}

VykResultCode CVykEntity::appendAndBind(std::unique_ptr<AcDbEntity> pEntity)
{
    AcDbObjectId newId;
    const VykResultCode result = appendToSpace(std::move(pEntity), newId, m_db.get(), m_sTargetSpace);
    return failed(result) ? result : attach(newId);
}

VykResultCode CVykEntity::appendToSpace(std::unique_ptr<AcDbEntity> pEntity, AcDbObjectId& newId, AcDbDatabase* pDb,
                                        const CString& sLayoutName)
{
    if (!pEntity)
        return VykResultCode::NullEntityPointer;
    const auto add = [&](AcDbEntity* pNew) { return appendToSpace(*pNew, newId, pDb, sLayoutName); };
    return Opened<AcDbEntity>::byAdding(std::move(pEntity), add).result();
}

VykResultCode CVykEntity::appendToSpace(AcDbEntity& entity, AcDbObjectId& newId, AcDbDatabase* pDb,
                                        const CString& sLayoutName)
{
    return openSpace(*orWorkingDatabase(pDb), sLayoutName).apply([&](AcDbBlockTableRecord& space) {
        return space.appendAcDbEntity(newId, &entity);
    });
}

VykResultCode CVykEntity::appendAll(OwnedEntities& entities, AcDbObjectIdArray& ids)
{
    for (int i = 0; i < entities.length(); ++i) {
        CVykEntity added;
        if (const VykResultCode result = added.append(entities.take(i)); failed(result))
            return result;
        ids.append(added.id());
    }
    return VykResultCode::Ok;
}

VykResultCode CVykEntity::copy(AcDbObjectId& copyId) const
{
    // Opened for write, so that what is on a locked layer is not copied either.
    AcDbEntity* pCopy = nullptr;
    const VykResultCode result = writeObject<AcDbEntity>(
        m_id, [&](const AcDbEntity& entity) { return entity.getTransformedCopy(AcGeMatrix3d::kIdentity, pCopy); });
    if (failed(result))
        return result;
    return okIf(succeeded(appendToSpace(std::unique_ptr<AcDbEntity>(pCopy), copyId, m_db.get(), m_sTargetSpace)));
}
