#include "wrap/annotation/CVykDimStyleDef.h"

#include "wrap/annotation/TextStyles.h"
#include "wrap/database/Tables.h"

#include <host/Database.h>
#include <host/DimensionStyle.h>

VykResultCode CVykDimStyleDef::attach(AcDbObjectId id)
{
    const VykResultCode result = getNameById(id, m_sName);
    if (succeeded(result))
        m_id = id;
    return result;
}

VykResultCode CVykDimStyleDef::attachByName(const CString& sName)
{
    const VykResultCode result = getIdByName(sName, m_id);
    if (succeeded(result))
        m_sName = sName;
    return result;
}

VykResultCode CVykDimStyleDef::getIdByName(const CString& sName, AcDbObjectId& id) const
{
    return readObject<AcDbDimStyleTable>(m_db->dimStyleTableId(),
                                         [&](const AcDbDimStyleTable& table) { return table.getAt(sName, id); });
}

VykResultCode CVykDimStyleDef::getNameById(AcDbObjectId id, CString& sName)
{
    return readObject<AcDbDimStyleTableRecord>(id, [&](const AcDbDimStyleTableRecord& style) { sName = style.name(); });
}

VykResultCode CVykDimStyleDef::getNames(CStringArray& names) const
{
    return appendRecordNames(m_db->dimStyleTableId(), names);
}

VykResultCode CVykDimStyleDef::has(const CString& sName) const
{
    AcDbObjectId id;
    const VykResultCode result = getIdByName(sName, id);
    return result == VykResultCode::KeyNotFound ? VykResultCode::NotFound : result;
}

VykResultCode CVykDimStyleDef::setCurrent()
{
    if (const VykResultCode result = toResult(m_db->setDimstyle(m_id)); failed(result))
        return result;
    return readObject<AcDbDimStyleTableRecord>(
        m_id, [&](const AcDbDimStyleTableRecord& style) { m_db->setDimstyleData(&style); });
}

void CVykDimStyleDef::getCurrentId(AcDbObjectId& id) const
{
    id = m_db->dimstyle();
}

VykResultCode CVykDimStyleDef::getCurrentName(CString& sName) const
{
    return getNameById(m_db->dimstyle(), sName);
}

VykResultCode CVykDimStyleDef::setDimscale(double scale)
{
    return writeObject<AcDbDimStyleTableRecord>(m_id,
                                                [&](AcDbDimStyleTableRecord& style) { style.setDimscale(scale); });
}

VykResultCode CVykDimStyleDef::getDimscale(double& scale) const
{
    return readObject<AcDbDimStyleTableRecord>(m_id,
                                               [&](const AcDbDimStyleTableRecord& style) { scale = style.dimscale(); });
}

VykResultCode CVykDimStyleDef::setDimtxt(double height)
{
    return writeObject<AcDbDimStyleTableRecord>(m_id, [&](AcDbDimStyleTableRecord& style) { style.setDimtxt(height); });
}

VykResultCode CVykDimStyleDef::getDimtxt(double& height) const
{
    return readObject<AcDbDimStyleTableRecord>(m_id,
                                               [&](const AcDbDimStyleTableRecord& style) { height = style.dimtxt(); });
}

VykResultCode CVykDimStyleDef::setDimtxsty(const CVykTextStyle& textStyle)
{
    return writeObject<AcDbDimStyleTableRecord>(
        m_id, [&](AcDbDimStyleTableRecord& style) { style.setDimtxsty(idOf(textStyle)); });
}

VykResultCode CVykDimStyleDef::createCopy(AcDbObjectId sourceId, const CString& sName, AcDbObjectId& copyId,
                                          bool applyFactor, double linearFactor)
{
    if (succeeded(getIdByName(sName, copyId)))
        return VykResultCode::Ok;

    std::unique_ptr<AcDbDimStyleTableRecord> pCopy;
    VykResultCode result = readObject<AcDbDimStyleTableRecord>(sourceId, [&](const AcDbDimStyleTableRecord& source) {
        pCopy.reset(AcDbDimStyleTableRecord::cast(source.clone()));
        return applyFactor ? pCopy->setDimlfac(linearFactor) : Acad::eOk;
    });
    if (succeeded(result))
        result = addRecord(m_db->dimStyleTableId(), sName, std::move(pCopy), copyId);
    return failed(result) ? result : attach(copyId);
}
