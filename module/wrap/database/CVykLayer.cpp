#include "wrap/database/CVykLayer.h"

#include "wrap/database/CVykColor.h"
#include "wrap/database/Tables.h"

#include <host/SymbolRecords.h>

namespace {

using Layer = AcDbLayerTableRecord;

Opened<Layer> openLayer(const CVykDatabase& db, const ACHAR* name, AcDb::OpenMode mode)
{
    return openEntry<Layer>(db->layerTableId(), name, mode);
}

// The flag operations answer a missing layer with Failed.
template <class Action>
VykResultCode applyToFlags(const CVykDatabase& db, const ACHAR* name, AcDb::OpenMode mode, Action action)
{
    const VykResultCode result = openLayer(db, name, mode).apply(action);
    return result == VykResultCode::KeyNotFound ? VykResultCode::Failed : result;
}

LayerStatus statusOf(const Layer& layer)
{
    return {.locked = layer.isLocked(), .frozen = layer.isFrozen(), .off = layer.isOff()};
}

// The host does not freeze the current layer; the other flags are set all the same.
void setStatusOf(Layer& layer, const LayerStatus& status)
{
    layer.setIsOff(status.off);
    layer.setIsFrozen(status.frozen);
    layer.setIsLocked(status.locked);
}

VykResultCode setLinetypeOf(Layer& layer, const CVykDatabase& db, const ACHAR* linetype)
{
    return openEntry<AcDbLinetypeTableRecord>(db->linetypeTableId(), linetype).apply([&](const auto& record) {
        return layer.setLinetypeObjectId(record.objectId());
    });
}

} // namespace

// The module's static objects can be made before a drawing is open, and outlive it.
CVykLayer::CVykLayer()
{
    if (m_db.get())
        getCurrentName(m_savedCurrentLayer);
}

CVykLayer::~CVykLayer()
{
    restoreCurrent();
}

void CVykLayer::restoreCurrent() const
{
    if (m_db.get() && m_db.get() == workingDatabase())
        setCurrent(m_savedCurrentLayer);
}

VykResultCode CVykLayer::exists(const ACHAR* name) const
{
    AcDbObjectId id;
    const VykResultCode result = getIdByName(name, id);
    return result == VykResultCode::Failed ? VykResultCode::NotFound : result;
}

VykResultCode CVykLayer::create(const ACHAR* name) const
{
    if (const VykResultCode found = exists(name); found != VykResultCode::NotFound)
        return found;
    auto pLayer = std::make_unique<Layer>();
    const VykResultCode result = setLinetypeOf(*pLayer, m_db, L"CONTINUOUS");
    AcDbObjectId id;
    return failed(result) ? result : addRecord(m_db->layerTableId(), name, std::move(pLayer), id);
}

VykResultCode CVykLayer::getCount(int& count) const
{
    AcDbObjectIdArray ids;
    const VykResultCode result = appendRecordIds(m_db->layerTableId(), ids);
    count = ids.length();
    return result;
}

VykResultCode CVykLayer::getNames(CStringArray& names) const
{
    return appendRecordNames(m_db->layerTableId(), names);
}

VykResultCode CVykLayer::saveAllStatus(LayerStatusMap& states) const
{
    return forEachRecord<Layer>(m_db->layerTableId(), AcDb::kForRead,
                                [&](const Layer& layer) { states.emplace(layer.name(), statusOf(layer)); });
}

VykResultCode CVykLayer::restoreAllStatus(const LayerStatusMap& states) const
{
    return forEachRecord<Layer>(m_db->layerTableId(), AcDb::kForWrite, [&](Layer& layer) {
        const auto saved = states.find(layer.name());
        if (saved != states.end() && saved->second != statusOf(layer))
            setStatusOf(layer, saved->second);
    });
}

VykResultCode CVykLayer::getCurrentName(CString& name) const
{
    return getNameById(m_db->clayer(), name);
}

VykResultCode CVykLayer::setCurrent(const ACHAR* name) const
{
    AcDbObjectId id;
    const VykResultCode result = getIdByName(name, id);
    // Without a change the drawing is not touched, so that merely holding a wrapper leaves nothing to undo.
    return failed(result) || id == m_db->clayer() ? result : toResult(m_db->setClayer(id));
}

VykResultCode CVykLayer::getIdByName(const ACHAR* name, AcDbObjectId& id) const
{
    return findRecord(m_db->layerTableId(), name, id);
}

VykResultCode CVykLayer::getNameById(AcDbObjectId id, CString& name) const
{
    return findRecordName(m_db->layerTableId(), id, name);
}

VykResultCode CVykLayer::isLocked(const ACHAR* name, bool& locked) const
{
    return applyToFlags(m_db, name, AcDb::kForRead, [&](const Layer& layer) { locked = layer.isLocked(); });
}

VykResultCode CVykLayer::setLocked(const ACHAR* name, bool locked) const
{
    return applyToFlags(m_db, name, AcDb::kForWrite, [&](Layer& layer) { layer.setIsLocked(locked); });
}

VykResultCode CVykLayer::isFrozen(const ACHAR* name, bool& frozen) const
{
    return applyToFlags(m_db, name, AcDb::kForRead, [&](const Layer& layer) { frozen = layer.isFrozen(); });
}

VykResultCode CVykLayer::setFrozen(const ACHAR* name, bool frozen) const
{
    return applyToFlags(m_db, name, AcDb::kForWrite, [&](Layer& layer) { layer.setIsFrozen(frozen); });
}

VykResultCode CVykLayer::isOff(const ACHAR* name, bool& off) const
{
    return applyToFlags(m_db, name, AcDb::kForRead, [&](const Layer& layer) { off = layer.isOff(); });
}

VykResultCode CVykLayer::setOff(const ACHAR* name, bool off) const
{
    return applyToFlags(m_db, name, AcDb::kForWrite, [&](Layer& layer) { layer.setIsOff(off); });
}

VykResultCode CVykLayer::getFlags(const ACHAR* name, bool& off, bool& frozen, bool& locked) const
{
    return applyToFlags(m_db, name, AcDb::kForRead, [&](const Layer& layer) {
        off = layer.isOff();
        frozen = layer.isFrozen();
        locked = layer.isLocked();
    });
}

VykResultCode CVykLayer::setFlags(const ACHAR* name, bool off, bool frozen, bool locked) const
{
    return setStatus(name, {.locked = locked, .frozen = frozen, .off = off});
}

VykResultCode CVykLayer::getStatus(const ACHAR* name, LayerStatus& status) const
{
    return getFlags(name, status.off, status.frozen, status.locked);
}

VykResultCode CVykLayer::setStatus(const ACHAR* name, const LayerStatus& status) const
{
    return applyToFlags(m_db, name, AcDb::kForWrite, [&](Layer& layer) { setStatusOf(layer, status); });
}

VykResultCode CVykLayer::erase(const ACHAR* name) const
{
    return openLayer(m_db, name, AcDb::kForWrite).apply([](Layer& layer) { return layer.erase(); });
}

VykResultCode CVykLayer::getColorIndex(const ACHAR* name, int& colorIndex) const
{
    return openLayer(m_db, name, AcDb::kForRead).apply([&](const Layer& layer) {
        colorIndex = layer.color().colorIndex();
    });
}

VykResultCode CVykLayer::setColorIndex(const ACHAR* name, int colorIndex) const
{
    AcCmColor color;
    const VykResultCode result = toResult(color.setColorIndex(colorIndex));
    return failed(result) ? result : setColor(name, color);
}

VykResultCode CVykLayer::getColorRGB(const ACHAR* name, int& red, int& green, int& blue) const
{
    return openLayer(m_db, name, AcDb::kForRead).apply([&](const Layer& layer) {
        return CVykColor::getRGBOf(layer.color(), red, green, blue);
    });
}

VykResultCode CVykLayer::setColorRGB(const ACHAR* name, unsigned char red, unsigned char green,
                                     unsigned char blue) const
{
    AcCmColor color;
    color.setRGB(red, green, blue);
    return setColor(name, color);
}

VykResultCode CVykLayer::getColor(const ACHAR* name, AcCmColor& color) const
{
    return openLayer(m_db, name, AcDb::kForRead).apply([&](const Layer& layer) { color = layer.color(); });
}

VykResultCode CVykLayer::setColor(const ACHAR* name, const AcCmColor& color) const
{
    return openLayer(m_db, name, AcDb::kForWrite).apply([&](Layer& layer) { return layer.setColor(color); });
}

VykResultCode CVykLayer::getLinetypeName(const ACHAR* name, CString& linetype) const
{
    return openLayer(m_db, name, AcDb::kForRead).apply([&](const Layer& layer) {
        return findRecordName(m_db->linetypeTableId(), layer.linetypeObjectId(), linetype);
    });
}

VykResultCode CVykLayer::setLinetype(const ACHAR* name, const ACHAR* linetype) const
{
    return openLayer(m_db, name, AcDb::kForWrite).apply([&](Layer& layer) {
        return setLinetypeOf(layer, m_db, linetype);
    });
}

VykResultCode CVykLayer::setPlottable(const ACHAR* name, bool plottable) const
{
    return openLayer(m_db, name, AcDb::kForWrite).apply([&](Layer& layer) { return layer.setIsPlottable(plottable); });
}

VykResultCode CVykLayer::getLineWeight(const ACHAR* name, int& lineWeight) const
{
    return openLayer(m_db, name, AcDb::kForRead).apply([&](const Layer& layer) { lineWeight = layer.lineWeight(); });
}
