#include "database/filing/Mending.h"

#include "database/DatabaseParts.h"
#include "database/GroupCodes.h"
#include "database/ObjectExtras.h"
#include "database/SubEntities.h"
#include "database/Usage.h"
#include "database/dictionaries/Reactors.h"
#include "database/symbols/BlockBounds.h"
#include "database/symbols/Spaces.h"

#include <host/BlockReference.h>
#include <host/Blocks.h>
#include <host/Dictionaries.h>

namespace host {
namespace {

// A few small blocks that each show the next one twice would take for ever to draw.
constexpr double kMostShownEntities = 2e8;

double timesShown(const AcDbEntity& entity)
{
    const auto* reference = AcDbBlockReference::cast(&entity);
    return reference ? reference->repetitionCount() : 1;
}

class NestingCheck {
public:
    struct Size {
        int levels = 0;      // of blocks, itself included; 0 while it is being measured
        double entities = 0; // that it shows, at any depth
    };

    Size sizeOf(AcDbObjectId block, int depth = 0)
    {
        const auto [known, isNew] = sizes_.try_emplace(block);
        if (!isNew && known->second.levels == 0)
            refuse(block, L"contains itself");
        const Size size = isNew && depth < kDeepestNesting ? measure(block, depth) : known->second;
        if (size.levels == 0 || size.levels > kDeepestNesting)
            refuse(block, L"is nested too deeply");
        checkCount(block, size.entities);
        return sizes_[block] = size;
    }

    // No block shows a space, so only its references matter.
    void checkSpace(AcDbObjectId space)
    {
        double entities = 0;
        for (const AcDbObjectId id : peek<AcDbBlockTableRecord>(space)->allEntityIds()) {
            const auto* reference = peek<AcDbBlockReference>(id);
            if (reference && reference->blockTableRecord().isValid())
                entities += timesShown(*reference) * sizeOf(reference->blockTableRecord()).entities;
        }
        checkCount(space, entities);
    }

private:
    Size measure(AcDbObjectId block, int depth)
    {
        Size size{1, 0};
        for (const AcDbObjectId id : peek<AcDbBlockTableRecord>(block)->allEntityIds()) {
            const AcDbEntity& entity = *peek<AcDbEntity>(id);
            ++size.entities;
            for (const AcDbObjectId shown : blocksShownBy(entity)) {
                const Size inner = sizeOf(shown, depth + 1);
                size.levels = std::max(size.levels, 1 + inner.levels);
                size.entities += timesShown(entity) * (1 + inner.entities);
            }
        }
        return size;
    }

    static void checkCount(AcDbObjectId block, double entities)
    {
        if (entities > kMostShownEntities)
            refuse(block, L"shows too many entities");
    }

    [[noreturn]] static void refuse(AcDbObjectId block, const wchar_t* fault)
    {
        GroupFiler::fail(L"the block \"" + std::wstring(symbolName(block)) + L"\" " + fault);
    }

    std::unordered_map<AcDbObjectId, Size> sizes_;
};

void adoptIfOrphan(AcDbObjectId id, AcDbObjectId owner)
{
    const Editing<> object(id);
    if (object && !object->ownerId().isValid() && !AcDbSymbolTable::cast(&*object) &&
        id != id.database()->namedObjectsDictionaryId())
        ObjectStore::setOwner(*object, owner);
}

void mend(AcDbObject& object)
{
    const AcDbObjectId id = object.objectId();
    registerApplications(object);
    adoptIfOrphan(object.extensionDictionary(), id);
    if (AcDbEntity* entity = AcDbEntity::cast(&object)) {
        SubEntities* subEntities = entity->subEntities();
        if (subEntities && !subEntities->empty())
            subEntities->ensureSequenceEnd(*entity);
    } else if (const auto* dictionary = AcDbDictionary::cast(&object)) {
        for (const DictionaryEntry& entry : dictionary->entries())
            adoptIfOrphan(entry.id, id);
    } else if (auto* block = AcDbBlockTableRecord::cast(&object)) {
        ensureBounds(*Editing<AcDbBlockTableRecord>(*block));
    } else if (!object.extras().reactors.empty()) {
        // The oldest files name an owner only among the reactors.
        adoptIfOrphan(id, object.extras().reactors.front());
    }
}

} // namespace

void refuseNestingFaults(const AcDbDatabase& database)
{
    NestingCheck check;
    for (const AcDbObjectId block : symbolTable(database, SymbolKind::Block)->recordIds()) {
        if (isSpaceName(symbolName(block)))
            check.checkSpace(block);
        else
            check.sizeOf(block);
    }
}

void mendObjects(AcDbDatabase& database)
{
    const ObjectStore& objects = database.parts().objects;
    for (std::size_t index = 0, count = objects.size(); index < count; ++index) {
        if (AcDbObject* object = ObjectStore::slotOf(objects.idAt(index))->object.get())
            mend(*object);
    }
}

void mendGroups(AcDbDatabase& database)
{
    for (const DictionaryEntry& entry : peek<AcDbDictionary>(database.groupDictionaryId())->entries()) {
        AcDbObjectIdArray members;
        if (const auto* group = peek<AcDbGroup>(entry.id))
            group->allEntityIds(members);
        for (const AcDbObjectId member : members)
            addReactor(member, entry.id);
    }
}

void chainEntities(AcDbDatabase& database)
{
    // Model space comes first in the table and last in the chain, where the user's latest work is expected.
    const std::vector<AcDbObjectId> blocks = symbolTable(database, SymbolKind::Block)->recordIds();
    for (auto id = blocks.rbegin(); id != blocks.rend(); ++id) {
        if (const auto* block = peek<AcDbBlockTableRecord>(*id); block->isLayout()) {
            for (const AcDbObjectId entity : block->allEntityIds())
                database.parts().objects.addToChain(entity);
        }
    }
}

} // namespace host
