/*
 * Holds the entities that belong to an owning entity, loose in memory while the owner has no id
 * and by id in its store afterwards. didAppend moves them into the store when the owner enters it,
 * and didClone gives a copied owner loose clones of its own. A sequence end is added in the store
 * once there are items.
 */
#include "database/SubEntities.h"

#include "database/ObjectStore.h"

namespace host {
namespace {

// The entity stays open for write. One without a layer takes over the owner's properties.
AcDbObjectId addTo(const AcDbEntity& owner, std::unique_ptr<AcDbEntity> entity)
{
    if (entity->layerId().isNull())
        entity->setPropertiesFrom(&owner);
    return ObjectStore::of(owner.objectId())->add(entity.release(), owner.objectId());
}

void close(AcDbObjectId id)
{
    ObjectStore::of(id)->close(id);
}

} // namespace

std::vector<const AcDbEntity*> SubEntities::live() const
{
    std::vector<const AcDbEntity*> entities;
    for (const Item& item : items_) {
        if (!item.id.isErased())
            entities.push_back(&item.entity());
    }
    return entities;
}

std::vector<AcDbObjectId> SubEntities::ids() const
{
    std::vector<AcDbObjectId> ids;
    for (const Item& item : items_) {
        if (peek(item.id))
            ids.push_back(item.id);
    }
    return ids;
}

// The returned pointer is not the caller's to delete. With leaveOpen on a stored owner, the caller
// has to close the entity.
AcDbEntity* SubEntities::append(const AcDbEntity& owner, std::unique_ptr<AcDbEntity> entity, bool leaveOpen)
{
    AcDbEntity* appended = entity.get();
    if (owner.objectId().isNull()) {
        items_.emplace_back(std::move(entity));
        return appended;
    }
    items_.emplace_back(addTo(owner, std::move(entity)));
    if (!leaveOpen)
        appended->close();
    ensureSequenceEnd(owner);
    return appended;
}

void SubEntities::clear()
{
    // The list is emptied before the first erase, so whatever the erasing sets off already finds
    // it empty.
    for (const Item& item : std::exchange(items_, {}))
        eraseObject(item.id);
}

void SubEntities::didAppend(const AcDbEntity& owner)
{
    for (Item& item : items_) {
        // An item that is not loose still refers to a stored entity, so it is cloned and the new
        // owner gets one of its own.
        item.id = addTo(owner, item.loose ? std::move(item.loose) : item.entity().cloneEntity());
        close(item.id);
    }
    sequenceEnd_.setNull();
    if (!empty())
        ensureSequenceEnd(owner);
}

// Erased items go first, so that they are not cloned back to life. The sequence end is forgotten
// because it belongs to the original.
void SubEntities::didClone()
{
    std::erase_if(items_, [](const Item& item) { return item.id.isErased(); });
    for (Item& item : items_) {
        if (!item.loose)
            item = Item(item.entity().cloneEntity());
    }
    sequenceEnd_.setNull();
}

void SubEntities::enter(AcDbObjectId loaded)
{
    if (peek<AcDbSequenceEnd>(loaded))
        sequenceEnd_ = loaded;
    else
        items_.emplace_back(loaded);
}

// Made once; later calls leave the existing one in place.
void SubEntities::ensureSequenceEnd(const AcDbEntity& owner)
{
    if (sequenceEnd_.isNull()) {
        sequenceEnd_ = addTo(owner, std::make_unique<AcDbSequenceEnd>());
        close(sequenceEnd_);
    }
}

} // namespace host
