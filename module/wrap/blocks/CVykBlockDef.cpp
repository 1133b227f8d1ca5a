#include "wrap/blocks/CVykBlockDef.h"

#include "wrap/database/Tables.h"
#include "wrap/editor/CVykSS.h"
#include "wrap/entities/CVykEntity.h"

#include <host/BlockReference.h>
#include <host/Blocks.h>
#include <host/Database.h>
#include <host/IdMapping.h>

namespace {

constexpr const ACHAR* kAnonymousName = L"*D";

} // namespace

VykResultCode CVykBlockDef::attach(AcDbObjectId id)
{
    const VykResultCode result = getNameById(id, m_sName);
    if (succeeded(result))
        m_id = id;
    return result;
}

VykResultCode CVykBlockDef::attachByName(const CString& sName)
{
    const VykResultCode result = getIdByName(sName, m_id);
    if (succeeded(result))
        m_sName = sName;
    return result;
}

void CVykBlockDef::clear()
{
    m_id.setNull();
    m_sName.Empty();
}

VykResultCode CVykBlockDef::getIdByName(const CString& sName, AcDbObjectId& id) const
{
    return findRecord(m_db->blockTableId(), sName, id);
}

VykResultCode CVykBlockDef::getNameById(AcDbObjectId id, CString& sName)
{
    const Opened<AcDbBlockTableRecord> pRecord(id);
    if (!pRecord)
        return VykResultCode::Failed;
    sName = pRecord->name();
    return VykResultCode::Ok;
}

VykResultCode CVykBlockDef::getBlockNames(CStringArray& names, AcDbDatabase* pDb)
{
    return okIf(succeeded(appendRecordNames(orWorkingDatabase(pDb)->blockTableId(), names)));
}

VykResultCode CVykBlockDef::create(const CString& sName, const AcGePoint3d& basePoint, const AcDbObjectIdArray& ids)
{
    AcDbObjectId recordId;
    if (succeeded(getIdByName(sName, recordId)))
        return VykResultCode::Failed;
    auto pRecord = std::make_unique<AcDbBlockTableRecord>();
    pRecord->setOrigin(basePoint);
    if (const VykResultCode result = addRecord(m_db->blockTableId(), sName, std::move(pRecord), recordId);
        failed(result))
        return result;
    attach(recordId);
    AcDbIdMapping mapping;
    const VykResultCode result = toResult(m_db->deepCloneObjects(ids, recordId, mapping));
    if (failed(result))
        erase();
    return result;
}

VykResultCode CVykBlockDef::createFromSelection(const CString& sName, const AcGePoint3d& basePoint,
                                                const CVykSS& selection)
{
    AcDbObjectIdArray ids;
    selection.getIds(ids);
    return create(sName, basePoint, ids);
}

VykResultCode CVykBlockDef::createFromSelectionSet(const CString& sName, const AcGePoint3d& basePoint,
                                                   const ads_name selection)
{
    AcDbObjectIdArray ids;
    CVykSS::adsNameToIds(selection, ids);
    return ids.isEmpty() ? VykResultCode::Failed : create(sName, basePoint, ids);
}

VykResultCode CVykBlockDef::createAnonymous(const CVykSS& selection, const AcGePoint3d& basePoint)
{
    return createFromSelection(kAnonymousName, basePoint, selection);
}

VykResultCode CVykBlockDef::createCopy(const CString& sName)
{
    AcDbObjectIdArray ids;
    const VykResultCode result = getEntityIds(ids);
    return failed(result) ? result : create(sName, AcGePoint3d::kOrigin, ids);
}

VykResultCode CVykBlockDef::insertDrawing(const CString& sName, const CString& sPath)
{
    AcDbDatabase source(/*buildDefaultDrawing=*/false);
    if (source.readDwgFile(sPath) != Acad::eOk)
        return VykResultCode::NotFound;
    AcDbObjectId recordId;
    if (m_db->insert(recordId, sName, &source, /*preserveSource=*/false) != Acad::eOk)
        return VykResultCode::Failed;
    return attach(recordId);
}

VykResultCode CVykBlockDef::erase()
{
    AcDbObjectId recordId;
    if (failed(getIdByName(m_sName, recordId)))
        return VykResultCode::Ok;
    const Opened<AcDbBlockTableRecord> pRecord(recordId, AcDb::kForWrite);
    return okIf(pRecord && pRecord->erase() == Acad::eOk);
}

VykResultCode CVykBlockDef::getEntityIds(AcDbObjectIdArray& ids) const
{
    return okIf(succeeded(appendEntityIds(m_id, ids)));
}

VykResultCode CVykBlockDef::copyEntitiesTo(AcDbObjectId ownerId, AcDbObjectIdArray& copyIds) const
{
    AcDbObjectIdArray ids;
    AcDbIdMapping mapping;
    if (failed(getEntityIds(ids)) || m_db->deepCloneObjects(ids, ownerId, mapping) != Acad::eOk)
        return VykResultCode::Failed;
    for (const AcDbIdPair& pair : mapping.pairs())
        copyIds.append(pair.value());
    return VykResultCode::Ok;
}

void CVykBlockDef::getConstantAttributeTexts(CMapStringToString& texts) const
{
    forEachAttributeDefinition([&](const AcDbAttributeDefinition& definition) {
        if (definition.isConstant())
            texts.SetAt(definition.tag(), definition.textString());
    });
}

VykResultCode
CVykBlockDef::forEachAttributeDefinition(const std::function<void(const AcDbAttributeDefinition&)>& visit) const
{
    AcDbObjectIdArray ids;
    const VykResultCode result = getEntityIds(ids);
    for (const AcDbObjectId id : ids)
        readObject<AcDbAttributeDefinition>(id, visit);
    return result;
}

VykResultCode CVykBlockDef::getExtents(AcDbExtents& extents) const
{
    AcDbObjectIdArray ids;
    getEntityIds(ids);
    for (const AcDbObjectId id : ids)
        CVykEntity(id).getExtents(extents);
    return okIf(!ids.isEmpty());
}

VykResultCode CVykBlockDef::getOrigin(AcGePoint3d& basePoint) const
{
    return readObject<AcDbBlockTableRecord>(m_id,
                                            [&](const AcDbBlockTableRecord& record) { basePoint = record.origin(); });
}
