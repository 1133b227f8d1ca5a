// The store's part in adding, opening, changing and erasing: the rules, the undo record and the notifications.
#include "database/DatabaseParts.h"
#include "database/ObjectExtras.h"
#include "database/SubEntities.h"
#include "database/symbols/BlockBounds.h"

#include <host/Blocks.h>

namespace host {
namespace {

// Either an open for write or a raised editors count makes a slot writable. finishChange raises
// the count around willClose, so what an object changes in itself from there passes beginChange.
bool isWritable(const Slot& slot)
{
    return slot.isWriting || slot.editors > 0;
}

// Must run after place, because the sub-entities are added under the entity's own id, which place
// sets. The object's own hook comes last, when the defaults and sub-entities are already in.
void complete(AcDbObject& object)
{
    registerApplications(object);
    if (AcDbEntity* entity = AcDbEntity::cast(&object)) {
        entity->setDatabaseDefaults();
        if (SubEntities* subEntities = entity->subEntities())
            subEntities->didAppend(*entity);
    }
    object.didAppend();
}

} // namespace

// Walks a copy of the list, so that a notification may change the list itself. A reactor added
// meanwhile is first told of the next notification.
template <class Notification>
void ObjectStore::notify(const Notification& notification)
{
    // A reactor may remove itself or another.
    for (AcDbDatabaseReactor* reactor : std::vector(reactors)) {
        // Looked up again just before its call, since one removed by an earlier call may already
        // be destroyed.
        if (std::find(reactors.begin(), reactors.end(), reactor) != reactors.end())
            notification(*reactor);
    }
}

// The store takes over the object and leaves it open for write, so the caller has to close the id.
AcDbObjectId ObjectStore::add(AcDbObject* object, AcDbObjectId owner)
{
    const AcDbObjectId id = reserve();
    addAt(id, object, owner);
    return id;
}

AcDbObjectId ObjectStore::addClosed(std::unique_ptr<AcDbObject> object, AcDbObjectId owner)
{
    const AcDbObjectId id = add(object.release(), owner);
    close(id);
    return id;
}

// The undo action is recorded before complete and the reactors run. What they record lies on top
// of it and is therefore reverted first.
void ObjectStore::addAt(AcDbObjectId id, AcDbObject* object, AcDbObjectId owner)
{
    place(id, std::unique_ptr<AcDbObject>(object), owner);
    Slot& added = slot(id);
    // isNew makes the first close call willClose even if nothing was changed since, and keeps that
    // close from sending objectModified on top of objectAppended.
    added.isWriting = added.isNew = true;
    ++openCount_;

    if (UndoLog& undo = database_.parts().undo; undo.isRecording()) {
        // With the present stamp the slot counts as already kept, so keepForUndo takes no snapshot
        // of an object that undoing this step marks as erased anyway.
        added.undoStamp = undo.stamp();
        undo.record([this, id] { setUndone(id, true); }, id);
    }
    const auto* block = peek<AcDbBlockTableRecord>(owner, true);
    if (block && AcDbEntity::cast(object) && !isBlockBound(*object)) {
        block->enter(id);
        if (block->isLayout())
            addToChain(id);
    }
    noteChange(id);
    complete(*object);
    notify([&](AcDbDatabaseReactor& reactor) { reactor.objectAppended(&database_, object); });
}

// Allows several readers or one writer. Each success raises openCount_ by one and needs one close;
// a refusal changes nothing.
Acad::ErrorStatus ObjectStore::open(AcDbObjectId id, AcDb::OpenMode mode, bool openErased)
{
    Slot& opened = slot(id);
    if (opened.isErased && !openErased)
        return Acad::eWasErased;
    if (opened.isWriting)
        return Acad::eWasOpenForWrite;
    if (mode == AcDb::kForRead) {
        ++opened.readers;
    } else {
        // Modes other than kForRead are all treated as opening for write.
        if (opened.readers > 0)
            return Acad::eWasOpenForRead;
        const AcDbEntity* entity = AcDbEntity::cast(opened.object.get());
        if (entity && isOnLockedLayer(*entity))
            return Acad::eOnLockedLayer;
        opened.isWriting = true;
    }
    ++openCount_;
    return Acad::eOk;
}

Acad::ErrorStatus ObjectStore::close(AcDbObjectId id)
{
    Slot& closed = slot(id);
    if (closed.isWriting) {
        // Runs while isWriting still holds, so willClose and the reactors see the object as open
        // for write.
        finishChange(id);
        closed.isWriting = false;
    } else if (closed.readers > 0) {
        --closed.readers;
    } else {
        return Acad::eInvalidOpenState;
    }
    --openCount_;
    return Acad::eOk;
}

void ObjectStore::finishChange(AcDbObjectId id)
{
    // This reference is used again after willClose, which may add objects. That works because
    // SlotList grows by chunks and does not move the slots it has.
    Slot& changed = slot(id);
    if (!changed.isChanged && !changed.isNew)
        return;
    if (!changed.isErased && !isLoading_) {
        ++changed.editors;
        changed.object->willClose();
        --changed.editors;
    }
    // The flags are cleared before the reactors are told, so that a change made by a reactor sets
    // isChanged anew and is not wiped out afterwards.
    const bool wasNew = changed.isNew;
    changed.isChanged = changed.isNew = false;
    if (!wasNew)
        notify([&](AcDbDatabaseReactor& reactor) { reactor.objectModified(&database_, changed.object.get()); });
}

// Has to be called before the object is altered, because keepForUndo takes its snapshot from the
// object as it stands.
Acad::ErrorStatus ObjectStore::beginChange(AcDbObjectId id)
{
    if (!isWritable(slot(id)))
        return Acad::eNotOpenForWrite;
    keepForUndo(id);
    slot(id).isChanged = true;
    noteChange(id);
    return Acad::eOk;
}

void ObjectStore::noteChange(AcDbObjectId id)
{
    database_.parts().undo.noteChange();
    database_.parts().index.invalidate(id);
    database_.parts().catalogue.invalidate(id);
}

// Takes one snapshot per stamp. With the stamp at 7, the first change stores the object and sets
// undoStamp to 7, and later ones return early until the stamp moves on. Shared ownership of the
// snapshot keeps the action copyable.
void ObjectStore::keepForUndo(AcDbObjectId id)
{
    UndoLog& undo = database_.parts().undo;
    Slot& kept = slot(id);
    if (!undo.isRecording() || kept.undoStamp == undo.stamp())
        return;
    kept.undoStamp = undo.stamp();
    undo.record([this, id, earlier = std::shared_ptr(kept.object->snapshot())] { putBack(id, *earlier); }, id);
}

// Undoes an addition with true and redoes it with false. The opposite call is recorded first,
// which is how undoing a step yields the actions that redo it.
void ObjectStore::setUndone(AcDbObjectId id, bool undone)
{
    if (UndoLog& undo = database_.parts().undo; undo.isRecording())
        undo.record([this, id, undone] { setUndone(id, !undone); }, id);
    markErased(id, undone);
    // While this is set, erase refuses to bring the object back and gives ePermanentlyErased; only
    // redoing the addition clears it.
    slot(id).isUndone = undone;
    noteChange(id);
    slot(id).object->didErase(undone); // what it made for itself after the step goes, or comes back, with it
    tellErased(id, undone);
}

// The present state is kept first, so that this can be reversed in turn. revertTo has raised the
// stamp by then, so the snapshot is not skipped as already taken.
void ObjectStore::putBack(AcDbObjectId id, const AcDbObject& earlier)
{
    keepForUndo(id);
    // In place where possible, since a caller further up may have the object open.
    AcDbObject& current = *slot(id).object;
    // The classes differ when handOver has put another object into the slot. The owner is read as
    // an argument, before place destroys current, and earlier is copied because the action still
    // holds it.
    if (current.isA() == earlier.isA())
        current.restore(earlier);
    else
        place(id, earlier.snapshot(), current.ownerId());
    slot(id).isChanged = false;
    noteChange(id);
    notify([&](AcDbDatabaseReactor& reactor) { reactor.objectModified(&database_, slot(id).object.get()); });
}

// With erasing false it brings the object back. Erasing twice gives eWasErased, while bringing
// back a live object is eOk and does nothing.
Acad::ErrorStatus ObjectStore::erase(AcDbObjectId id, bool erasing)
{
    Slot& erased = slot(id);
    if (!isWritable(erased))
        return Acad::eNotOpenForWrite;
    if (erased.isErased == erasing)
        return erasing ? Acad::eWasErased : Acad::eOk;
    if (erased.isUndone)
        return Acad::ePermanentlyErased;
    if (erasing && !erased.object->canBeErased())
        return Acad::eCannotBeErased;

    restoreErased(id, erasing);
    erased.object->didErase(erasing);
    tellErased(id, erasing);
    return Acad::eOk;
}

// The undo action repeats the mark and the notification with the flag turned round, but does not
// call didErase again.
void ObjectStore::restoreErased(AcDbObjectId id, bool erased)
{
    if (UndoLog& undo = database_.parts().undo; undo.isRecording()) {
        undo.record(
            [this, id, erased] {
                restoreErased(id, !erased);
                tellErased(id, !erased);
            },
            id);
    }
    markErased(id, erased);
    noteChange(id);
}

void ObjectStore::tellErased(AcDbObjectId id, bool erased)
{
    notify([&](AcDbDatabaseReactor& reactor) { reactor.objectErased(&database_, slot(id).object.get(), erased); });
}

void ObjectStore::sayGoodbye()
{
    notify([&](AcDbDatabaseReactor& reactor) { reactor.goodbye(&database_); });
    reactors.clear();
}

// The replacement takes over id and owner, and the old object leaves the store without either, no
// longer owned by it. If the id is not open for write, the replacement is not taken over.
Acad::ErrorStatus ObjectStore::handOver(AcDbObjectId id, AcDbObject* replacement)
{
    if (const Acad::ErrorStatus status = beginChange(id))
        return status;
    if (SubEntities* subEntities = subEntitiesOf(*slot(id).object))
        subEntities->clear();
    // Released before place, whose assignment to the slot would otherwise destroy the old object.
    AcDbObject* replaced = slot(id).object.release();
    place(id, std::unique_ptr<AcDbObject>(replacement), replaced->owner_);
    replaced->id_ = replaced->owner_ = {};
    complete(*replacement);
    return Acad::eOk;
}

std::vector<AcDbObjectId> ObjectStore::openIds() const
{
    std::vector<AcDbObjectId> ids;
    // With nothing open, the count ends the loop before a single slot is looked at.
    for (std::size_t index = 0; openCount_ > 0 && index < size(); ++index) {
        if (slots_[index].isWriting || slots_[index].readers > 0)
            ids.push_back(idAt(index));
    }
    return ids;
}

// The ids are gathered before the first close, as closing runs hooks and reactors. An object with
// three readers is closed three times; the fourth call gives eInvalidOpenState and ends the inner
// loop.
void ObjectStore::closeAll()
{
    for (const AcDbObjectId id : openIds()) {
        while (close(id) == Acad::eOk) {
        }
    }
}

} // namespace host
