// CVykEntity: binding, identity, display and the common properties.
#include "wrap/entities/CVykEntity.h"

#include <host/EntityLists.h>
#include <host/Graphics.h>

namespace {

constexpr bool kErasedToo = true;

} // namespace

VykResultCode CVykEntity::attach(AcDbObjectId id)
{
    if (id.isNull())
        return VykResultCode::Failed;
    m_id = id;
    return VykResultCode::Ok;
}

VykResultCode CVykEntity::attachEntity(const CVykEntity& other)
{
    return attach(other.id());
}

VykResultCode CVykEntity::attachAdsName(const ads_name name)
{
    AcDbObjectId id;
    const VykResultCode result = toResult(acdbGetObjectId(id, name));
    return failed(result) ? result : attach(id);
}

VykResultCode CVykEntity::attachHandle(const CString& sHandle)
{
    ads_name name;
    return acdbHandEnt(sHandle, name) == RTNORM ? attachAdsName(name) : VykResultCode::Failed;
}

VykResultCode CVykEntity::attachLast()
{
    ads_name name;
    return acdbEntLast(name) == RTNORM ? attachAdsName(name) : VykResultCode::Failed;
}

AcDbObjectId CVykEntity::getLastEntityId()
{
    CVykEntity last;
    last.attachLast();
    return last.id();
}

VykResultCode CVykEntity::getObjectId(AcDbObjectId& id) const
{
    if (isNull())
        return VykResultCode::Failed;
    id = m_id;
    return VykResultCode::Ok;
}

VykResultCode CVykEntity::getAdsName(ads_name name) const
{
    return toResult(acdbGetAdsName(name, m_id));
}

VykResultCode CVykEntity::getHandle(CString& sHandle) const
{
    sHandle = getHandleText();
    return VykResultCode::Ok;
}

CString CVykEntity::getHandleText() const
{
    ACHAR text[AcDbHandle::kStrSiz] = {};
    m_id.handle().getIntoAsciiBuffer(text);
    return text;
}

AcRxClass* CVykEntity::isA() const
{
    const Opened<AcDbObject> pObject(m_id, AcDb::kForRead, kErasedToo);
    return pObject ? pObject->isA() : nullptr;
}

CString CVykEntity::getClassName() const
{
    const AcRxClass* pClass = isA();
    return pClass ? CString(pClass->name()) : CString();
}

CString CVykEntity::getDxfName() const
{
    const AcRxClass* pClass = isA();
    return pClass ? CString(pClass->dxfName()) : CString();
}

VykResultCode CVykEntity::getOwnerId(AcDbObjectId& ownerId) const
{
    return readObject<AcDbEntity>(m_id, [&](const AcDbEntity& entity) { ownerId = entity.blockId(); });
}

VykResultCode CVykEntity::testErased() const
{
    return Opened<AcDbEntity>(m_id, AcDb::kForRead, kErasedToo).apply([](const AcDbEntity& entity) {
        return entity.isErased() ? VykResultCode::Absent : VykResultCode::Present;
    });
}

VykResultCode CVykEntity::erase()
{
    if (!isValid() || isErased())
        return VykResultCode::Failed;
    return writeObject<AcDbEntity>(m_id, [](AcDbEntity& entity) { return entity.erase(); });
}

VykResultCode CVykEntity::highlight(bool on)
{
    return writeObject<AcDbEntity>(m_id, [on](AcDbEntity& entity) { on ? entity.highlight() : entity.unhighlight(); });
}

VykResultCode CVykEntity::redrawHighlight(bool on)
{
    ads_name name;
    const VykResultCode result = getAdsName(name);
    if (succeeded(result))
        acedRedraw(name, on ? kRedrawHighlight : kRedrawUnhighlight);
    return result;
}

VykResultCode CVykEntity::update()
{
    ads_name name;
    const VykResultCode result = getAdsName(name);
    if (succeeded(result))
        acdbEntUpd(name);
    return result;
}

VykResultCode CVykEntity::getVisibility(AcDb::Visibility& visibility) const
{
    return readObject<AcDbEntity>(m_id, [&](const AcDbEntity& entity) { visibility = entity.visibility(); });
}

VykResultCode CVykEntity::setVisibility(AcDb::Visibility visibility)
{
    return writeObject<AcDbEntity>(m_id, [&](AcDbEntity& entity) { return entity.setVisibility(visibility); });
}

VykResultCode CVykEntity::getColorIndex(int& colorIndex) const
{
    return readObject<AcDbEntity>(m_id, [&](const AcDbEntity& entity) { colorIndex = entity.colorIndex(); });
}

VykResultCode CVykEntity::setColorIndex(int colorIndex)
{
    return writeObject<AcDbEntity>(m_id, [&](AcDbEntity& entity) { return entity.setColorIndex(colorIndex); });
}

VykResultCode CVykEntity::getColor(AcCmColor& color) const
{
    return readObject<AcDbEntity>(m_id, [&](const AcDbEntity& entity) { color = entity.color(); });
}

VykResultCode CVykEntity::setColor(const AcCmColor& color)
{
    return writeObject<AcDbEntity>(m_id, [&](AcDbEntity& entity) { return entity.setColor(color); });
}

VykResultCode CVykEntity::getRGB(int& red, int& green, int& blue) const
{
    return readObject<AcDbEntity>(m_id, [&](const AcDbEntity& entity) {
        const AcCmColor color = entity.color();
        red = color.red();
        green = color.green();
        blue = color.blue();
    });
}

VykResultCode CVykEntity::setRGB(int red, int green, int blue)
{
    AcCmColor color;
    color.setRGB(red, green, blue);
    return setColor(color);
}

VykResultCode CVykEntity::getLayer(CString& sLayer) const
{
    return readObject<AcDbEntity>(m_id, [&](const AcDbEntity& entity) { sLayer = entity.layer(); });
}

VykResultCode CVykEntity::setLayer(const CString& sLayer)
{
    return writeObject<AcDbEntity>(m_id, [&](AcDbEntity& entity) { return entity.setLayer(sLayer); });
}

VykResultCode CVykEntity::getLinetype(CString& sLinetype) const
{
    return readObject<AcDbEntity>(m_id, [&](const AcDbEntity& entity) { sLinetype = entity.linetype(); });
}

VykResultCode CVykEntity::setLinetype(const CString& sLinetype)
{
    return writeObject<AcDbEntity>(m_id, [&](AcDbEntity& entity) { return entity.setLinetype(sLinetype); });
}

VykResultCode CVykEntity::getLinetypeScale(double& scale) const
{
    return readObject<AcDbEntity>(m_id, [&](const AcDbEntity& entity) { scale = entity.linetypeScale(); });
}

VykResultCode CVykEntity::setLinetypeScale(double scale)
{
    return writeObject<AcDbEntity>(m_id, [&](AcDbEntity& entity) { return entity.setLinetypeScale(scale); });
}

VykResultCode CVykEntity::getLineWeight(AcDb::LineWeight& weight) const
{
    return readObject<AcDbEntity>(m_id, [&](const AcDbEntity& entity) { weight = entity.lineWeight(); });
}

VykResultCode CVykEntity::setLineWeight(AcDb::LineWeight weight)
{
    return writeObject<AcDbEntity>(m_id, [&](AcDbEntity& entity) { return entity.setLineWeight(weight); });
}

VykResultCode CVykEntity::setPropertiesFrom(const CVykEntity& source)
{
    if (isNull() || source.isNull())
        return VykResultCode::NullObjectId;
    return writeObject<AcDbEntity>(m_id, [&](AcDbEntity& entity) {
        return readObject<AcDbEntity>(
            source.id(), [&](const AcDbEntity& model) { return okIf(entity.setPropertiesFrom(&model) == Acad::eOk); });
    });
}
