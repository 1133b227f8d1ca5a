/*
 * Files the entities that open and close a block, and creates them for a block that has none. When
 * the owner can be reached as a block record, the opening entity takes name, origin and two of its
 * flags from there; otherwise it uses its own loaded members. ensureBounds makes both entities
 * through addBound and hands their ids to the block.
 */
#include "database/symbols/BlockBounds.h"

#include "database/Access.h"
#include "database/DatabaseParts.h"
#include "database/GroupCodes.h"

#include <host/Blocks.h>

HOST_DEFINE_CLASS(AcDbBlockBegin, AcDbEntity, L"BLOCK");
HOST_DEFINE_CLASS(AcDbBlockEnd, AcDbEntity, L"ENDBLK");

namespace {

constexpr int kAnonymous = 1;
constexpr int kHasAttributes = 2;
constexpr int kSecondNameCode = 3;

// The block must already be in a database, which is dereferenced unchecked; the new entity is
// owned by the block.
AcDbObjectId addBound(const AcDbBlockTableRecord& block, std::unique_ptr<AcDbEntity> bound)
{
    AcDbDatabase& database = *block.database();
    bound->setLayer(database.layerZero());
    bound->setLinetype(database.byLayerLinetype());
    bound->setColor({});
    bound->setLineWeight(AcDb::kLnWtByLayer);
    return database.parts().objects.addClosed(std::move(bound), block.objectId());
}

} // namespace

void AcDbBlockBegin::describe(host::GroupFiler& filer)
{
    AcDbEntity::describe(filer);
    filer.subclass(L"AcDbBlockBegin");
    if (const auto* block = host::peek<AcDbBlockTableRecord>(ownerId(), true)) {
        filer.put(host::code::kName, block->name());
        // These two bits come from the block as it is now, the rest from flags_: 5 becomes 6 for a
        // named block with attribute definitions.
        filer.put(host::code::kFlags, (flags_ & ~(kAnonymous | kHasAttributes)) |
                                          (block->isAnonymous() ? kAnonymous : 0) |
                                          (block->hasAttributeDefinitions() ? kHasAttributes : 0));
        filer.put(10, block->origin());
        filer.put(kSecondNameCode, block->name());
    } else {
        filer.field(kSecondNameCode, loadedName_);
        filer.field(host::code::kName, loadedName_);
        filer.field(host::code::kFlags, flags_);
        filer.field(10, loadedOrigin_);
    }
    filer.field(1, externalPath_);
}

void AcDbBlockEnd::describe(host::GroupFiler& filer)
{
    AcDbEntity::describe(filer);
    filer.subclass(L"AcDbBlockEnd");
}

bool host::isBlockBound(const AcDbObject& object)
{
    // Compares the exact class, so a derived class would not count.
    return object.isA() == AcDbBlockBegin::desc() || object.isA() == AcDbBlockEnd::desc();
}

void host::ensureBounds(AcDbBlockTableRecord& block)
{
    // Makes repeated calls harmless: a block with a begin keeps its pair.
    if (!block.beginId().isNull())
        return;
    const AcDbObjectId begin = addBound(block, std::make_unique<AcDbBlockBegin>());
    block.setBounds(begin, addBound(block, std::make_unique<AcDbBlockEnd>()));
}
