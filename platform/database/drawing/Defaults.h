// What every drawing has, whether it is new or comes from a file that lacks some of it.
#pragma once

#include "database/SymbolKind.h"

#include <host/Database.h>

namespace host {

inline constexpr const wchar_t* kGroupDictionaryKey = L"ACAD_GROUP";
inline constexpr const wchar_t* kLayoutDictionaryKey = L"ACAD_LAYOUT";
inline constexpr const wchar_t* kTableStyleDictionaryKey = L"ACAD_TABLESTYLE";
inline constexpr const wchar_t* kContinuous = L"Continuous";
inline constexpr const wchar_t* kStandard = L"Standard";

// A header variable that names the current record of a table.
struct CurrentSymbol {
    const wchar_t* variable;
    int code;
    SymbolKind kind;
    const wchar_t* usualName;
};

inline constexpr CurrentSymbol kCurrentLayer{L"CLAYER", 8, SymbolKind::Layer, L"0"};
inline constexpr CurrentSymbol kCurrentLinetype{L"CELTYPE", 6, SymbolKind::Linetype, L"ByLayer"};
inline constexpr CurrentSymbol kCurrentTextStyle{L"TEXTSTYLE", 7, SymbolKind::TextStyle, kStandard};
inline constexpr CurrentSymbol kCurrentDimStyle{L"DIMSTYLE", 2, SymbolKind::DimStyle, kStandard};
inline constexpr std::array kCurrentSymbols{kCurrentLayer, kCurrentLinetype, kCurrentTextStyle, kCurrentDimStyle};

// The tables, with the records that no entity can do without.
void addTables(AcDbDatabase& database);
// Standard styles, dictionaries, layouts and header variables. What a loaded file lacks is made up from what it has,
// and header variables that it lacks stay out of the files that the drawing is saved to.
enum class Origin { New, File };
void addMissingContents(AcDbDatabase& database, Origin origin);
// Gives each space its layout, and drops layouts that have no space.
void mendLayouts(AcDbDatabase& database);

// An entry of the root dictionary, or null.
AcDbObjectId namedObject(const AcDbDatabase& database, const wchar_t* key);
AcDbObjectId normalPlotStyle(const AcDbDatabase& database);

} // namespace host
