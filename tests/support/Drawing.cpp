/*
 * Reads and changes the drawing through the working database, which is fetched anew on each call,
 * so the functions follow a test that switches drawings. Statuses of changes go through require,
 * which turns a refusal into an exception and so stops the test where it went wrong. Adding an
 * entity finds its layer with layerNamed, which makes a missing one, while reading in entitiesOf
 * only compares layer names and leaves the drawing as it is.
 */
#include "support/Drawing.h"

#include "support/Reading.h"
#include "system/Encoding.h"
#include "system/Text.h"

#include <host/Blocks.h>
#include <host/Database.h>
#include <host/SymbolRecords.h>

namespace support {
namespace {

AcDbDatabase& drawing()
{
    return *acdbHostApplicationServices()->workingDatabase();
}

void require(Acad::ErrorStatus status)
{
    if (status != Acad::eOk)
        throw std::runtime_error("the drawing refused, with status " + std::to_string(status));
}

AcDbObjectId layerNamed(const AnyText& name)
{
    AcDbObjectId id = existing<AcDbLayerTable>(drawing().layerTableId()).idOf(name.c_str());
    if (!id.isNull())
        return id;
    // The unique_ptr frees the record if a require throws. After add the database owns it, so it
    // is released from the pointer and only closed.
    auto layer = std::make_unique<AcDbLayerTableRecord>();
    require(layer->setName(name.c_str()));
    require(host::Editing<AcDbLayerTable>(drawing().layerTableId())->add(id, layer.get()));
    layer.release()->close();
    return id;
}

std::string nameOf(AcDbObjectId record)
{
    return host::toUtf8(existing<AcDbSymbolTableRecord>(record).name());
}

} // namespace

AcDbObjectId addLayer(const AnyText& name, LayerState state)
{
    const AcDbObjectId id = layerNamed(name);
    const host::Editing<AcDbLayerTableRecord> layer(id);
    // All three flags are written each time, so a layer has one state: one that was frozen and is
    // now asked to be Locked is thawed as well, and Normal clears everything.
    require(layer->setIsOff(state == LayerState::Off));
    require(layer->setIsFrozen(state == LayerState::Frozen));
    require(layer->setIsLocked(state == LayerState::Locked));
    return id;
}

void setCurrentLayer(const AnyText& name)
{
    require(drawing().setClayer(layerNamed(name)));
}

std::string currentLayer()
{
    return nameOf(drawing().clayer());
}

std::vector<std::string> layerNames()
{
    return readEach(existing<AcDbLayerTable>(drawing().layerTableId()).recordIds(), nameOf);
}

std::vector<std::string> blockNames()
{
    std::vector<AcDbObjectId> blocks = existing<AcDbBlockTable>(drawing().blockTableId()).recordIds();
    // Model space and the paper layouts are records of the block table too, and are not block
    // definitions.
    std::erase_if(blocks, [](AcDbObjectId id) { return existing<AcDbBlockTableRecord>(id).isLayout(); });
    return readEach(blocks, nameOf);
}

AcDbObjectId add(std::unique_ptr<AcDbEntity> entity, const AnyText& layer)
{
    // An empty name means that none was given; the entity then keeps its layer.
    if (!layer.wide.empty())
        require(entity->setLayer(layerNamed(layer), true, true));
    return host::appendEntity(drawing().currentSpaceId(), std::move(entity));
}

std::vector<AcDbObjectId> entitiesOf(const AcRxClass* kind, const AnyText& layer)
{
    std::vector<AcDbObjectId> ids = existing<AcDbBlockTableRecord>(drawing().currentSpaceId()).entityIds();
    std::erase_if(ids, [&](AcDbObjectId id) {
        const AcDbEntity& entity = existing<AcDbEntity>(id);
        // isKindOf accepts derived classes too, which is how entities() gets everything by asking
        // for AcDbEntity. Letter case in layer names does not matter: "walls" finds what is on
        // "WALLS".
        return !entity.isKindOf(kind) || !(layer.wide.empty() || host::equalsNoCase(entity.layer(), layer.wide));
    });
    return ids;
}

std::vector<AcDbObjectId> entities(const AnyText& layer)
{
    return entitiesOf(AcDbEntity::desc(), layer);
}

std::vector<std::string> entityKinds(const AnyText& layer)
{
    return readEach(entities(layer), [](AcDbObjectId id) { return host::toUtf8(existing<AcDbEntity>(id).dxfName()); });
}

AcDbObjectId lastEntity()
{
    const std::vector<AcDbObjectId> ids = entities();
    return ids.empty() ? AcDbObjectId() : ids.back();
}

std::string layerOf(AcDbObjectId id)
{
    return host::toUtf8(existing<AcDbEntity>(id).layer());
}

Box extentsOf(AcDbObjectId id)
{
    AcDbExtents extents;
    require(existing<AcDbEntity>(id).getGeomExtents(extents));
    return {extents.minPoint().x, extents.minPoint().y, extents.maxPoint().x, extents.maxPoint().y};
}

} // namespace support
