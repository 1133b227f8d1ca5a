/*
 * Gives a database its symbol tables, standard records, dictionaries and header variables.
 * addTables comes first, since it creates the tables and the ids kept in DatabaseParts;
 * addMissingContents then fills the gaps and prefers what it finds. The Origin passed along
 * decides how header defaults go in: for a file they are marked as supplied, for a new drawing
 * they are set like any other value. The steps build on each other: header defaults feed the
 * current symbols, and the dictionaries must exist before the layouts are mended.
 */
#include "database/drawing/Defaults.h"

#include "database/Access.h"
#include "database/DatabaseParts.h"
#include "database/GroupCodes.h"
#include "database/dictionaries/PlotStyles.h"
#include "database/dimensions/DimVarTable.h"

#include <host/Blocks.h>
#include <host/DimensionStyle.h>

namespace host {
namespace {

constexpr const wchar_t* kPlotStyleDictionaryKey = L"ACAD_PLOTSTYLENAME";
constexpr const wchar_t* kNormalPlotStyle = L"Normal";
constexpr AcGePoint2d kA3Sheet(420, 297);

std::unique_ptr<AcDbObject> newTable(SymbolKind kind)
{
    switch (kind) {
    case SymbolKind::Linetype:
        return std::make_unique<AcDbLinetypeTable>();
    case SymbolKind::Layer:
        return std::make_unique<AcDbLayerTable>();
    case SymbolKind::TextStyle:
        return std::make_unique<AcDbTextStyleTable>();
    case SymbolKind::DimStyle:
        return std::make_unique<AcDbDimStyleTable>();
    case SymbolKind::Block:
        return std::make_unique<AcDbBlockTable>();
    default:
        return std::make_unique<AcDbSymbolTable>();
    }
}

void addActiveViewport(AcDbDatabase& database)
{
    constexpr const wchar_t* kActive = L"*Active";
    // A view that is there already stays untouched. A new one is centred on the sheet at (210,
    // 148.5), 297 high and 420 / 297, about 1.41, times as wide.
    if (!findSymbol(database, SymbolKind::Viewport, kActive).isNull())
        return;
    // The whole screen, looking down on the sheet, with snap and grid at 10 and off.
    const Groups view{{10, AcGePoint2d(0, 0)},
                      {11, AcGePoint2d(1, 1)},
                      {12, AcGePoint2d(kA3Sheet.x / 2, kA3Sheet.y / 2)},
                      {13, AcGePoint2d(0, 0)},
                      {14, AcGePoint2d(10, 10)},
                      {15, AcGePoint2d(10, 10)},
                      {16, AcGePoint3d(0, 0, 1)},
                      {17, AcGePoint3d(0, 0, 0)},
                      {40, kA3Sheet.y},
                      {41, kA3Sheet.x / kA3Sheet.y},
                      {42, 50.0},
                      {71, 0},
                      {72, 1000},
                      {75, 0},
                      {76, 0}};
    readGroups(*Editing<>(ensureSymbol(database, SymbolKind::Viewport, kActive)), view, database, Medium::File);
}

void addDictionaries(AcDbDatabase& database)
{
    // A reference, so that assigning the new id below stores it in DatabaseParts and not just in a
    // local copy.
    AcDbObjectId& root = database.parts().namedObjects;
    if (root.isNull())
        root = database.parts().objects.addClosed(std::make_unique<AcDbDictionary>(), {});
    // An entry that is no dictionary counts as missing too, since peek asks for the type.
    for (const wchar_t* key : {kGroupDictionaryKey, kLayoutDictionaryKey, kTableStyleDictionaryKey}) {
        if (!peek<AcDbDictionary>(namedObject(database, key)))
            addEntry(root, key, std::make_unique<AcDbDictionary>());
    }
    // The loop above makes sure that this peek finds a dictionary. Only an empty one gets
    // Standard, so a file with table styles of its own gains none.
    if (peek<AcDbDictionary>(database.tableStyleDictionaryId())->numEntries() == 0)
        addEntry(database.tableStyleDictionaryId(), kStandard, createObject(L"TABLESTYLE"));
    if (namedObject(database, kPlotStyleDictionaryKey).isNull()) {
        const Editing<AcDbDictionaryWithDefault> styles(
            addEntry(root, kPlotStyleDictionaryKey, std::make_unique<AcDbDictionaryWithDefault>()));
        styles->setDefaultId(addEntry(styles->objectId(), kNormalPlotStyle, std::make_unique<AcDbPlaceHolder>()));
    }
}

void addHeaderVariables(Header& header, Origin origin)
{
    const std::pair<const wchar_t*, Group> defaults[] = {
        {L"INSBASE", {10, AcGePoint3d()}},
        {L"LIMMIN", {10, AcGePoint2d()}},
        {L"LIMMAX", {10, kA3Sheet}},
        {L"ORTHOMODE", {70, 0}},
        {L"FILLMODE", {70, 1}},
        {L"MIRRTEXT", {70, 0}},
        {L"LTSCALE", {40, 1.0}},
        {L"TEXTSIZE", {40, 2.5}},
        {L"CECOLOR", {62, AcCmColor::kByLayerIndex}},
        {L"CELTSCALE", {40, 1.0}},
        {L"CELWEIGHT", {370, int{AcDb::kLnWtByLayer}}},
        {L"LUNITS", {70, 2}}, // decimal
        {L"LUPREC", {70, 4}},
        {L"AUNITS", {70, 0}}, // degrees
        {L"AUPREC", {70, 0}},
        {L"ANGBASE", {50, 0.0}},
        {L"ANGDIR", {70, 0}},
        {L"PDMODE", {70, 0}},
        {L"PDSIZE", {40, 0.0}},
        {L"TILEMODE", {70, 1}},
        {L"MEASUREMENT", {70, 1}}, // metric
        {L"INSUNITS", {70, 4}},    // millimetres
    };
    // A value already in the header wins in both cases: supply skips names that are known, and for
    // a new drawing find is asked first.
    for (const auto& [name, value] : defaults) {
        if (origin == Origin::File)
            header.supply(name, value);
        else if (!header.find(name))
            header.set(name, value);
    }
}

// As a file's own style would read with the header's dimension variables as its groups. Before DIMDEC, dimensions
// showed as many decimals as lengths did.
void takeDimensionVariablesFromHeader(AcDbDatabase& database, AcDbObjectId styleId)
{
    const Header& header = database.parts().header;
    const Editing<AcDbDimStyleTableRecord> style(styleId);
    for (const DimVarInfo& info : allDimVars()) {
        const Group* group = header.find(info.name);
        // A fallback that is an id marks a variable that refers to a record. Of these only the
        // text style is read from the header, where it stands as a name; the others, and a text
        // style that is not found, take the fallback.
        if (std::holds_alternative<AcDbObjectId>(info.fallback)) {
            const AcDbObjectId textStyle = group && info.which == DimVar::Txsty
                                               ? findSymbol(database, SymbolKind::TextStyle, group->text().c_str())
                                               : AcDbObjectId();
            style->setVariable(info.which, textStyle.isNull() ? info.fallback : DimValue(textStyle));
        } else if (group) {
            style->setVariable(info.which, info.valueOf(*group));
        } else if (info.which == DimVar::Dec) {
            // A file with LUPREC 2 and no value for this variable gets 2. The 4 matches the
            // default in addHeaderVariables.
            style->setVariable(info.which, static_cast<int>(header.integer(L"LUPREC", 4)));
        } else {
            style->setVariable(info.which, info.fallback);
        }
    }
}

// A file names them; from here on they are ids, which follow renaming.
void resolveCurrentSymbols(AcDbDatabase& database, Origin origin)
{
    Header& header = database.parts().header;
    // The order of kCurrentSymbols counts: the Standard text style is there before a made-up
    // dimension style looks for its text style.
    for (const CurrentSymbol& current : kCurrentSymbols) {
        // Asked before ensureSymbol, after which the symbol would always be found. Only a
        // dimension style made up just now takes the header's values; one that the file defines
        // keeps its own.
        const bool madeUp = findSymbol(database, current.kind, current.usualName).isNull();
        const AcDbObjectId usual = ensureSymbol(database, current.kind, current.usualName);
        if (madeUp && origin == Origin::File && current.kind == SymbolKind::DimStyle)
            takeDimensionVariablesFromHeader(database, usual);
        // If the header gives CLAYER as WALLS and that layer exists, the variable becomes its id;
        // if not, it becomes the id of layer 0.
        const AcDbObjectId named =
            findSymbol(database, current.kind, header.groups(current.variable).text(current.code).c_str());
        const Group value{current.code, *symbolName(named) ? named : usual};
        // supply marks a variable that the file lacked; one that it had goes through set, which
        // puts the id in place of the name.
        if (origin == Origin::File && !header.find(current.variable))
            header.supply(current.variable, value);
        else
            header.set(current.variable, value);
    }
}

} // namespace

void addTables(AcDbDatabase& database)
{
    DatabaseParts& parts = database.parts();
    // Every table has to exist before the first ensureSymbol, which adds to the table of its kind.
    for (const SymbolKind kind : kSymbolKinds)
        parts.table(kind) = parts.objects.addClosed(newTable(kind), {});
    parts.byBlockLinetype = ensureSymbol(database, SymbolKind::Linetype, L"ByBlock");
    parts.byLayerLinetype = ensureSymbol(database, SymbolKind::Linetype, L"ByLayer");
    ensureSymbol(database, SymbolKind::Linetype, kContinuous);
    parts.layerZero = ensureSymbol(database, SymbolKind::Layer, L"0");
    parts.modelSpace = ensureSymbol(database, SymbolKind::Block, ACDB_MODEL_SPACE);
    ensureSymbol(database, SymbolKind::Block, ACDB_PAPER_SPACE);
}

void addMissingContents(AcDbDatabase& database, Origin origin)
{
    ensureSymbol(database, SymbolKind::Application, L"ACAD");
    addHeaderVariables(database.parts().header, origin);
    resolveCurrentSymbols(database, origin);
    addActiveViewport(database);
    addDictionaries(database);
    mendLayouts(database);
}

AcDbObjectId namedObject(const AcDbDatabase& database, const wchar_t* key)
{
    const auto* root = peek<AcDbDictionary>(database.namedObjectsDictionaryId());
    return root ? root->idOf(key) : AcDbObjectId();
}

// Null while the plot style dictionary is missing, as it can be before addDictionaries has run.
AcDbObjectId normalPlotStyle(const AcDbDatabase& database)
{
    const auto* styles = peek<AcDbDictionary>(namedObject(database, kPlotStyleDictionaryKey));
    return styles ? styles->idOf(kNormalPlotStyle) : AcDbObjectId();
}

} // namespace host
