// The symbol tables by kind, and names to records and back without opening anything.
#pragma once

#include <host/ObjectId.h>

#include <array>
#include <memory>
#include <optional>
#include <string_view>

class AcDbSymbolTable;
class AcDbSymbolTableRecord;

namespace host {

enum class SymbolKind { Viewport, Linetype, Layer, TextStyle, View, Ucs, Application, DimStyle, Block };

// In the order of a file's TABLES section.
inline constexpr std::array kSymbolKinds{SymbolKind::Viewport,    SymbolKind::Linetype, SymbolKind::Layer,
                                         SymbolKind::TextStyle,   SymbolKind::View,     SymbolKind::Ucs,
                                         SymbolKind::Application, SymbolKind::DimStyle, SymbolKind::Block};

// The DXF name of the table and of its records.
const wchar_t* dxfNameOf(SymbolKind kind);
std::optional<SymbolKind> symbolKindNamed(std::wstring_view dxfName);
// The kind of a table of a drawing.
std::optional<SymbolKind> symbolKindOf(AcDbObjectId table);
inline constexpr std::size_t kLongestSymbolName = 255;
bool isValidSymbolName(std::wstring_view name);

// Null only in a drawing without contents.
const AcDbSymbolTable* symbolTable(const AcDbDatabase& database, SymbolKind kind);
// The live record of that name, or null.
AcDbObjectId findSymbol(const AcDbDatabase& database, SymbolKind kind, const wchar_t* name);
// Empty for what is no record; an erased one keeps its name.
const wchar_t* symbolName(AcDbObjectId record);
// Adds and closes a record, whoever has the table open. Null when its name is invalid or taken.
AcDbObjectId addSymbol(AcDbDatabase& database, SymbolKind kind, std::unique_ptr<AcDbSymbolTableRecord> record);
// The record of that name, added with default values if need be. The name is not checked.
AcDbObjectId ensureSymbol(AcDbDatabase& database, SymbolKind kind, const wchar_t* name);

} // namespace host
