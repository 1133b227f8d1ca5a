/*
 * Finds layouts by name, tells which one is active, and switches between them. Each manager method
 * falls back to the working database when given none. Switching to a paper layout exchanges block
 * names, because the current paper space is recognised by its name, and then records in the header
 * variable TILEMODE whether model space is shown. findActiveLayout goes the other way, from the
 * space's block to its layout.
 */
#include "database/Access.h"
#include "database/DatabaseParts.h"
#include "database/GroupCodes.h"

#include <host/Blocks.h>
#include <host/Dictionaries.h>
#include <host/Layouts.h>

HOST_DEFINE_CLASS(AcDbLayout, AcDbObject, L"LAYOUT");

namespace {

template <class Database>
Database* orWorking(Database* database)
{
    return database ? database : acdbHostApplicationServices()->workingDatabase();
}

// The current paper space is the one called "*Paper_Space", so the two trade names.
void makeCurrentPaperSpace(AcDbDatabase& database, AcDbObjectId space)
{
    if (space == database.paperSpaceId())
        return;
    const host::Editing<AcDbBlockTableRecord> before(database.paperSpaceId());
    const host::Editing<AcDbBlockTableRecord> after(space);
    const std::wstring freed = after->name();
    // The passing name keeps the two blocks from ever sharing one: "*Paper_Space0" becomes
    // "*Paper_Space", and the block left behind then takes "*Paper_Space0".
    before->setName(L"*Paper_Space_leaving");
    after->setName(ACDB_PAPER_SPACE);
    before->setName(freed.c_str());
}

} // namespace

void AcDbLayout::describe(host::GroupFiler& filer)
{
    filer.subclass(L"AcDbPlotSettings");
    filer.subclass(L"AcDbLayout");
    filer.field(1, name_);
    filer.field(70, flags_);
    filer.field(71, tabOrder_);
    filer.field(host::code::kOwner, block_);
}

AcDbObjectId AcDbLayoutManager::findLayoutNamed(const ACHAR* name, const AcDbDatabase* database) const
{
    database = orWorking(database);
    const auto* layouts = database ? host::peek<AcDbDictionary>(database->layoutDictionaryId()) : nullptr;
    // An entry that is not a layout counts as not found and gives a null id.
    return layouts && host::peek<AcDbLayout>(layouts->idOf(name)) ? layouts->idOf(name) : AcDbObjectId();
}

const ACHAR* AcDbLayoutManager::findActiveLayout(bool allowModel, const AcDbDatabase* database) const
{
    database = orWorking(database);
    if (!database)
        return L"";
    const auto* space =
        host::peek<AcDbBlockTableRecord>(allowModel ? database->currentSpaceId() : database->paperSpaceId());
    const auto* layout = space ? host::peek<AcDbLayout>(space->getLayoutId()) : nullptr;
    return layout ? layout->name() : L"";
}

Acad::ErrorStatus AcDbLayoutManager::setCurrentLayout(const ACHAR* name, AcDbDatabase* database) const
{
    database = orWorking(database);
    const auto* layout = host::peek<AcDbLayout>(findLayoutNamed(name, database));
    if (!layout)
        return Acad::eKeyNotFound;
    const bool isModel = layout->getBlockTableRecordId() == database->modelSpaceId();
    // Choosing model space renames nothing, so the last paper layout stays the one that
    // findActiveLayout gives when allowModel is false.
    if (!isModel)
        makeCurrentPaperSpace(*database, layout->getBlockTableRecordId());
    database->parts().header.set(L"TILEMODE", host::Group{host::code::kFlags, isModel ? 1 : 0});
    return Acad::eOk;
}
