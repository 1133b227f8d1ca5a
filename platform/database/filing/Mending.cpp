/*
 * Repairs a loaded database so that owners, names and values agree, and refuses one whose blocks
 * contain themselves, nest too deeply or show too many entities. mendValues works on a single
 * entity or layer as its record comes in; the other entry points walk the whole database after the
 * last record. Owners are settled first from the dictionaries, and only what still has none is
 * then filed as a loose definition. Most repairs are counted in FileMends for the user.
 */
#include "database/filing/Mending.h"

#include "database/Access.h"
#include "database/DatabaseParts.h"
#include "database/GroupCodes.h"
#include "database/ObjectExtras.h"
#include "database/SubEntities.h"
#include "database/Usage.h"
#include "database/dictionaries/Reactors.h"
#include "database/drawing/Defaults.h"
#include "database/symbols/BlockBounds.h"
#include "database/symbols/Spaces.h"
#include "system/Text.h"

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
    // What shows a block without being a reference counts once.
    return reference ? reference->repetitionCount() : 1;
}

class NestingCheck {
public:
    struct Size {
        int levels = 0;      // of blocks, itself included; 0 while it is being measured
        // A double, because repetitions multiply at each level and would soon overflow an integer.
        double entities = 0; // that it shows, at any depth
    };

    Size sizeOf(AcDbObjectId block, int depth = 0)
    {
        // The new entry has 0 levels until its block is measured, so meeting a 0 again means a
        // cycle. If A shows B and B shows A, measuring A enters A and then B, and B's reference
        // finds A at 0: A is refused. Finished blocks are answered from here, so each is measured
        // once.
        const auto [known, isNew] = sizes_.try_emplace(block);
        if (!isNew && known->second.levels == 0)
            refuse(block, L"自身を含んでいます");
        // At the depth limit a new block is not measured, so its 0 levels have it refused and the
        // recursion ends.
        const Size size = isNew && depth < kDeepestNesting ? measure(block, depth) : known->second;
        // The limit is tested on the result as well, since a block measured earlier brings its
        // levels along without any recursion.
        if (size.levels == 0 || size.levels > kDeepestNesting)
            refuse(block, L"入れ子が深すぎます");
        checkCount(block, size.entities);
        // Stored by a fresh lookup: measuring may have added entries, and a rehash makes the
        // iterator from above invalid.
        return sizes_[block] = size;
    }

    // No block shows a space, so only its references matter.
    void checkSpace(AcDbObjectId space)
    {
        double entities = 0;
        for (const AcDbObjectId id : peek<AcDbBlockTableRecord>(space)->allEntityIds()) {
            const auto* reference = peek<AcDbBlockReference>(id);
            // Other entities are not counted here. A reference repeated 6 times to a block that
            // shows 10 entities adds 60.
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
                // Goes back through sizeOf, so cycles and limits are checked at every level.
                const Size inner = sizeOf(shown, depth + 1);
                size.levels = std::max(size.levels, 1 + inner.levels);
                // The entity itself was counted above; this adds what it shows. A block with a
                // line and one reference to a block of 3 lines comes to 1 + 1 + (1 + 3) = 6
                // entities on 2 levels.
                size.entities += timesShown(entity) * (1 + inner.entities);
            }
        }
        return size;
    }

    static void checkCount(AcDbObjectId block, double entities)
    {
        if (entities > kMostShownEntities)
            refuse(block, L"表示する図形が多すぎます");
    }

    [[noreturn]] static void refuse(AcDbObjectId block, const wchar_t* fault)
    {
        GroupFiler::fail(L"ブロック \"" + std::wstring(symbolName(block)) + L"\" は" + fault);
    }

    std::unordered_map<AcDbObjectId, Size> sizes_;
};

void adoptIfOrphan(AcDbObjectId id, AcDbObjectId owner)
{
    const Editing<> object(id);
    // An owner that exists is left alone, so the first to claim an orphan keeps it. Tables and the
    // root dictionary are passed over, so that an entry or a reactor cannot make them somebody's
    // property.
    if (object && !object->ownerId().isValid() && !AcDbSymbolTable::cast(&*object) &&
        id != id.database()->namedObjectsDictionaryId())
        ObjectStore::setOwner(*object, owner);
}

// A dictionary entry whose object names another dictionary, which does not hold it, as its owner.
void reclaimIfStray(AcDbObjectId id, AcDbObjectId dictionary)
{
    const Editing<> object(id);
    const auto* owner = object ? peek<AcDbDictionary>(object->ownerId()) : nullptr;
    // If dictionary D holds X, but X names E, which has no entry for it, X goes to D. If E does
    // hold X, E remains the owner.
    if (!owner || object->ownerId() == dictionary || owner->has(id))
        return;
    ObjectStore::setOwner(*object, dictionary);
    id.database()->parts().mends.note(FileMend::Owner);
}

void mend(AcDbObject& object)
{
    const AcDbObjectId id = object.objectId();
    registerApplications(object);
    // An extension dictionary without an owner belongs to the object that points to it.
    adoptIfOrphan(object.extensionDictionary(), id);
    if (AcDbEntity* entity = AcDbEntity::cast(&object)) {
        SubEntities* subEntities = entity->subEntities();
        // Only an entity that really holds others needs the record that ends their sequence.
        if (subEntities && !subEntities->empty())
            subEntities->ensureSequenceEnd(*entity);
    } else if (const auto* dictionary = AcDbDictionary::cast(&object)) {
        for (const DictionaryEntry& entry : dictionary->entries()) {
            // Orphans first: they then belong to this dictionary, and the next call finds nothing
            // to reclaim or count.
            adoptIfOrphan(entry.id, id);
            reclaimIfStray(entry.id, id);
        }
    } else if (auto* block = AcDbBlockTableRecord::cast(&object)) {
        // Gives blocks without a begin or end object their own.
        ensureBounds(*Editing<AcDbBlockTableRecord>(*block));
    } else if (!object.extras().reactors.empty()) {
        // The oldest files name an owner only among the reactors.
        adoptIfOrphan(id, object.extras().reactors.front());
    }
}

// Where other programs look for the definitions that images and underlays name.
const wchar_t* homeOfDefinition(std::wstring_view type)
{
    constexpr std::pair<std::wstring_view, const wchar_t*> kHomes[] = {
        {L"IMAGEDEF", L"ACAD_IMAGE_DICT"},
        {L"PDFDEFINITION", L"ACAD_PDFDEFINITIONS"},
        {L"DWFDEFINITION", L"ACAD_DWFDEFINITIONS"},
        {L"DGNDEFINITION", L"ACAD_DGNDEFINITIONS"},
    };
    const auto home =
        std::find_if(std::begin(kHomes), std::end(kHomes), [&](const auto& each) { return each.first == type; });
    // Null for every other type, which tells the caller to leave the object where it is.
    return home == std::end(kHomes) ? nullptr : home->second;
}

// The name of its file, without folder and extension, that no other entry has.
std::wstring freshEntryName(const AcDbDictionary& dictionary, const AcDbObject& definition)
{
    constexpr int kFileName = 1;
    std::wstring path;
    for (const KeptGroup& kept : definition.extras().kept) {
        if (kept.group.code == kFileName)
            path = kept.group.text();
    }
    // Without a folder find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
    // file name.
    std::wstring stem = path.substr(path.find_last_of(L"\\/") + 1);
    // Cuts at the last dot only: plan.v2.png gives plan.v2, and a name without a dot stays whole.
    stem = stem.substr(0, stem.find_last_of(L'.'));
    if (!isValidSymbolName(stem))
        stem = L"IMAGE";
    std::wstring name = stem;
    // The first keeps the plain name, and the next ones become plan_2, plan_3 and so on.
    for (int number = 2; dictionary.has(name.c_str()); ++number)
        name = stem + L'_' + std::to_wstring(number);
    return name;
}

void fileDefinition(AcDbDatabase& database, AcDbObjectId id, const wchar_t* home)
{
    AcDbObjectId dictionary = namedObject(database, home);
    // Also when something other than a dictionary stands under that name.
    if (!peek<AcDbDictionary>(dictionary))
        dictionary = addEntry(database.namedObjectsDictionaryId(), home, std::make_unique<AcDbDictionary>());
    const Editing<> definition(id);
    const Editing<AcDbDictionary> entries(dictionary);
    entries->enter(freshEntryName(*entries, *definition).c_str(), id);
    // The entry and the owner must agree. The owner also marks the definition as filed, so it is
    // not filed again for the next entity that names it.
    ObjectStore::setOwner(*definition, dictionary);
    database.parts().mends.note(FileMend::LooseObject);
}

// The weights that programs accept, in hundredths of a millimetre.
constexpr int kLineWeights[] = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                                53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};

// The weight itself, the next heavier one, or ByLayer for a negative one that means nothing.
std::optional<AcDb::LineWeight> mendedLineWeight(int weight, bool mayBeByLayer)
{
    // An empty result means that nothing needs mending. An entity may have any of the special
    // negative weights, a layer only the default one.
    if (weight >= AcDb::kLnWtByLwDefault && weight < 0 && (mayBeByLayer || weight == AcDb::kLnWtByLwDefault))
        return std::nullopt;
    // A weight of -7 becomes ByLayer on an entity and the default on a layer; so does -1 on a
    // layer, which cannot refer to itself.
    if (weight < 0)
        return mayBeByLayer ? AcDb::kLnWtByLayer : AcDb::kLnWtByLwDefault;
    // The search needs the weights in ascending order. A weight of 36 becomes 40, 35 is left as it
    // is, and 300, heavier than all, becomes 211.
    const int* heavier = std::lower_bound(std::begin(kLineWeights), std::end(kLineWeights), weight);
    if (heavier != std::end(kLineWeights) && *heavier == weight)
        return std::nullopt;
    return static_cast<AcDb::LineWeight>(heavier == std::end(kLineWeights) ? AcDb::kLnWt211 : *heavier);
}

// Each character that a name cannot hold becomes an underscore, and a number makes it unique.
std::wstring validNameFor(const AcDbSymbolTable& table, std::wstring_view invalid)
{
    std::wstring name(trimmed(invalid, L" "));
    // Each character is tried as a name of its own. Spaces are let through untested, as those at
    // the ends are already gone.
    std::replace_if(
        name.begin(), name.end(), [](wchar_t c) { return c != L' ' && !isValidSymbolName(std::wstring_view(&c, 1)); },
        L'_');
    // The fallback is for a name of which trimming left nothing.
    name = name.substr(0, kLongestSymbolName).empty() ? std::wstring(L"LAYER") : name.substr(0, kLongestSymbolName);
    std::wstring unique = name;
    for (int number = 2; table.has(unique.c_str()); ++number)
        unique = name + L'_' + std::to_wstring(number);
    return unique;
}

} // namespace

void mendLayerNames(AcDbDatabase& database)
{
    const AcDbSymbolTable& layers = *symbolTable(database, SymbolKind::Layer);
    for (const AcDbObjectId id : layers.recordIds()) {
        // A copy of the name, as it is still used while the record gets its new one.
        const std::wstring name = symbolName(id);
        if (isValidSymbolName(name))
            continue;
        // Each new name is set before the next layer is looked at, so two layers that mend to the
        // same name end up as name and name_2.
        Editing<AcDbLayerTableRecord>(id)->setName(validNameFor(layers, name).c_str());
        database.parts().mends.note(FileMend::LayerName);
    }
}

void mendValues(AcDbEntity& entity, FileMends& mends)
{
    constexpr int kTransparency = 440;
    constexpr std::int64_t kTransparencyKinds = 0x03000000; // by block, or by value
    if (const auto weight = mendedLineWeight(entity.lineWeight(), true)) {
        entity.setLineWeight(*weight);
        mends.note(FileMend::InvalidValue);
    }
    const auto isVoid = [](const KeptGroup& kept) {
        // Either bit of the mask makes the value meaningful. 0x0200007F has one and stays, while
        // 0x0000007F has none and is dropped. A group that holds no number reads as 0 and is
        // dropped too.
        return kept.group.code == kTransparency && (kept.group.integer() & kTransparencyKinds) == 0;
    };
    // Most entities keep nothing, and have no extras to edit.
    if (std::any_of(entity.extras().kept.begin(), entity.extras().kept.end(), isVoid))
        mends.note(FileMend::InvalidValue, std::erase_if(entity.editExtras().kept, isVoid));
}

void mendValues(AcDbLayerTableRecord& layer, FileMends& mends)
{
    // A layer cannot take its weight from a layer, hence false.
    if (const auto weight = mendedLineWeight(layer.lineWeight(), false)) {
        layer.setLineWeight(*weight);
        mends.note(FileMend::InvalidValue);
    }
}

void refuseNestingFaults(const AcDbDatabase& database)
{
    // One check serves all blocks, so sizes measured for one are reused for the others.
    NestingCheck check;
    for (const AcDbObjectId block : symbolTable(database, SymbolKind::Block)->recordIds()) {
        // A space is only summed up and never measured as a block, so the limit on levels counts
        // from the blocks it shows.
        if (isSpaceName(symbolName(block)))
            check.checkSpace(block);
        else
            check.sizeOf(block);
    }
}

void mendObjects(AcDbDatabase& database)
{
    const ObjectStore& objects = database.parts().objects;
    // The count is taken beforehand, as mending may itself add objects, such as the ends of blocks
    // and sequences; those added behind it are not visited. An index also stays good when the
    // store grows.
    for (std::size_t index = 0, count = objects.size(); index < count; ++index) {
        // A reserved id whose object never came has an empty slot.
        if (AcDbObject* object = ObjectStore::slotOf(objects.idAt(index))->object.get())
            mend(*object);
    }
}

void fileLooseDefinitions(AcDbDatabase& database, const std::vector<AcDbObjectId>& entities)
{
    for (const AcDbObjectId id : entities) {
        for (const KeptGroup& kept : peek(id)->extras().kept) {
            // Kept groups that hold no id give a null one, so only real references lead to a
            // definition.
            const AcDbObject* definition = peek(kept.group.id());
            const wchar_t* home = definition ? homeOfDefinition(definition->dxfName()) : nullptr;
            // A definition that has an owner is in its place already, or was filed for an earlier
            // entity in this loop.
            if (home && !definition->ownerId().isValid())
                fileDefinition(database, kept.group.id(), home);
        }
    }
}

void mendGroups(AcDbDatabase& database)
{
    for (const DictionaryEntry& entry : peek<AcDbDictionary>(database.groupDictionaryId())->entries()) {
        AcDbObjectIdArray members;
        // An entry that is no group leaves the list empty and is passed over.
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
        // Only the contents of layouts are chained. The blocks are taken in reverse, but the
        // entities within each keep their order.
        if (const auto* block = peek<AcDbBlockTableRecord>(*id); block->isLayout()) {
            for (const AcDbObjectId entity : block->allEntityIds())
                database.parts().objects.addToChain(entity);
        }
    }
}

} // namespace host
