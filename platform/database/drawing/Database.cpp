// A drawing's life, its tables and its current settings.
#include "database/Access.h"
#include "database/DatabaseParts.h"
#include "database/drawing/Defaults.h"

#include <host/Blocks.h>
#include <host/Dictionaries.h>
#include <host/DimensionStyle.h>
#include <host/SymbolRecords.h>

using namespace host;

namespace {

// Group codes under which the current colour and line weight are stored in the header.
constexpr int kColorCode = 62;
constexpr int kTrueColorCode = 420;
constexpr int kLineWeightCode = 370;

// Stores the record's id under the header variable. The tests go from null to erased to
// membership, so the status names the most exact reason.
Acad::ErrorStatus makeCurrent(AcDbDatabase& database, const CurrentSymbol& current, AcDbObjectId record)
{
    if (record.isNull())
        return Acad::eNullObjectId;
    if (record.isErased())
        return Acad::eWasErased;
    const AcDbSymbolTable* table = symbolTable(database, current.kind);
    // Membership in this drawing's table refuses records of another kind as well as those of
    // another drawing.
    if (!table || !table->has(record))
        return Acad::eInvalidInput;
    database.parts().header.set(current.variable, Group{current.code, record});
    return Acad::eOk;
}

} // namespace

// Without the default contents the drawing has no tables yet, and its maker has to fill them in.
AcDbDatabase::AcDbDatabase(bool buildDefaultDrawing, bool) : parts_(std::make_unique<DatabaseParts>(*this))
{
    if (!buildDefaultDrawing)
        return;
    // The tables come first, as symbols are entered in them. The current dimension style can be
    // read only once the contents have set it.
    addTables(*this);
    ensureSymbol(*this, SymbolKind::Block, L"*Paper_Space0");
    addMissingContents(*this, host::Origin::New);
    setDimstyleData(peek<AcDbDimStyleTableRecord>(dimstyle()));
    // Taken last, so that a new drawing starts with its saved state equal to its undo state.
    parts_->savedState = parts_->undo.state();
}

AcDbDatabase::~AcDbDatabase()
{
    // Runs while parts_ still exists, since members are destroyed after this body.
    parts_->objects.sayGoodbye();
    // The host keeps a bare pointer to the working drawing, which would otherwise outlive the
    // object.
    if (acdbHostApplicationServices()->workingDatabase() == this)
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

AcDbObjectId AcDbDatabase::blockTableId() const
{
    return parts_->table(SymbolKind::Block);
}

AcDbObjectId AcDbDatabase::layerTableId() const
{
    return parts_->table(SymbolKind::Layer);
}

AcDbObjectId AcDbDatabase::linetypeTableId() const
{
    return parts_->table(SymbolKind::Linetype);
}

AcDbObjectId AcDbDatabase::textStyleTableId() const
{
    return parts_->table(SymbolKind::TextStyle);
}

AcDbObjectId AcDbDatabase::dimStyleTableId() const
{
    return parts_->table(SymbolKind::DimStyle);
}

AcDbObjectId AcDbDatabase::namedObjectsDictionaryId() const
{
    return parts_->namedObjects;
}

// Looked up by its key at each call, as are the layout and table style dictionaries, while the
// root's id is kept in parts_.
AcDbObjectId AcDbDatabase::groupDictionaryId() const
{
    return namedObject(*this, kGroupDictionaryKey);
}

AcDbObjectId AcDbDatabase::layoutDictionaryId() const
{
    return namedObject(*this, kLayoutDictionaryKey);
}

AcDbObjectId AcDbDatabase::tableStyleDictionaryId() const
{
    return namedObject(*this, kTableStyleDictionaryKey);
}

AcDbObjectId AcDbDatabase::modelSpaceId() const
{
    return parts_->modelSpace;
}

AcDbObjectId AcDbDatabase::paperSpaceId() const
{
    // Found by name each time, so the answer follows whichever block bears that name now. The
    // model space's id is kept instead.
    return findSymbol(*this, SymbolKind::Block, ACDB_PAPER_SPACE);
}

AcDbObjectId AcDbDatabase::currentSpaceId() const
{
    return tilemode() ? modelSpaceId() : paperSpaceId();
}

AcDbObjectId AcDbDatabase::layerZero() const
{
    return parts_->layerZero;
}

AcDbObjectId AcDbDatabase::byLayerLinetype() const
{
    return parts_->byLayerLinetype;
}

AcDbObjectId AcDbDatabase::byBlockLinetype() const
{
    return parts_->byBlockLinetype;
}

AcDbObjectId AcDbDatabase::continuousLinetype() const
{
    return findSymbol(*this, SymbolKind::Linetype, kContinuous);
}

AcDbObjectId AcDbDatabase::clayer() const
{
    return parts_->header.id(kCurrentLayer.variable);
}

Acad::ErrorStatus AcDbDatabase::setClayer(AcDbObjectId layer)
{
    // A frozen layer cannot become current. An id that opens as no layer passes this test and gets
    // its status from makeCurrent.
    const auto* record = peek<AcDbLayerTableRecord>(layer);
    if (record && record->isFrozen())
        return Acad::eInvalidInput;
    return makeCurrent(*this, kCurrentLayer, layer);
}

AcDbObjectId AcDbDatabase::celtype() const
{
    return parts_->header.id(kCurrentLinetype.variable);
}

Acad::ErrorStatus AcDbDatabase::setCeltype(AcDbObjectId linetype)
{
    return makeCurrent(*this, kCurrentLinetype, linetype);
}

AcDbObjectId AcDbDatabase::textstyle() const
{
    return parts_->header.id(kCurrentTextStyle.variable);
}

Acad::ErrorStatus AcDbDatabase::setTextstyle(AcDbObjectId style)
{
    return makeCurrent(*this, kCurrentTextStyle, style);
}

AcDbObjectId AcDbDatabase::dimstyle() const
{
    return parts_->header.id(kCurrentDimStyle.variable);
}

// Changes only the reference in the header. Taking over the style's values is the separate call to
// setDimstyleData, which the constructor makes.
Acad::ErrorStatus AcDbDatabase::setDimstyle(AcDbObjectId style)
{
    return makeCurrent(*this, kCurrentDimStyle, style);
}

AcCmColor AcDbDatabase::cecolor() const
{
    const GroupList value = parts_->header.groups(L"CECOLOR");
    // A missing index reads as by layer, and a missing true colour as -1.
    return AcCmColor::fromCodes(static_cast<int>(value.integer(kColorCode, AcCmColor::kByLayerIndex)),
                                static_cast<std::int32_t>(value.integer(kTrueColorCode, -1)));
}

Acad::ErrorStatus AcDbDatabase::setCecolor(const AcCmColor& color)
{
    GroupCollector value;
    value.integer(kColorCode, color.colorIndex());
    // The true colour is written only for a colour that has one, so a later plain colour does not
    // carry an old one along.
    if (color.isByColor())
        value.integer(kTrueColorCode, color.trueColorCode());
    parts_->header.set(L"CECOLOR", std::move(value.groups));
    return Acad::eOk;
}

AcDb::LineWeight AcDbDatabase::celweight() const
{
    // A drawing whose header lacks the variable draws by layer.
    return static_cast<AcDb::LineWeight>(parts_->header.integer(L"CELWEIGHT", AcDb::kLnWtByLayer));
}

Acad::ErrorStatus AcDbDatabase::setCelweight(AcDb::LineWeight weight)
{
    // The range begins below zero, because default, by block and by layer are -3, -2 and -1.
    if (weight < AcDb::kLnWtByLwDefault || weight > AcDb::kLnWt211)
        return Acad::eInvalidInput;
    parts_->header.set(L"CELWEIGHT", Group{kLineWeightCode, int{weight}});
    return Acad::eOk;
}

bool AcDbDatabase::tilemode() const
{
    // A missing variable counts as 1, so currentSpaceId then gives model space.
    return parts_->header.integer(L"TILEMODE", 1) != 0;
}

double AcDbDatabase::ltscale() const
{
    return parts_->header.real(L"LTSCALE");
}

double AcDbDatabase::textsize() const
{
    return parts_->header.real(L"TEXTSIZE");
}

// insert makes this the origin of the block definition when the drawing is inserted as a block.
AcGePoint3d AcDbDatabase::insbase() const
{
    return parts_->header.point(L"INSBASE");
}

void AcDbDatabase::addReactor(AcDbDatabaseReactor* reactor)
{
    // Removing it first keeps a reactor from being listed, and so told, twice; one added again
    // moves to the end. Null is ignored.
    removeReactor(reactor);
    if (reactor)
        parts_->objects.reactors.push_back(reactor);
}

// The list holds bare pointers, so a reactor must be removed before it is destroyed. One that is
// not listed changes nothing.
void AcDbDatabase::removeReactor(AcDbDatabaseReactor* reactor)
{
    std::erase(parts_->objects.reactors, reactor);
}
