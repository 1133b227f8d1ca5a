/*
 * Holds what dimensions of every kind share: their style and overrides, their filing, and the
 * block that keeps their drawn pieces. Changes do not redraw at once. A transform is gathered in
 * sinceDrawn_, and isStale_ tells that the pieces no longer fit; draw then shows either the block
 * under that transform or freshly made parts. willClose settles the account by storing the parts
 * in a block of the dimension's own and resetting both. Variables are looked up from the dimension
 * outwards to its style, the database's style and the table's defaults.
 */
#include "database/Access.h"
#include "database/PlaneFrame.h"
#include "database/Primitives.h"
#include "database/blocks/Parts.h"
#include "database/curves/Segments.h"
#include "database/dimensions/DimVarTable.h"
#include "database/dimensions/DimensionKind.h"
#include "database/dimensions/MeasurementText.h"
#include "database/dimensions/Overrides.h"

#include <host/Blocks.h>
#include <host/Database.h>
#include <host/Dimensions.h>

HOST_DEFINE_ABSTRACT_CLASS(AcDbDimension, AcDbEntity);

using host::DimVar;

Acad::ErrorStatus AcDbDimension::setDimensionStyle(AcDbObjectId style)
{
    return host::peek<AcDbDimStyleTableRecord>(style) ? change(style_, style) : Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbDimension::setDimstyleData(AcDbObjectId style)
{
    const Acad::ErrorStatus status = setDimensionStyle(style);
    // The overrides go only once the style has been accepted, so a bad id leaves the dimension as
    // it was.
    return status == Acad::eOk ? host::clearOverrides(*this) : status;
}

Acad::ErrorStatus AcDbDimension::setDimensionText(const ACHAR* text)
{
    return change(text_, text ? text : L"");
}

Acad::ErrorStatus AcDbDimension::setTextPosition(const AcGePoint3d& position)
{
    // Unless told that the text moves alone, other programs would take the dimension line to it.
    constexpr int kLineFollowsText = 0;
    constexpr int kTextMovesAlone = 2;
    const Acad::ErrorStatus status = change(textPosition_, position);
    if (status != Acad::eOk)
        return status;
    flags_ |= kTextWasPlaced;
    // Only the value 0 is replaced, by an override of 2; any other choice already made is kept.
    return dimtmove() == kLineFollowsText ? setDimtmove(kTextMovesAlone) : Acad::eOk;
}

host::DimValue AcDbDimension::variable(DimVar which) const
{
    // The nearest setting wins: the dimension's override, then its own style, then the current
    // style of the database, and last the built-in default.
    if (std::optional<host::DimValue> own = host::overrideOf(*this, which))
        return *std::move(own);
    const auto* style = host::peek<AcDbDimStyleTableRecord>(style_);
    if (const AcDbDatabase* database = homeDatabase(); !style && database)
        style = host::peek<AcDbDimStyleTableRecord>(database->dimstyle());
    return style ? style->variable(which) : host::infoOf(which).fallback;
}

Acad::ErrorStatus AcDbDimension::storeVariable(DimVar which, const host::DimValue& value)
{
    // Invalidating comes first, so that no override is stored if the change is refused.
    const Acad::ErrorStatus status = invalidate();
    return status == Acad::eOk ? host::setOverride(*this, which, value) : status;
}

AcDbDatabase* AcDbDimension::homeDatabase() const
{
    // A dimension not yet in a database borrows that of its style, so its variables are looked up
    // where the style lives.
    return !database() && style_.database() ? style_.database() : host::databaseOrWorking(*this);
}

Acad::ErrorStatus AcDbDimension::explode(AcDbVoidPtrArray& pieces) const
{
    return host::handOut(host::standingAlone(currentParts(), *this), pieces);
}

void AcDbDimension::describe(host::GroupFiler& filer)
{
    AcDbEntity::describe(filer);
    filer.subclass(L"AcDbDimension");
    // The normal is read ahead of its turn because the text position below is converted with it;
    // writeNormal puts it in its usual place.
    host::readNormal(filer, normal_);
    int version = 0;
    filer.field(280, version);
    // When reading, an empty block name is taken out of the record instead of being looked up as a
    // symbol.
    if (filer.reading() ? !filer.record().text(2).empty() : !block_.isNull())
        filer.symbol(2, host::SymbolKind::Block, block_);
    else
        filer.take(2);
    filer.field(10, definitionPoint_);
    host::describePlanePoint(filer, 11, normal_, textPosition_);
    filer.field(70, flags_);
    filer.field(71, textAttachment_);
    // A measurement is written only if one was read, so its absence survives a round trip too.
    if (const host::Group* group = filer.take(42))
        recordedMeasurement_ = group->real();
    else if (recordedMeasurement_)
        filer.put(42, *recordedMeasurement_);
    filer.optional(1, text_);
    host::writeNormal(filer, normal_);
    filer.symbol(3, host::SymbolKind::DimStyle, style_);
}

void AcDbDimension::draw(host::Canvas& canvas) const
{
    if (!needsRedrawing()) {
        canvas.block(block_, sinceDrawn_);
        return;
    }
    for (const auto& part : redrawnParts())
        canvas.entity(*part);
}

void AcDbDimension::didAppend()
{
    if (style_.isNull())
        style_ = database()->dimstyle();
}

void AcDbDimension::willClose()
{
    // True also for a new dimension, whose two ids are both null, so its first closing gets past
    // the return below.
    const bool isBorrowed = block_ == borrowedBlock_;
    if (!isBorrowed && !needsRedrawing() && sinceDrawn_ == AcGeMatrix3d::kIdentity)
        return;
    if (needsRedrawing())
        settlePoints();
    // Collected before block_ may be nulled, because needsRedrawing and drawnParts both look into
    // that block.
    Parts parts = currentParts();
    // A block that is borrowed or not marked as owned is let go rather than refilled, so whoever
    // else uses it keeps its contents.
    if (isBorrowed || (flags_ & kOwnsItsBlock) == 0)
        block_.setNull();
    flags_ |= kOwnsItsBlock;
    host::storeParts(*database(), block_, L"*D", std::move(parts));
    borrowedBlock_.setNull();
    sinceDrawn_.setToIdentity();
    isStale_ = false;
}

// Some programs leave it to the reader to draw their dimensions.
void AcDbDimension::prepareForSaving()
{
    if (needsRedrawing())
        invalidate();
}

void AcDbDimension::didErase(bool erasing)
{
    // Erasing, and undoing it, carries over to the block only if this dimension owns it.
    if (block_ != borrowedBlock_ && (flags_ & kOwnsItsBlock) != 0)
        host::setBlockErased(block_, erasing);
}

// A move keeps the look that the dimension came with. After anything else its text must be set upright again.
Acad::ErrorStatus AcDbDimension::applyTransform(const AcGeMatrix3d& matrix)
{
    definitionPoint_.transformBy(matrix);
    textPosition_.transformBy(matrix);
    normal_ = host::mappedNormal(normal_, matrix);
    sinceDrawn_.preMultBy(matrix);
    // The matrix is compared with the plain move that takes the origin to the same place. A move
    // by (5, 0, 0) equals it, whereas a turn about the origin leaves the origin at rest, differs
    // from the identity and makes the drawing stale.
    isStale_ |= matrix != AcGeMatrix3d::translation((matrix * AcGePoint3d()).asVector());
    return Acad::eOk;
}

AcDbDimension::Parts AcDbDimension::drawnParts() const
{
    Parts parts;
    host::copyParts(block_, sinceDrawn_, parts);
    return parts;
}

bool AcDbDimension::needsRedrawing() const
{
    const auto* block = host::peek<AcDbBlockTableRecord>(block_);
    // A missing or empty block counts as never drawn.
    return isStale_ || !block || block->allEntityIds().empty();
}

int AcDbDimension::type() const
{
    // The kind is the low three bits: flags of 161 are 128 + 32 + 1 and give 1, kAligned.
    return flags_ & host::kDimensionKindMask;
}

// A negative factor is meant for paper space only.
double AcDbDimension::lengthFactor() const
{
    const double factor = dimlfac();
    return factor > 0 ? factor : 1;
}

std::wstring AcDbDimension::textFor(double measured) const
{
    constexpr int kNoLeadingZero = 4;
    constexpr int kNoTrailingZeros = 8;
    // The two choices are separate bits, so a value of 12 drops both leading and trailing zeros.
    const int zeros = integer(DimVar::Zin);
    const int separator = integer(DimVar::Dsep);
    const host::MeasurementFormat format{.decimals = dimdec(),
                                         .roundTo = real(DimVar::Rnd),
                                         .dropsLeadingZero = (zeros & kNoLeadingZero) != 0,
                                         .dropsTrailingZeros = (zeros & kNoTrailingZeros) != 0,
                                         .decimalSeparator = separator > 0 ? static_cast<wchar_t>(separator) : L'.',
                                         .pattern = std::get<std::wstring>(variable(DimVar::Post))};
    return host::measurementText(measured, format, text_);
}
