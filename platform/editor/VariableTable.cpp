/*
 * Defines the system variables as pairs of a getter and an optional setter, found by upper-case
 * name. A value is kept beside its entry for the run, kept in the drawing, or worked out at each
 * read. Setters answer false for a value they refuse. Many of them call std::get unchecked, so a
 * caller must first match the type that the getter gives, as setVariable does.
 */
#include "editor/VariableTable.h"

#include "database/Access.h"
#include "database/DatabaseParts.h"
#include "editor/Asking.h"
#include "editor/CommandLine.h"
#include "editor/Drawing.h"
#include "editor/PerRun.h"
#include "editor/Screen.h"
#include "editor/SystemVariables.h"
#include "system/Text.h"

#include <host/SymbolTables.h>

#include <limits>
#include <map>

namespace host {
namespace {

using Value = Variable::Value;
using Accepts = std::function<bool(const Value&)>;

// The top of OSMODE's range, because acedGetVar hands integers out as a short.
constexpr int kLargestShort = std::numeric_limits<short>::max();
constexpr int kPointCode = 10;
constexpr int kRealCode = 40;
constexpr std::wstring_view kTrueColour = L"RGB:";

bool anything(const Value&)
{
    return true;
}

bool positive(const Value& value)
{
    // Refuses 0, and NaN as well, for which the comparison is false.
    return std::get<double>(value) > 0;
}

Accepts upTo(int highest)
{
    return [highest](const Value& value) { return std::get<int>(value) >= 0 && std::get<int>(value) <= highest; };
}

/// One that lasts for the run.
Variable setting(Value initial, const Accepts& accepts = anything)
{
    // The getter and the setter are separate closures. Sharing one Value through the pointer lets
    // a read see the last write; a captured copy each would not.
    const auto kept = std::make_shared<Value>(std::move(initial));
    return {[kept] { return *kept; },
            [kept, accepts](const Value& value) {
                if (!accepts(value))
                    return false;
                *kept = value;
                return true;
            }};
}

// Asked for at every access and not kept, so that variables made once follow whatever drawing()
// returns at the time.
Header& header()
{
    return drawing().parts().header;
}

// The alternative decides the group code. A point loses its z: (1, 2, 3) is stored as (1, 2). Text
// has no group here and would make std::get throw.
Group headerGroup(const Value& value)
{
    if (const auto* integer = std::get_if<int>(&value))
        return {code::kFlags, std::int64_t{*integer}};
    if (const auto* real = std::get_if<double>(&value))
        return {kRealCode, *real};
    return {kPointCode, std::get<AcGePoint3d>(value).convert2d()};
}

/// One that is saved with the drawing: an int, a double, or a point in plan.
template <class Type>
Variable saved(const wchar_t* name, const Accepts& accepts = anything)
{
    // Only the pointer to the name is captured, so the name must outlive the table, as a string
    // literal does.
    const auto get = [name]() -> Value {
        if constexpr (std::is_same_v<Type, int>)
            return static_cast<int>(header().integer(name));
        else if constexpr (std::is_same_v<Type, double>)
            return header().real(name);
        else
            return header().point(name);
    };
    return {get, [name, accepts](const Value& value) {
                if (!accepts(value))
                    return false;
                header().set(name, headerGroup(value));
                return true;
            }};
}

using IdGetter = AcDbObjectId (AcDbDatabase::*)() const;

/// The name of a table's current record.
Variable currentRecord(IdGetter table, IdGetter current, Acad::ErrorStatus (AcDbDatabase::*makeCurrent)(AcDbObjectId))
{
    // The database keeps an id where the variable shows a name. Looking the name up at each read
    // means that a renamed record shows its new name; the text is copied out of the record.
    return {[current] {
                const auto* const record = peek<AcDbSymbolTableRecord>((drawing().*current)());
                return std::wstring(record ? record->name() : L"");
            },
            [table, makeCurrent](const Value& name) {
                const auto* const records = peek<AcDbSymbolTable>((drawing().*table)());
                return (drawing().*makeCurrent)(records->idOf(std::get<std::wstring>(name).c_str())) == Acad::eOk;
            }};
}

// Writes the forms that parseColour reads back: "RGB:255,0,0", an index such as "1", or a name.
// Whatever is left after the other tests is given as BYBLOCK.
std::wstring colourName(const AcCmColor& colour)
{
    if (colour.isByColor())
        return format(L"%s%d,%d,%d", kTrueColour, colour.red(), colour.green(), colour.blue());
    if (colour.isByACI())
        return std::to_wstring(colour.colorIndex());
    return colour.isByLayer() ? L"BYLAYER" : L"BYBLOCK";
}

std::optional<AcCmColor> parseTrueColour(std::wstring_view text)
{
    std::vector<std::uint8_t> channels;
    for (const std::wstring_view piece : split(text, L',')) {
        const auto channel = parseInteger(piece);
        // The range is tested before the cast, which would wrap 256 to 0.
        if (!channel || !std::in_range<std::uint8_t>(*channel))
            return std::nullopt;
        channels.push_back(static_cast<std::uint8_t>(*channel));
    }
    AcCmColor colour;
    // The count has to be tested first, as the indexing after it relies on three channels: "1,2"
    // and "1,2,3,4" both end here.
    if (channels.size() != 3 || colour.setRGB(channels[0], channels[1], channels[2]) != Acad::eOk)
        return std::nullopt;
    return colour;
}

std::optional<AcCmColor> parseColour(std::wstring_view text)
{
    const std::wstring name = upperCase(trimmed(text));
    if (name.starts_with(kTrueColour))
        return parseTrueColour(std::wstring_view(name).substr(kTrueColour.size()));
    // Both names become index numbers, so one range test serves all. Text that is no integer
    // becomes -1 and fails it.
    const long long index = name == L"BYLAYER"   ? AcCmColor::kByLayerIndex
                            : name == L"BYBLOCK" ? AcCmColor::kByBlockIndex
                                                 : parseInteger(name).value_or(-1);
    if (index < 0 || index > AcCmColor::kByLayerIndex)
        return std::nullopt;
    // The index stays a long long until it is known to be in range, so a huge number cannot be
    // narrowed into a valid one.
    return AcCmColor::fromCodes(static_cast<int>(index));
}

Variable currentColour()
{
    return {[] { return colourName(drawing().cecolor()); },
            [](const Value& name) {
                // Text that does not parse never reaches the drawing, which keeps its colour.
                const auto colour = parseColour(std::get<std::wstring>(name));
                return colour && drawing().setCecolor(*colour) == Acad::eOk;
            }};
}

Variable currentLineWeight()
{
    return {[] { return static_cast<int>(drawing().celweight()); },
            [](const Value& weight) {
                // No range is tested here: the status from setCelweight decides whether the weight
                // was taken.
                return drawing().setCelweight(static_cast<AcDb::LineWeight>(std::get<int>(weight))) == Acad::eOk;
            }};
}

struct Table {
    using Db = AcDbDatabase;

    // Keys must be in upper case, or findVariable cannot match them. The initial value fixes a
    // setting's type for good: 0.0 makes SNAPANG a double, where 0 would make it an int. OSMODE
    // starts at 1 + 2 + 4 + 32 = 39. Entries with a getter alone are read-only. VSMAX and VSMIN
    // are the view's corners at pixels (wide, 0) and (0, high), converted at each read.
    std::map<std::wstring, Variable> variables{
        {L"AUNITS", saved<int>(L"AUNITS", upTo(4))},
        {L"CECOLOR", currentColour()},
        {L"CELTYPE", currentRecord(&Db::linetypeTableId, &Db::celtype, &Db::setCeltype)},
        {L"CELWEIGHT", currentLineWeight()},
        {L"CLAYER", currentRecord(&Db::layerTableId, &Db::clayer, &Db::setClayer)},
        {L"CMDECHO", setting(1, upTo(1))},
        {L"CMDNAMES", {activeCommandNames}},
        {L"DBMOD", {[] { return hasUnsavedChanges() ? 1 : 0; }}},
        {L"DWGNAME", {drawingName}},
        {L"ERRNO", setting(0)},
        {L"EXPERT", setting(0, upTo(5))},
        {L"FILEDIA", setting(1, upTo(1))},
        {L"GRIDMODE", setting(0, upTo(1))},
        {L"GRIDUNIT", setting(AcGePoint3d(10, 10, 0))},
        {L"LIMMAX", saved<AcGePoint3d>(L"LIMMAX")},
        {L"LIMMIN", saved<AcGePoint3d>(L"LIMMIN")},
        {L"LTSCALE", saved<double>(L"LTSCALE", positive)},
        {L"LUPREC", saved<int>(L"LUPREC", upTo(8))},
        {L"ORTHOMODE", saved<int>(L"ORTHOMODE", upTo(1))},
        {L"OSMODE", setting(kEndSnap | kMiddleSnap | kCentreSnap | kIntersectionSnap, upTo(kLargestShort))},
        {L"PICKBOX", setting(4, upTo(50))},
        {L"PICKFIRST", setting(1, upTo(1))},
        {L"PICKSTYLE", setting(1, upTo(3))},
        {L"PLINETYPE", setting(2, upTo(2))},
        {L"PROXYNOTICE", setting(1, upTo(1))},
        {L"RASTERPREVIEW", setting(1, upTo(1))},
        {L"SDI", setting(1, upTo(3))},
        {L"SNAPANG", setting(0.0)},
        {L"SNAPBASE", setting(AcGePoint3d())},
        {L"SNAPISOPAIR", setting(0, upTo(2))},
        {L"SNAPMODE", setting(0, upTo(1))},
        {L"SNAPSTYL", setting(0, upTo(1))},
        {L"SNAPUNIT", setting(AcGePoint3d(10, 10, 0))},
        {L"VSMAX", {[] { return view().toWorld(AcGePoint2d(view().pixelsWide, 0)); }}},
        {L"VSMIN", {[] { return view().toWorld(AcGePoint2d(0, view().pixelsHigh)); }}},
    };
};

} // namespace

// The pointer leads into the table that perRun holds, so it must not be kept longer than that
// table.
const Variable* findVariable(std::wstring_view name)
{
    const auto& variables = perRun<Table>().variables;
    const auto found = variables.find(upperCase(name));
    return found == variables.end() ? nullptr : &found->second;
}

} // namespace host
