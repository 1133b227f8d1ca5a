/*
 * Keeps the variables of a dimension style in one map and moves them between callers, files and
 * the drawing's header. Both setters pass through isAcceptable before storeVariable, which notes
 * whether a value differs from before; when the record closes, willClose uses that note to
 * invalidate the linear dimensions of this style. Reading replaces the map with what the filer
 * delivers, so variable() has to fill gaps from the variable table. setDimstyleData goes the other
 * way and writes a complete set of variables to the header.
 */
#include "database/Access.h"
#include "database/DatabaseParts.h"
#include "database/GroupCodes.h"
#include "database/dimensions/DimVarTable.h"
#include "database/dimensions/Heads.h"
#include "database/text/TextDefaults.h"

#include <host/Blocks.h>
#include <host/Dimensions.h>

HOST_DEFINE_CLASS(AcDbDimStyleTableRecord, AcDbSymbolTableRecord, L"DIMSTYLE");

namespace host {
namespace {

// The type of the variable's fallback decides which type is accepted. Nothing is converted, so an
// int given for a size is refused.
bool isAcceptable(DimVar which, const DimValue& value)
{
    if (value.index() != infoOf(which).fallback.index())
        return false;
    // NaN and infinity are refused for every size, negative numbers for all but two: -0.625 passes
    // for Gap but not for Txt.
    if (const auto* size = std::get_if<double>(&value))
        return std::isfinite(*size) && (*size >= 0 || which == DimVar::Lfac || which == DimVar::Gap);
    // A null id is accepted for a head; other ids must open as a block record.
    if (const auto* id = std::get_if<AcDbObjectId>(&value))
        return which == DimVar::Txsty ? isTextStyle(*id) : id->isNull() || peek<AcDbBlockTableRecord>(*id);
    return true;
}

// The header names records, and the heads without the underscore of their blocks.
Group headerGroupOf(DimVar which, const DimValue& value)
{
    if (const auto* number = std::get_if<int>(&value))
        return {70, std::int64_t{*number}};
    if (const auto* size = std::get_if<double>(&value))
        return {40, *size};
    if (const auto* text = std::get_if<std::wstring>(&value))
        return {1, *text};
    const std::wstring name = symbolName(std::get<AcDbObjectId>(value));
    // A text style without a name is written as Standard, so the header entry is never blank.
    if (which == DimVar::Txsty)
        return {7, name.empty() ? std::wstring(L"Standard") : name};
    // "_DOT" becomes "DOT". A name without the underscore is kept whole.
    return {1, name.substr(name.starts_with(L'_') ? 1 : 0)};
}

// Some programs name the text style and the heads' blocks where their handles belong.
DimValue valueOf(const DimVarInfo& info, const Group& group, GroupFiler& filer)
{
    // Only a valid name, read from a file for a variable that holds an id, is resolved here.
    // Everything else takes the table's normal conversion.
    const auto* name = std::get_if<std::wstring>(&group.value);
    if (!name || !std::holds_alternative<AcDbObjectId>(info.fallback) || !isValidSymbolName(*name) ||
        filer.medium() != Medium::File)
        return info.valueOf(group);
    AcDbDatabase& database = *filer.database();
    database.parts().mends.note(FileMend::ReferenceByName);
    if (info.which == DimVar::Txsty)
        return ensureSymbol(database, SymbolKind::TextStyle, name->c_str());
    // The name may lack its underscore, so "DOT" is looked up as "_DOT".
    return ensureSymbol(database, SymbolKind::Block, blockNameOfHead(*name).c_str());
}

// Old files name the heads' blocks, where newer ones give their handles.
void readHeadNames(GroupFiler& filer, std::map<DimVar, DimValue>& values)
{
    // This must run after the variables with their own codes have been read: contains() then lets
    // a value that was given that way win over the old name.
    for (const auto& [code, which] : {std::pair{5, DimVar::Blk}, {6, DimVar::Blk1}, {7, DimVar::Blk2}}) {
        const Group* group = filer.take(code);
        if (group && isValidSymbolName(group->text()) && !values.contains(which))
            values[which] = ensureSymbol(*filer.database(), SymbolKind::Block, blockNameOfHead(group->text()).c_str());
    }
}

} // namespace

Acad::ErrorStatus DimensionVariables::setVariable(DimVar which, const DimValue& value)
{
    return isAcceptable(which, value) ? storeVariable(which, value) : Acad::eInvalidInput;
}

Acad::ErrorStatus DimensionVariables::setHead(DimVar which, const ACHAR* name)
{
    // No name means no named block, and a null id is stored.
    if (!name || *name == L'\0')
        return setVariable(which, AcDbObjectId());
    AcDbDatabase* database = homeDatabase();
    if (!database)
        return Acad::eNoDatabase;
    // A missing standard head is added to the drawing by this call. Any other missing name ends in
    // eKeyNotFound and leaves the variable as it was.
    const AcDbObjectId block = headBlock(*database, name);
    return block.isNull() ? Acad::eKeyNotFound : setVariable(which, block);
}

} // namespace host

AcDbDimStyleTableRecord::AcDbDimStyleTableRecord()
{
    using enum host::DimVar;
    constexpr int kNoTrailingZeros = 8;
    constexpr int kTextMovesAlone = 2;
    // These values must be set before the loop below, because emplace leaves an existing key
    // alone. Gap stays 0.625 whatever its fallback is.
    values_ = {{Asz, 2.5},  {Exo, 0.625},
               {Dli, 3.75}, {Exe, 1.25},
               {Tih, 0},    {Toh, 0},
               {Tad, 1},    {Gap, 0.625},
               {Txt, 2.5},  {Zin, kNoTrailingZeros},
               {Dec, 2},    {Tmove, kTextMovesAlone}};
    // Programs differ in what they assume for a variable that a file leaves out.
    for (const host::DimVarInfo& info : host::allDimVars())
        values_.emplace(info.which, info.fallback);
}

host::DimValue AcDbDimStyleTableRecord::variable(host::DimVar which) const
{
    const auto found = values_.find(which);
    return found != values_.end() ? found->second : host::infoOf(which).fallback;
}

void AcDbDimStyleTableRecord::describe(host::GroupFiler& filer)
{
    describeHead(filer, L"AcDbDimStyleTableRecord");
    if (filer.reading()) {
        // Drops the constructor's values. A variable that the file leaves out then reads as the
        // table's fallback, not as the value a new style starts with.
        values_.clear();
        for (const host::DimVarInfo& info : host::allDimVars()) {
            if (const host::Group* group = filer.take(info.code()))
                values_.emplace(info.which, host::valueOf(info, *group, filer));
        }
        host::readHeadNames(filer, values_);
        return;
    }
    // Only stored variables are written, in the order of their codes, since the enum's number is
    // the group code.
    for (auto& [which, value] : values_) {
        const auto* id = std::get_if<AcDbObjectId>(&value);
        // A null or erased id is left out, so no reference to an erased object is written.
        if (!id || (!id->isNull() && !id->isErased()))
            std::visit([&, code = static_cast<int>(which)](auto& member) { filer.field(code, member); }, value);
    }
}

void AcDbDimStyleTableRecord::willClose()
{
    // Clearing the flag here means that another close without a new difference skips the walk over
    // the whole database.
    if (!std::exchange(looksDifferent_, false))
        return;
    const host::ObjectStore& objects = database()->parts().objects;
    for (std::size_t i = 0, count = objects.size(); i < count; ++i) {
        const AcDbObjectId id = objects.idAt(i);
        const auto* dimension = host::LinearDimension::of(host::peek<AcDbDimension>(id));
        if (dimension && dimension->dimensionStyle() == objectId() && host::isLive(id))
            host::Editing<AcDbDimension>(id)->invalidate();
    }
}

Acad::ErrorStatus AcDbDimStyleTableRecord::storeVariable(host::DimVar which, const host::DimValue& value)
{
    const Acad::ErrorStatus status = beginChange();
    if (status == Acad::eOk) {
        // The comparison must come before the assignment. With |= a later store of an equal value
        // cannot clear the flag: 2.5 to 3 and then 3 again still counts as a difference.
        looksDifferent_ |= variable(which) != value;
        values_[which] = value;
    }
    return status;
}

AcDbDatabase* AcDbDimStyleTableRecord::homeDatabase() const
{
    return host::databaseOrWorking(*this);
}

Acad::ErrorStatus AcDbDatabase::setDimstyleData(const AcDbDimStyleTableRecord* style)
{
    if (!style)
        return Acad::eNullObjectPointer;
    // Every variable in the table is written, with its fallback if need be, so no value of an
    // earlier style stays behind in the header.
    for (const host::DimVarInfo& info : host::allDimVars())
        parts().header.set(info.name, host::headerGroupOf(info.which, style->variable(info.which)));
    return Acad::eOk;
}
