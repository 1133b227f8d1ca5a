/*
 * Describes a table style as coded groups, general values first and then the same row style three
 * times, and finds the style's name through the dictionary that owns it. Once a style has been
 * read, describe puts none of these groups again.
 */
#include "database/Access.h"
#include "database/table/TableContent.h"

#include <host/Dictionaries.h>
#include <host/Table.h>

HOST_DEFINE_CLASS(AcDbTableStyle, AcDbObject, L"TABLESTYLE");

namespace {

void writeRowStyle(host::GroupFiler& filer)
{
    constexpr int kGridLines = 6;
    filer.put(7, L"Standard");
    filer.put(140, host::TableCell::kDefaultTextHeight);
    filer.put(170, AcDb::kMiddleCenter);
    filer.put(62, AcCmColor::kByBlockIndex);
    filer.put(63, AcCmColor::kForegroundIndex);
    filer.put(283, false); // no background
    // Each grid line has one group in each of three code ranges: the first uses 274, 284 and 64,
    // the last 279, 289 and 69.
    for (int line = 0; line < kGridLines; ++line) {
        filer.put(274 + line, AcDb::kLnWtByBlock);
        filer.put(284 + line, true); // visible
        filer.put(64 + line, AcCmColor::kByBlockIndex);
    }
}

} // namespace

Acad::ErrorStatus AcDbTableStyle::getName(const ACHAR*& name) const
{
    const auto* styles = host::peek<AcDbDictionary>(ownerId());
    // The name is not stored here: it is the key that the owner keeps for this object's id.
    return styles ? styles->nameAt(objectId(), name) : Acad::eNotInDatabase;
}

// A file's style is kept whole. The host's own describes how its cells start.
void AcDbTableStyle::describe(host::GroupFiler& filer)
{
    constexpr int kRowTypes = 3;
    AcDbObject::describe(filer);
    filer.subclass(L"AcDbTableStyle");
    if (filer.reading())
        isFromFile_ = true;
    // Reading has just set the flag, so this ends the reading pass as well as any later writing.
    if (isFromFile_)
        return;
    filer.put(280, 0); // version
    filer.put(3, L"Standard");
    filer.put(70, 0); // rows run down
    filer.put(71, 0);
    filer.put(40, host::TableGrid::sideMargin(host::TableCell::kDefaultTextHeight));
    filer.put(41, host::TableGrid::verticalMargin(host::TableCell::kDefaultTextHeight));
    filer.put(280, false); // neither the title nor the header is left out
    filer.put(281, false);
    for (int type = 0; type < kRowTypes; ++type)
        writeRowStyle(filer);
}
