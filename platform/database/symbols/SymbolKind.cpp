/*
 * Translates between a symbol kind, its DXF name and the drawing's table for it, and finds or adds
 * records by kind. There are two ways to add: addSymbol goes through the checks of
 * AcDbSymbolTable::add, while ensureSymbol enters a missing record directly.
 */
#include "database/SymbolKind.h"

#include "database/Access.h"
#include "database/DatabaseParts.h"
#include "database/GroupCodes.h"
#include "system/Text.h"

#include <host/SymbolTables.h>

namespace host {

const wchar_t* dxfNameOf(SymbolKind kind)
{
    // The kind's value is the index, so the names must stand in the order of the enumeration. A
    // kind added without a name here would leave a null pointer.
    constexpr std::array<const wchar_t*, kSymbolKinds.size()> kNames{
        L"VPORT", L"LTYPE", L"LAYER", L"STYLE", L"VIEW", L"UCS", L"APPID", L"DIMSTYLE", L"BLOCK_RECORD"};
    return kNames[static_cast<std::size_t>(kind)];
}

std::optional<SymbolKind> symbolKindNamed(std::wstring_view dxfName)
{
    for (const SymbolKind kind : kSymbolKinds) {
        if (dxfName == dxfNameOf(kind))
            return kind;
    }
    return std::nullopt;
}

std::optional<SymbolKind> symbolKindOf(AcDbObjectId table)
{
    for (const SymbolKind kind : kSymbolKinds) {
        if (table.database() && table.database()->parts().table(kind) == table)
            return kind;
    }
    return std::nullopt;
}

bool isValidSymbolName(std::wstring_view name)
{
    const bool hasControlCharacter = std::any_of(name.begin(), name.end(), [](wchar_t c) { return c < L' '; });
    // Trimming serves the test alone: a name of nothing but blanks is refused, but blanks around
    // other characters stay in the name. The asterisk is refused too, which is why isNameFor takes
    // it off a block's name first.
    return !trimmed(name, L" ").empty() && name.size() <= kLongestSymbolName && !hasControlCharacter &&
           name.find_first_of(L"<>/\\\":;?*|,=`") == name.npos;
}

const AcDbSymbolTable* symbolTable(const AcDbDatabase& database, SymbolKind kind)
{
    return peek<AcDbSymbolTable>(database.parts().table(kind));
}

AcDbObjectId findSymbol(const AcDbDatabase& database, SymbolKind kind, const wchar_t* name)
{
    const AcDbSymbolTable* table = symbolTable(database, kind);
    return table ? table->idOf(name) : AcDbObjectId();
}

const wchar_t* symbolName(AcDbObjectId record)
{
    const auto* named = peek<AcDbSymbolTableRecord>(record, true);
    return named ? named->name() : L"";
}

AcDbObjectId addSymbol(AcDbDatabase& database, SymbolKind kind, std::unique_ptr<AcDbSymbolTableRecord> record)
{
    const Editing<AcDbSymbolTable> table(database.parts().table(kind));
    AcDbObjectId id;
    // The record is released only once the table has taken it. If the table refuses, the pointer
    // still owns the record and destroys it, and the caller gets a null id.
    if (table && table->add(id, record.get()) == Acad::eOk)
        record.release()->close();
    return id;
}

AcDbObjectId ensureSymbol(AcDbDatabase& database, SymbolKind kind, const wchar_t* name)
{
    AcDbObjectId id = findSymbol(database, kind, name);
    if (!id.isNull())
        return id;
    const AcDbSymbolTable* table = symbolTable(database, kind);
    std::unique_ptr<AcDbObject> record = createObject(dxfNameOf(kind));
    if (!table || !record)
        return {};
    // No check of the name happens on this path, so a name that setName would refuse is adopted as
    // it stands.
    AcDbSymbolTableRecord::cast(record.get())->adoptName(name);
    id = database.parts().objects.addClosed(std::move(record), table->objectId());
    table->enter(id, name, true);
    return id;
}

} // namespace host
