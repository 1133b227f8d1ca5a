/*
 * Gets from ids to objects, for reading and for editing, and answers common questions about them.
 * Reading only looks into the slot of the id and opens nothing. Editing counts the editors in the
 * slot, and the last one to leave finishes the change. Adding and erasing are built on that, so
 * each holds its container or object only for the length of the call.
 */
#include "database/Access.h"

#include "database/DatabaseParts.h"
#include "database/ObjectExtras.h"

#include <host/Blocks.h>
#include <host/Dictionaries.h>
#include <host/SymbolRecords.h>

namespace host {

const AcDbObject* peekObject(AcDbObjectId id, bool evenErased)
{
    const Slot* slot = ObjectStore::slotOf(id);
    // Null as well when the slot holds no object. The pointer is only lent.
    return slot && (evenErased || !slot->isErased) ? slot->object.get() : nullptr;
}

AcDbObject* beginEditing(AcDbObjectId id)
{
    Slot* slot = ObjectStore::slotOf(id);
    if (!slot || !slot->object)
        return nullptr;
    // Edits of one object may nest: with two, the count runs 1, 2, 1, 0, and endEditing() finishes
    // the change once, at 0. Erased objects are not refused here.
    ++slot->editors;
    return slot->object.get();
}

void endEditing(AcDbObject& object)
{
    const AcDbObjectId id = object.objectId();
    Slot* slot = ObjectStore::slotOf(id);
    // An object without a slot has nothing to finish. While the slot is marked as being written,
    // the change is not finished here even at 0.
    if (slot && --slot->editors == 0 && !slot->isWriting)
        ObjectStore::of(id)->finishChange(id);
}

AcDbObjectId appendEntity(AcDbObjectId block, std::unique_ptr<AcDbEntity> entity)
{
    const Editing<AcDbBlockTableRecord> record(block);
    AcDbObjectId id;
    // The pointer is given up only after the append has succeeded; otherwise the entity is freed
    // on return.
    if (record && record->appendAcDbEntity(id, entity.get()) == Acad::eOk)
        entity.release()->close();
    return id;
}

AcDbObjectId addEntry(AcDbObjectId dictionary, const wchar_t* key, std::unique_ptr<AcDbObject> object)
{
    const Editing<AcDbDictionary> owner(dictionary);
    AcDbObjectId id;
    if (owner && owner->setAt(key, object.get(), id) == Acad::eOk)
        object.release()->close();
    return id;
}

void eraseObject(AcDbObjectId id)
{
    if (const Editing<> object{id})
        object->erase();
}

AcDbDatabase* databaseOrWorking(const AcDbObject& object)
{
    AcDbDatabase* own = object.database();
    return own ? own : acdbHostApplicationServices()->workingDatabase();
}

bool isLive(AcDbObjectId id)
{
    // A damaged file can make objects own each other.
    constexpr int kDeepestOwnership = 256;
    // Climbs from owner to owner, each of which must be live. An entity in a block passes through
    // the record to the block table, which has no owner and so ends the climb with true.
    for (int depth = 0; depth < kDeepestOwnership; ++depth) {
        const AcDbObject* object = peek(id);
        if (!object)
            return false;
        if (object->ownerId().isNull())
            return AcDbSymbolTable::cast(object) || id == id.database()->namedObjectsDictionaryId();
        id = object->ownerId();
    }
    return false;
}

bool isOnLockedLayer(const AcDbEntity& entity)
{
    const auto* layer = peek<AcDbLayerTableRecord>(entity.layerId());
    if (!layer || !layer->isLocked())
        return false;
    // A lock counts only for what lies directly in a layout; entities within other block
    // definitions are not held by it.
    const auto* block = peek<AcDbBlockTableRecord>(entity.blockId());
    return block && block->isLayout();
}

bool isShown(const AcDbEntity& entity)
{
    const auto* layer = peek<AcDbLayerTableRecord>(entity.layerId());
    // An entity whose layer cannot be found is judged by its own visibility alone.
    return entity.visibility() == AcDb::kVisible && !(layer && (layer->isOff() || layer->isFrozen()));
}

bool isHighlighted(AcDbObjectId entity)
{
    const Slot* slot = ObjectStore::slotOf(entity);
    return slot && slot->isHighlighted;
}

void setHighlighted(AcDbObjectId entity, bool on)
{
    Slot* slot = ObjectStore::slotOf(entity);
    // The display count rises only on a real change, so repeating a call does not make the display
    // look outdated. The flag is set in the slot directly, without an edit.
    if (slot && slot->isHighlighted != on) {
        slot->isHighlighted = on;
        ++entity.database()->parts().displayCount;
    }
}

std::vector<AcDbObjectId> groupsHolding(AcDbObjectId entity)
{
    std::vector<AcDbObjectId> groups;
    if (const AcDbObject* member = peek(entity)) {
        // Groups are found through the entity's reactors instead of searching all groups. has()
        // confirms each, as being a reactor does not prove membership.
        for (const AcDbObjectId reactor : member->extras().reactors) {
            const auto* group = peek<AcDbGroup>(reactor);
            if (group && group->has(entity))
                groups.push_back(reactor);
        }
    }
    return groups;
}

} // namespace host
