/*
 * Guards changes to a layer and carries its groups to and from a file. The setters test a value
 * before they hand it to assign or setFlag, while describe serves both directions: it passes local
 * numbers through the filer and, when reading, turns them back into members. A layer that has no
 * linetype gets the continuous one, either there or in didAppend.
 */
#include "database/Access.h"
#include "database/GroupCodes.h"
#include "database/Usage.h"
#include "database/drawing/Defaults.h"

#include <host/Database.h>
#include <host/SymbolRecords.h>

HOST_DEFINE_CLASS(AcDbLayerTableRecord, AcDbSymbolTableRecord, L"LAYER");

Acad::ErrorStatus AcDbLayerTableRecord::setIsFrozen(bool frozen)
{
    if (frozen && database() && database()->clayer() == objectId())
        return Acad::eInvalidInput;
    return setFlag(kFrozen, frozen);
}

Acad::ErrorStatus AcDbLayerTableRecord::setColor(const AcCmColor& color)
{
    return color.isByLayer() || color.isByBlock() ? Acad::eInvalidInput : assign(color_, color);
}

Acad::ErrorStatus AcDbLayerTableRecord::setLinetypeObjectId(AcDbObjectId linetype)
{
    // The look-up has to stay first: it ends the test before linetype.database() is followed for
    // an id that names no linetype.
    if (!host::peek<AcDbLinetypeTableRecord>(linetype) || linetype == linetype.database()->byLayerLinetype() ||
        linetype == linetype.database()->byBlockLinetype())
        return Acad::eInvalidInput;
    return assign(linetype_, linetype);
}

void AcDbLayerTableRecord::describe(host::GroupFiler& filer)
{
    describeHead(filer, L"AcDbLayerTableRecord");
    // A layer that is off has its colour negated.
    short index = static_cast<short>(off_ ? -color_.colorIndex() : color_.colorIndex());
    std::int32_t trueColor = color_.trueColorCode();
    filer.field(62, index);
    filer.optional(420, trueColor, -1);
    filer.symbol(6, host::SymbolKind::Linetype, linetype_);
    filer.optional(290, plottable_, true);
    filer.field(370, lineWeight_);
    // When writing without a plot style of its own, the layer names the drawing's normal one, and
    // plotStyle_ stays as it is.
    if (filer.reading() || host::peek(plotStyle_))
        filer.field(390, plotStyle_);
    else if (database())
        filer.put(390, host::normalPlotStyle(*database()));

    if (filer.reading()) {
        off_ = index < 0;
        // An index of -7 reads as colour 7 on a layer that is off. Zero, or a size of
        // kByLayerIndex and above, is no colour for a layer and becomes the foreground colour.
        const bool isColor = index != 0 && std::abs(index) < AcCmColor::kByLayerIndex;
        color_ = AcCmColor::fromCodes(isColor ? std::abs(index) : AcCmColor::kForegroundIndex, trueColor);
        if (linetype_.isNull())
            linetype_ = filer.database()->continuousLinetype();
    }
}

void AcDbLayerTableRecord::didAppend()
{
    if (linetype_.isNull())
        linetype_ = database()->continuousLinetype();
}

bool AcDbLayerTableRecord::canBeErased() const
{
    return !host::symbolsInUse(*database()).contains(objectId());
}
