/*
 * Keeps the named records of a drawing and finds them by name without regard to case. A name
 * reaches the shared index through enter, both when a record is added and when it is renamed, and
 * look-ups then judge each candidate by its present state. So the index may hold erased records
 * and outdated names, and code that reads it directly has to allow for both.
 */
#include "database/Access.h"
#include "database/DatabaseParts.h"
#include "database/GroupCodes.h"
#include "system/Text.h"

#include <host/SymbolTables.h>

using host::SymbolKind;

namespace {

// A table comes with its drawing, and is never made from a record.
bool never(const host::GroupList&)
{
    return false;
}

// Names that EqualNoCase holds equal must hash alike, so case is folded here too: "Ab" and "AB"
// both give 65 * 31 + 66 = 2081. is_transparent lets a look-up use a view without building a
// string.
struct HashNoCase {
    using is_transparent = void;

    std::size_t operator()(std::wstring_view name) const
    {
        constexpr std::size_t kSpread = 31;
        std::size_t hash = 0;
        for (const wchar_t character : name)
            hash = hash * kSpread + static_cast<std::size_t>(host::upperCase(character));
        return hash;
    }
};

struct EqualNoCase {
    using is_transparent = void;

    bool operator()(std::wstring_view a, std::wstring_view b) const { return host::equalsNoCase(a, b); }
};

bool isNameFor(const AcDbSymbolTableRecord& record, std::wstring_view name)
{
    // A block's name may begin with an asterisk, and then only the rest is checked: "*U12" as
    // "U12". A lone "*" passes as a request for a name.
    if (record.dxfName() == std::wstring_view(host::dxfNameOf(SymbolKind::Block)) && name.starts_with(L'*'))
        return name.size() == 1 || host::isValidSymbolName(name.substr(1));
    return host::isValidSymbolName(name);
}

bool asksForAnonymousName(std::wstring_view name)
{
    // "*" and "*T" ask for a number to be added, while "*T5" is already a name and is kept.
    return name.starts_with(L'*') && name.size() <= 2;
}

} // namespace

// Every name that each record has had. Erasing, renaming and undo leave it alone, and a look-up checks what it finds.
struct host::SymbolIndex {
    // Each record is here once, in the order of adding, whereas byName lists it again for each
    // name it takes.
    std::vector<AcDbObjectId> records;
    std::unordered_map<std::wstring, std::vector<AcDbObjectId>, HashNoCase, EqualNoCase> byName;
    int lastAnonymous = 0;
};

HOST_DEFINE_ABSTRACT_CLASS(AcDbSymbolTableRecord, AcDbObject);
HOST_DEFINE_CLASS(AcDbSymbolTable, AcDbObject, L"TABLE", never);
HOST_DEFINE_CLASS(AcDbBlockTable, AcDbSymbolTable, L"TABLE", never);
HOST_DEFINE_CLASS(AcDbLayerTable, AcDbSymbolTable, L"TABLE", never);
HOST_DEFINE_CLASS(AcDbLinetypeTable, AcDbSymbolTable, L"TABLE", never);
HOST_DEFINE_CLASS(AcDbTextStyleTable, AcDbSymbolTable, L"TABLE", never);
HOST_DEFINE_CLASS(AcDbDimStyleTable, AcDbSymbolTable, L"TABLE", never);

Acad::ErrorStatus AcDbSymbolTableRecord::getName(const ACHAR*& name) const
{
    name = name_.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::setName(const ACHAR* name)
{
    if (!name || !isNameFor(*this, name))
        return Acad::eInvalidSymbolTableName;
    const auto* table = host::peek<AcDbSymbolTable>(ownerId());
    // Finding the record itself is no clash, so a name may be changed in case alone.
    if (table && table->has(name) && table->idOf(name) != objectId())
        return Acad::eDuplicateRecordName;
    if (const Acad::ErrorStatus status = assign(name_, name))
        return status;
    // The entry under the old name stays, and false keeps the record from being listed twice in
    // records.
    if (table)
        table->enter(objectId(), name_.c_str(), false);
    return Acad::eOk;
}

void AcDbSymbolTableRecord::describeName(host::GroupFiler& filer, const ACHAR* subclass)
{
    filer.subclass(L"AcDbSymbolTableRecord");
    filer.subclass(subclass);
    filer.field(host::code::kName, name_);
}

void AcDbSymbolTableRecord::describeHead(host::GroupFiler& filer, const ACHAR* subclass)
{
    describeName(filer, subclass);
    filer.field(host::code::kFlags, flags_);
}

AcDbSymbolTable::AcDbSymbolTable() : index_(std::make_shared<host::SymbolIndex>()) {}

AcDbObjectId AcDbSymbolTable::idOf(const ACHAR* name) const
{
    const auto found = name ? index_->byName.find(std::wstring_view(name)) : index_->byName.end();
    if (found == index_->byName.end())
        return {};
    // The latest first: temporary blocks leave long rows of erased namesakes.
    for (auto id = found->second.rbegin(); id != found->second.rend(); ++id) {
        // A record renamed from A to B is still listed under A, so its present name has to be
        // compared before it counts as found.
        const auto* record = host::peek<AcDbSymbolTableRecord>(*id);
        if (record && host::equalsNoCase(record->name(), name))
            return *id;
    }
    return {};
}

bool AcDbSymbolTable::has(AcDbObjectId record) const
{
    const auto* found = host::peek<AcDbSymbolTableRecord>(record);
    return found && found->ownerId() == objectId();
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* name, AcDbObjectId& id, bool) const
{
    const AcDbObjectId found = idOf(name);
    if (found.isNull())
        return Acad::eKeyNotFound;
    id = found;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbObjectId& id, AcDbSymbolTableRecord* record)
{
    if (!record)
        return Acad::eNullObjectPointer;
    if (!database())
        return Acad::eNoDatabase;
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    if (!record->objectId().isNull())
        return Acad::eAlreadyInDb;
    if (host::symbolKindNamed(record->dxfName()) != host::symbolKindOf(objectId()))
        return Acad::eWrongObjectType;
    if (!isNameFor(*record, record->name()))
        return Acad::eInvalidSymbolTableName;
    // The number is given before the search for duplicates, so that the finished name is what gets
    // checked. The id is set only after the last check, and a refused record stays with the
    // caller.
    if (asksForAnonymousName(record->name()))
        record->adoptName(freshAnonymousName(record->name()));
    if (has(record->name()))
        return Acad::eDuplicateRecordName;
    id = database()->parts().objects.add(record, objectId());
    enter(id, record->name(), true);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbSymbolTableRecord* record)
{
    AcDbObjectId id;
    return add(id, record);
}

void AcDbSymbolTable::enter(AcDbObjectId record, const ACHAR* name, bool isNew) const
{
    if (isNew)
        index_->records.push_back(record);
    index_->byName[name].push_back(record);
}

std::wstring AcDbSymbolTable::freshAnonymousName(const ACHAR* requested) const
{
    // The counter is shared by the prefixes: "*" may become "*U1" and a following "*t" then "*T2".
    // Names of erased records are still in the index and are passed over, so undoing an erasure
    // cannot bring back a namesake.
    const std::wstring prefix = {L'*', requested[1] ? host::upperCase(requested[1]) : L'U'};
    std::wstring name;
    do
        name = prefix + std::to_wstring(++index_->lastAnonymous);
    while (index_->byName.contains(name));
    return name;
}

Acad::ErrorStatus AcDbSymbolTable::newIterator(AcDbSymbolTableIterator*& iterator) const
{
    iterator = new AcDbSymbolTableIterator(recordIds());
    return Acad::eOk;
}

std::vector<AcDbObjectId> AcDbSymbolTable::recordIds() const
{
    // Erased records are left out of the copy only. They keep their place in the index and
    // reappear there when the erasure is undone.
    std::vector<AcDbObjectId> ids = index_->records;
    std::erase_if(ids, [](AcDbObjectId id) { return id.isErased(); });
    return ids;
}

void AcDbSymbolTable::describe(host::GroupFiler& filer)
{
    filer.take(host::code::kName);
    filer.subclass(L"AcDbSymbolTable");
    // The count is taken afresh for writing. A count read from a file ends in this local and is
    // dropped.
    std::size_t count = recordIds().size();
    filer.field(host::code::kFlags, count);
}

void AcDbDimStyleTable::describe(host::GroupFiler& filer)
{
    AcDbSymbolTable::describe(filer);
    filer.subclass(L"AcDbDimStyleTable");
    // An optional list of the records, which would go stale.
    filer.takeAll({71, 340});
}
