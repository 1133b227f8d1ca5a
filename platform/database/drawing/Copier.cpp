/*
 * Copies entities and what they need into the target drawing while keeping one map from originals
 * to copies. An id is reserved and mapped before its object is filled in, so references that run
 * in circles find their copy. addCopy clones an object's extras and passes its references to
 * translate, which asks counterpartOf for each; that may import a symbol or named object and so
 * come back to addCopy. Owned objects wait in a queue that copyEntities and importSymbols empty
 * before they return.
 */
#include "database/drawing/Copier.h"

#include "database/DatabaseParts.h"
#include "database/GroupCodes.h"
#include "database/ObjectExtras.h"
#include "database/SubEntities.h"
#include "database/Usage.h"
#include "database/symbols/BlockBounds.h"

#include <host/Blocks.h>
#include <host/Dictionaries.h>
#include <host/Layouts.h>

namespace host {
namespace {

std::unique_ptr<AcDbObject> cloneOf(const AcDbObject& object)
{
    return std::unique_ptr<AcDbObject>(object.clone());
}

// Other programs' entities may come along, and a file must declare their classes. The writer drops repeats.
void importClasses(const AcDbDatabase& source, AcDbDatabase& target)
{
    const auto& sections = source.parts().keptSections;
    // The test for one and the same drawing also keeps the insert from reading the list that it is
    // growing.
    if (const auto classes = sections.find(L"CLASSES"); classes != sections.end() && &source != &target) {
        Groups& declared = target.parts().keptSections[classes->first];
        declared.insert(declared.end(), classes->second.begin(), classes->second.end());
    }
}

} // namespace

// Changes nothing, and the first entity that fails decides the status. Callers run it before
// copying, so that a refused list leaves no partial result.
Acad::ErrorStatus Copier::check(const std::vector<AcDbObjectId>& entities, AcDbObjectId block)
{
    const auto* owner = peek<AcDbBlockTableRecord>(block);
    if (!owner)
        return block.isNull() ? Acad::eNullObjectId : Acad::eInvalidInput;
    for (const AcDbObjectId id : entities) {
        if (id.isErased())
            return Acad::eWasErased;
        const auto* entity = peek<AcDbEntity>(id);
        // What belongs to another entity instead of a block is refused: it is copied along with
        // its owner.
        if (!entity || isBlockBound(*entity) || !peek<AcDbBlockTableRecord>(entity->ownerId(), true))
            return id.isNull() ? Acad::eNullObjectId : Acad::eInvalidInput;
        // A block that came to hold an entity showing that same block would contain itself without
        // end.
        if (!owner->isLayout() && showsBlock(*entity, block))
            return Acad::eSelfReference;
    }
    return Acad::eOk;
}

std::vector<AcDbObjectId> Copier::copyEntities(const std::vector<AcDbObjectId>& entities, AcDbObjectId block)
{
    // All ids first, since the entities may refer to each other.
    counterparts_.reserve(counterparts_.size() + entities.size());
    for (const AcDbObjectId id : entities) {
        // An entity listed twice, or copied by an earlier call on this Copier, keeps the id it
        // has.
        if (!counterparts_.contains(id))
            reserveCopyOf(id);
    }
    std::vector<AcDbObjectId> copies;
    for (const AcDbObjectId id : entities) {
        copies.push_back(counterparts_.at(id));
        // A reserved id is not valid until addCopy fills it. For a list of A, B, A the third turn
        // finds A's copy in place and only repeats its id.
        if (!copies.back().isValid())
            addCopy(*peek(id), cloneOf(*peek(id)), block);
    }
    copyOwnedObjects();
    return copies;
}

void Copier::importSymbols(const AcDbDatabase& source)
{
    importClasses(source, target_);
    // The order of kinds is not critical: a layer that needs a linetype imports it on demand, and
    // the map keeps a record from being copied twice.
    for (const SymbolKind kind :
         {SymbolKind::Linetype, SymbolKind::Layer, SymbolKind::TextStyle, SymbolKind::DimStyle, SymbolKind::Block}) {
        for (const AcDbObjectId record : symbolTable(source, kind)->recordIds()) {
            // Anonymous blocks and the nameless styles of shapes come only with what uses them.
            if (const wchar_t first = *symbolName(record); first != L'*' && first != L'\0')
                counterpartOf(record);
        }
    }
    copyOwnedObjects();
}

AcDbObjectId Copier::reserveCopyOf(AcDbObjectId original)
{
    return counterparts_[original] = target_.parts().objects.reserve();
}

// The original must have its entry in counterparts_ already, or at throws. The copy passes into
// the target's store, with its references translated beforehand.
void Copier::addCopy(const AcDbObject& original, std::unique_ptr<AcDbObject> copy, AcDbObjectId owner)
{
    // A block's dictionary holds its draw order, which the order of the copies takes over.
    if (!original.extensionDictionary().isNull() && !AcDbBlockTableRecord::cast(&original))
        copy->editExtras().extensionDictionary = original.extensionDictionary();
    for (const AcDbObjectId reactor : original.extras().reactors) {
        // Reactors without a copy so far are dropped, so nothing is imported on their account.
        if (const auto found = counterparts_.find(reactor); found != counterparts_.end())
            copy->editExtras().reactors.push_back(found->second);
    }
    translate(*copy, original);
    if (SubEntities* subEntities = subEntitiesOf(*copy)) {
        // Sub-entities are translated with the whole original as the owner, so what it owns is
        // recognised from their references too.
        for (std::size_t index = 0; index < subEntities->size(); ++index)
            translate(*subEntities->edit(index), original);
    }
    const AcDbObjectId id = counterparts_.at(original.objectId());
    target_.parts().objects.addAt(id, copy.release(), owner);
    target_.parts().objects.close(id);
}

void Copier::translate(AcDbObject& copy, const AcDbObject& original)
{
    visitReferences(copy, [&](int, AcDbObjectId& id) {
        const AcDbObject* referred = peek(id);
        // This comes before counterpartOf, which would share an owned object within one drawing
        // and mostly find no counterpart for it across two. Entities are left out, as they are not
        // queued as owned objects.
        const bool isOwned = referred && referred->ownerId() == original.objectId() && !AcDbEntity::cast(referred);
        if (isOwned && !counterparts_.contains(id)) {
            reserveCopyOf(id);
            ownedToCopy_.push_back({id, counterparts_.at(original.objectId())});
        }
        id = counterpartOf(id);
    });
}

void Copier::copyOwnedObjects()
{
    while (!ownedToCopy_.empty()) {
        // Taken by value and popped first, because addCopy may push more onto the queue, such as
        // the entries of a copied dictionary.
        const OwnedCopy owned = ownedToCopy_.back();
        ownedToCopy_.pop_back();
        addCopy(*peek(owned.original), cloneOf(*peek(owned.original)), owned.owner);
    }
}

AcDbObjectId Copier::counterpartOf(AcDbObjectId id)
{
    // The map is asked before the drawing. When A and B are copied within one drawing, A's
    // reference to B leads to B's copy, while its layer, which is not in the map, stays the same.
    if (const auto found = counterparts_.find(id); found != counterparts_.end())
        return found->second;
    if (id.database() == &target_)
        return id;
    if (!isLive(id))
        return {};
    if (const auto* record = peek<AcDbSymbolTableRecord>(id))
        return importSymbol(*record);
    // The root ends the climb through the dictionaries that importNamedObject makes.
    if (id == id.database()->namedObjectsDictionaryId())
        return target_.namedObjectsDictionaryId();
    return importNamedObject(*peek(id));
}

AcDbObjectId Copier::importSymbol(const AcDbSymbolTableRecord& record)
{
    const auto* block = AcDbBlockTableRecord::cast(&record);
    // Layout blocks are not imported, so a reference to one becomes null.
    if (block && block->isLayout())
        return {};
    const AcDbSymbolTable& table = *symbolTable(target_, symbolKindOf(record.ownerId()).value());
    // An anonymous block gets a fresh name, so it is never taken for one that the target has. Any
    // other name that exists there wins, and the source's version is not copied.
    const std::wstring name = block && block->isAnonymous() ? table.freshAnonymousName(record.name()) : record.name();
    if (!name.empty() && table.has(name.c_str()))
        return counterparts_[record.objectId()] = table.idOf(name.c_str());

    const AcDbObjectId id = reserveCopyOf(record.objectId());
    std::unique_ptr<AcDbObject> copy = cloneOf(record);
    AcDbSymbolTableRecord::cast(copy.get())->adoptName(name);
    addCopy(record, std::move(copy), table.objectId());
    // The table holds the record before its entities are copied, so blocks nested in it look names
    // up in a table that knows it.
    table.enter(id, name.c_str(), true);
    if (block) {
        std::vector<AcDbObjectId> entities = block->entityIds();
        // Copying in draw order replaces the block's dictionary, which addCopy leaves behind.
        sortByDrawOrder(entities);
        copyEntities(entities, id);
    }
    return id;
}

// A table style, a material and the like: what is reached from the root through dictionaries alone.
AcDbObjectId Copier::importNamedObject(const AcDbObject& object)
{
    const auto* owner = peek<AcDbDictionary>(object.ownerId());
    const ACHAR* key = nullptr;
    if (!owner || owner->nameAt(object.objectId(), key) != Acad::eOk || AcDbGroup::cast(&object) ||
        AcDbLayout::cast(&object))
        return {};
    // Climbs to the root and makes missing dictionaries on the way down. A chain that ends
    // elsewhere, as in an entity's own dictionary, gives a null id.
    const Editing<AcDbDictionary> dictionary(counterpartOf(owner->objectId()));
    if (!dictionary)
        return {};
    if (dictionary->has(key))
        return counterparts_[object.objectId()] = dictionary->idOf(key);
    // A missing dictionary starts empty: its other entries stay behind unless something refers to
    // them.
    if (AcDbDictionary::cast(&object))
        return counterparts_[object.objectId()] =
                   addEntry(dictionary->objectId(), key, std::make_unique<AcDbDictionary>());

    const AcDbObjectId id = reserveCopyOf(object.objectId());
    addCopy(object, cloneOf(object), dictionary->objectId());
    dictionary->enter(key, id);
    return id;
}

} // namespace host
