#include "database/filing/Mending.h"

#include "database/DatabaseParts.h"
#include "database/GroupCodes.h"
#include "database/ObjectExtras.h"
#include "database/SubEntities.h"
#include "database/Usage.h"
#include "database/dictionaries/Reactors.h"
#include "database/symbols/BlockBounds.h"
#include "database/symbols/Spaces.h"

#include <host/Blocks.h>
#include <host/Dictionaries.h>

namespace host {
namespace {

class NestingCheck {
public:
    // How many levels of blocks it has, itself included.
    int heightOf(AcDbObjectId block, int depth = 0)
    {
        const auto [known, isNew] = heights_.try_emplace(block, kBeingChecked);
        if (!isNew && known->second == kBeingChecked)
            refuse(block, L"contains itself");
        const int height = isNew && depth < kDeepestNesting ? measure(block, depth) : known->second;
        if (height == kBeingChecked || height > kDeepestNesting)
            refuse(block, L"is nested too deeply");
        return heights_[block] = height;
    }

private:
    static constexpr int kBeingChecked = 0;

    int measure(AcDbObjectId block, int depth)
    {
        int height = 1;
        for (const AcDbObjectId entity : peek<AcDbBlockTableRecord>(block)->allEntityIds()) {
            for (const AcDbObjectId inner : blocksShownBy(*peek<AcDbEntity>(entity)))
                height = std::max(height, 1 + heightOf(inner, depth + 1));
        }
        return height;
    }

    [[noreturn]] static void refuse(AcDbObjectId block, const wchar_t* fault)
    {
        GroupFiler::fail(L"the block \"" + std::wstring(symbolName(block)) + L"\" " + fault);
    }

    std::unordered_map<AcDbObjectId, int> heights_;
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
        if (!isSpaceName(symbolName(block)))
            check.heightOf(block);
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
