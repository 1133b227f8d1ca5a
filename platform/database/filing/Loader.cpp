/*
 * Builds a database from the records of a drawing file, which the caller feeds in one at a time.
 * Construction puts the object store into loading and adds the tables; each record is then read
 * into an object and placed under its handle; finish checks and mends the whole and ends the
 * loading. References may run ahead of their objects, as an id is reserved for a handle and filled
 * later. The open block is remembered between its beginning and end, and takes in the entities
 * read meanwhile.
 */
#include "database/Loader.h"

#include "database/DatabaseParts.h"
#include "database/ObjectExtras.h"
#include "database/SubEntities.h"
#include "database/drawing/Defaults.h"
#include "database/filing/Mending.h"
#include "database/symbols/BlockBounds.h"
#include "database/symbols/Spaces.h"

#include <host/Blocks.h>
#include <host/Dictionaries.h>
#include <host/SymbolRecords.h>

namespace host {
namespace {

constexpr int kDashKindCode = 74;

} // namespace

Loader::Loader(AcDbDatabase& database) : database_(database)
{
    database_.parts().objects.beginLoading();
    addTables(database_);
}

AcDbObjectId Loader::idOf(AcDbHandle handle)
{
    // A null handle refers to nothing, and no id is reserved for it.
    return handle.isNull() ? AcDbObjectId() : database_.parts().objects.reserve(handle);
}

void Loader::headerVariable(std::wstring name, Groups value)
{
    database_.parts().header.append(std::move(name), std::move(value));
}

RecordIdentity Loader::read(AcDbObject& object, GroupList groups)
{
    return readGroups(object, groups, database_, Medium::File);
}

// For an object that had to exist before its record was read.
void Loader::adoptHandle(AcDbObjectId id, AcDbHandle handle)
{
    ObjectStore& objects = database_.parts().objects;
    // An object keeps a handle it already has, and a handle in use by a living object is not given
    // away again.
    if (!handle.isNull() && id.handle().isNull() && !objects.find(handle).isValid())
        objects.giveHandle(id, handle);
}

AcDbObjectId Loader::place(std::unique_ptr<AcDbObject> object, AcDbHandle handle, AcDbObjectId owner)
{
    ObjectStore& objects = database_.parts().objects;
    AcDbObjectId id = idOf(handle);
    // Without a handle, or with one whose object is already there, the object gets a fresh id. Of
    // two records with the same handle the first keeps it, and references by handle mean that one.
    if (id.isNull() || id.isValid())
        id = objects.reserve();
    objects.place(id, std::move(object), owner);
    return id;
}

void Loader::replace(AcDbObjectId id, std::unique_ptr<AcDbObject> object, AcDbHandle handle)
{
    // The id and the owner stay, so references made to the earlier object now show the new one. An
    // object must already stand there, as its owner is asked for.
    database_.parts().objects.place(id, std::move(object), peek(id)->ownerId());
    adoptHandle(id, handle);
}

void Loader::table(SymbolKind kind, GroupList groups)
{
    const Editing<> table(database_.parts().table(kind));
    // Reading adds to the kept groups and reactors, so what the table had before is cleared first.
    table->editExtras() = {};
    adoptHandle(table->objectId(), read(*table, groups).handle);
}

void Loader::symbol(SymbolKind kind, GroupList groups)
{
    std::unique_ptr<AcDbObject> object = createObject(dxfNameOf(kind));
    auto& record = *AcDbSymbolTableRecord::cast(object.get());
    const AcDbHandle handle = read(record, groups).handle;
    if (auto* layer = AcDbLayerTableRecord::cast(&record))
        mendValues(*layer, database_.parts().mends);
    auto* linetype = AcDbLinetypeTableRecord::cast(&record);
    if (linetype && !groups.find(kDashKindCode))
        linetype->setDashes(linetype->dashes());
    if (kind == SymbolKind::Block && !*record.name())
        return database_.parts().mends.note(FileMend::NamelessBlock); // its BLOCK, if any, tells more
    // Settled before the lookup by name below. beginBlock converts its name the same way, so both
    // arrive at one record.
    if (kind == SymbolKind::Block)
        record.adoptName(modernBlockName(record.name()));

    // Viewports share names, and the styles of shape files have none.
    const bool mayRepeat = kind == SymbolKind::Viewport || (kind == SymbolKind::TextStyle && !*record.name());
    AcDbObjectId id = mayRepeat ? AcDbObjectId() : findSymbol(database_, kind, record.name());
    // A name not yet known gets a new record. One that exists, but that no record of the file has
    // defined so far, was made ahead of time and now takes on the file's contents. After that, a
    // second record of the same name is dropped.
    if (id.isNull()) {
        id = place(std::move(object), handle, database_.parts().table(kind));
        symbolTable(database_, kind)->enter(id, record.name(), true);
    } else if (!definedSymbols_.contains(id)) {
        if (const Editing<AcDbBlockTableRecord> block{id}) {
            // It may hold entities already, so it stays.
            block->editExtras() = record.extras();
            // The fields of the record read are not copied over as a whole; of them only the
            // layout is carried across, beside the extras and the handle.
            block->setLayoutId(static_cast<AcDbBlockTableRecord&>(record).getLayoutId());
            adoptHandle(id, handle);
        } else {
            replace(id, std::move(object), handle);
        }
    }
    definedSymbols_.insert(id);
}

void Loader::beginBlock(GroupList groups)
{
    auto begin = std::make_unique<AcDbBlockBegin>();
    const AcDbHandle handle = read(*begin, groups).handle;
    if (begin->loadedName().empty())
        GroupFiler::fail(L"ブロックに名前がありません");
    block_ = ensureSymbol(database_, SymbolKind::Block, modernBlockName(begin->loadedName()).c_str());

    const Editing<AcDbBlockTableRecord> block(block_);
    // The begin and end objects must exist, since replace swaps them for those of the file and
    // takes over their owner.
    ensureBounds(*block);
    // Has to happen before begin is moved away in the next step.
    block->setOrigin(begin->loadedOrigin());
    replace(block->beginId(), std::move(begin), handle);
}

void Loader::endBlock(GroupList groups)
{
    // Clears the open block at once, so that later entities go to a space and a second end is
    // refused.
    const auto* block = peek<AcDbBlockTableRecord>(std::exchange(block_, {}));
    if (!block)
        GroupFiler::fail(L"始まっていないブロックが終わっています");
    auto end = std::make_unique<AcDbBlockEnd>();
    const AcDbHandle handle = read(*end, groups).handle;
    replace(block->endId(), std::move(end), handle);
}

AcDbObjectId Loader::spaceOf(GroupList groups, AcDbObjectId owner) const
{
    // An owner that is a space decides. With any other owner the paper space group does: non-zero
    // means paper space, while zero or no group means model space.
    if (owner == database_.modelSpaceId())
        return owner;
    if (const auto* block = peek<AcDbBlockTableRecord>(owner); block && isSpaceName(block->name()))
        return owner;
    return groups.integer(code::kPaperSpace) != 0 ? database_.paperSpaceId() : database_.modelSpaceId();
}

AcDbObjectId Loader::entity(std::unique_ptr<AcDbEntity> entity, GroupList groups)
{
    // These have their own ways in, which open and close the block; as plain entities they would
    // leave that undone.
    if (isBlockBound(*entity))
        GroupFiler::fail(L"ブロックの始まりか終わりが誤った所にあります");
    RecordIdentity identity;
    try {
        identity = read(*entity, groups);
    } catch (const BadGroups&) {
        // Such as a reference that shows a space, or a hatch edge of no known kind: the rest of the drawing is sound.
        database_.parts().mends.note(FileMend::DroppedEntity);
        return {};
    }
    mendValues(*entity, database_.parts().mends);
    // Within an open block the owner that the record names is ignored.
    const AcDbObjectId block = block_.isNull() ? spaceOf(groups, identity.owner) : block_;
    // Asked after mending, which may drop kept groups, and before the entity is moved into the
    // store.
    const bool keeps = !entity->extras().kept.empty();
    const AcDbObjectId id = place(std::move(entity), identity.handle, block);
    peek<AcDbBlockTableRecord>(block)->enter(id);
    // Remembered for finish, where kept references may lead to definitions that no dictionary
    // holds.
    if (keeps)
        keepingEntities_.push_back(id);
    return id;
}

void Loader::subEntity(AcDbObjectId owner, std::unique_ptr<AcDbEntity> entity, GroupList groups)
{
    const Editing<AcDbEntity> parent(owner);
    // Refuses both an owner that is no entity and an entity that cannot hold others.
    if (!parent || !parent->subEntities())
        GroupFiler::fail(std::wstring(entity->dxfName()) + L" の前に、それが属することのできる図形がありません");
    const AcDbHandle handle = read(*entity, groups).handle;
    mendValues(*entity, database_.parts().mends);
    parent->subEntities()->enter(place(std::move(entity), handle, owner));
}

void Loader::object(std::unique_ptr<AcDbObject> object, GroupList groups)
{
    if (AcDbEntity::cast(object.get()) || AcDbSymbolTableRecord::cast(object.get()))
        GroupFiler::fail(std::wstring(object->dxfName()) + L" はオブジェクトの間に置けません");
    const RecordIdentity identity = read(*object, groups);
    // The first dictionary to arrive while there is no root becomes the root, whatever owner it
    // names. Being a reference, the variable sets the database's own root below.
    AcDbObjectId& root = database_.parts().namedObjects;
    const bool isRoot = root.isNull() && AcDbDictionary::cast(object.get());
    const AcDbObjectId id = place(std::move(object), identity.handle, isRoot ? AcDbObjectId() : identity.owner);
    if (isRoot)
        root = id;
}

void Loader::finish()
{
    DatabaseParts& parts = database_.parts();
    // The steps build on each other. Nesting is judged first, as a fault there refuses the
    // drawing. Mending objects gives owners to what dictionaries hold, so that only definitions
    // held by none are later filed as loose. The group dictionary must exist before groups are
    // mended, which looks into it without a test.
    refuseNestingFaults(database_);
    mendObjects(database_);
    mendLayerNames(database_);
    addMissingContents(database_, Origin::File);
    fileLooseDefinitions(database_, keepingEntities_);
    mendGroups(database_);
    chainEntities(database_);
    // Without a seed in the header a null handle is passed on.
    const Group* seed = parts.header.find(L"HANDSEED");
    parts.objects.endLoading(seed ? AcDbHandle(seed->text().c_str()) : AcDbHandle());
}

} // namespace host
