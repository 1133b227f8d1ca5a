#include "database/Access.h"
#include "database/DatabaseParts.h"
#include "database/GroupCodes.h"
#include "database/Usage.h"
#include "database/symbols/BlockBounds.h"
#include "database/symbols/Spaces.h"
#include "system/Text.h"

#include <host/Blocks.h>
#include <host/Dictionaries.h>

HOST_DEFINE_CLASS(AcDbBlockTableRecord, AcDbSymbolTableRecord, L"BLOCK_RECORD");

AcDbBlockTableRecord::AcDbBlockTableRecord() : entities_(std::make_shared<std::vector<AcDbObjectId>>()) {}

namespace {

constexpr const ACHAR* kDrawOrderKey = L"ACAD_SORTENTS";

} // namespace

bool host::isSpaceName(std::wstring_view name)
{
    const std::wstring_view paper = ACDB_PAPER_SPACE;
    return equalsNoCase(name, ACDB_MODEL_SPACE) || equalsNoCase(name.substr(0, paper.size()), paper);
}

std::wstring host::modernBlockName(std::wstring_view name)
{
    if (equalsNoCase(name, L"$MODEL_SPACE"))
        return ACDB_MODEL_SPACE;
    return equalsNoCase(name, L"$PAPER_SPACE") ? ACDB_PAPER_SPACE : std::wstring(name);
}

bool AcDbBlockTableRecord::hasAttributeDefinitions() const
{
    const auto isDefinition = [](AcDbObjectId id) {
        const AcDbObject* entity = host::peek(id);
        return entity && std::wstring_view(entity->dxfName()) == L"ATTDEF";
    };
    // The store notes every attribute definition, and a drawing has few of them or none, so that a large block need
    // not be looked through to find that none of the drawing's is in it.
    if (const AcDbDatabase* drawing = database();
        drawing && drawing->parts().objects.notedCount() < entities_->size()) {
        const std::vector<AcDbObjectId> noted = drawing->parts().objects.notedForSaving();
        if (std::none_of(noted.begin(), noted.end(), isDefinition))
            return false;
    }
    return std::any_of(entities_->begin(), entities_->end(), isDefinition);
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity)
{
    if (!entity)
        return Acad::eNullEntityPointer;
    if (!database())
        return Acad::eNoDatabase;
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    if (!entity->objectId().isNull())
        return Acad::eAlreadyInDb;
    if (!isLayout() && host::showsBlock(*entity, objectId()))
        return Acad::eSelfReference;
    id = database()->parts().objects.add(entity, objectId());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbEntity* entity)
{
    AcDbObjectId id;
    return appendAcDbEntity(id, entity);
}

Acad::ErrorStatus AcDbBlockTableRecord::newIterator(AcDbBlockTableRecordIterator*& iterator) const
{
    iterator = new AcDbBlockTableRecordIterator(entityIds());
    return Acad::eOk;
}

std::vector<AcDbObjectId> AcDbBlockTableRecord::entityIds() const
{
    std::vector<AcDbObjectId> ids = *entities_;
    std::erase_if(ids, [](AcDbObjectId id) { return id.isErased(); });
    return ids;
}

const std::vector<AcDbObjectId>& AcDbBlockTableRecord::allEntityIds() const
{
    return *entities_;
}

void AcDbBlockTableRecord::enter(AcDbObjectId entity) const
{
    entities_->push_back(entity);
}

Acad::ErrorStatus AcDbBlockTableRecord::setBounds(AcDbObjectId begin, AcDbObjectId end)
{
    if (const Acad::ErrorStatus status = assign(begin_, begin))
        return status;
    return assign(end_, end);
}

AcDbObjectId AcDbBlockTableRecord::sortentsTableId() const
{
    const auto* dictionary = host::peek<AcDbDictionary>(extensionDictionary());
    return dictionary ? dictionary->idOf(kDrawOrderKey) : AcDbObjectId();
}

Acad::ErrorStatus AcDbBlockTableRecord::getSortentsTable(AcDbSortentsTable*& table, AcDb::OpenMode mode,
                                                         bool createIfNecessary)
{
    table = nullptr;
    if (sortentsTableId().isNull()) {
        if (!createIfNecessary || !database())
            return Acad::eKeyNotFound;
        host::Editing<AcDbBlockTableRecord>(*this)->createExtensionDictionary();
        auto created = std::make_unique<AcDbSortentsTable>();
        created->block_ = objectId();
        host::addEntry(extensionDictionary(), kDrawOrderKey, std::move(created));
    }
    return acdbOpenObject(table, sortentsTableId(), mode);
}

void AcDbBlockTableRecord::describe(host::GroupFiler& filer)
{
    describeName(filer, L"AcDbBlockTableRecord");
    filer.field(340, layout_);
}

// The copy is an empty definition of the same name and base point.
void AcDbBlockTableRecord::didClone()
{
    layout_ = begin_ = end_ = {};
    entities_ = std::make_shared<std::vector<AcDbObjectId>>();
    host::dropKeptGroups(*this, {host::code::kBrace, 331, 332});
}

void AcDbBlockTableRecord::didAppend()
{
    host::ensureBounds(*this);
}

// What the entities made for themselves, as a dimension its picture, goes and comes back with the block that holds
// them: else a block that is erased with copies in it, as a drag leaves one, would leave their pictures in the file.
void AcDbBlockTableRecord::didErase(bool erasing)
{
    for (const AcDbObjectId id : entityIds()) {
        if (const host::Editing<AcDbEntity> entity{id})
            entity->didErase(erasing);
    }
}
