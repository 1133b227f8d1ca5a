/*
 * Sorts an entity into one of seven kinds and gives each kind its settings key and combo box. The
 * number from autoLayKindOf is an index into kAutoLayKinds, which lets callers go from an entity
 * to its stored layer.
 */
#include "tools/layer/AutoLayKinds.h"

#include "resources/layer/resource.h"

#include <host/BlockReference.h>
#include <host/Dimensions.h>
#include <host/Hatch.h>
#include <host/Polylines.h>
#include <host/SimpleEntities.h>
#include <host/Texts.h>

namespace {
// The order must match the table below; a kind added or moved in one alone would send entities to
// another kind's layer.
enum Kind { Block, Line, Polyline, Arc, Text, Dimension, Hatch };
}

const std::array<AutoLayKind, 7> kAutoLayKinds{{
    {L"AutoLayBlk", IDC_AUTOLAY_BLOCK},
    {L"AutoLayLine", IDC_AUTOLAY_LINE},
    {L"AutoLayPoly", IDC_AUTOLAY_POLYLINE},
    {L"AutoLayArc", IDC_AUTOLAY_ARC},
    {L"AutoLayText", IDC_AUTOLAY_TEXT},
    {L"AutoLayDim", IDC_AUTOLAY_DIMENSION},
    {L"AutoLayHatch", IDC_AUTOLAY_HATCH},
}};

// Classes compare exactly, so that an attribute definition is no text and a table no block reference; every kind of
// dimension counts as one.
int autoLayKindOf(const AcDbEntity& entity)
{
    const AcRxClass* const kind = entity.isA();
    if (kind == AcDbBlockReference::desc())
        return Block;
    if (kind == AcDbLine::desc())
        return Line;
    // Lightweight polylines only: AcDb2dPolyline and AcDb3dPolyline match nothing here and end at
    // -1.
    if (kind == AcDbPolyline::desc())
        return Polyline;
    if (kind == AcDbArc::desc())
        return Arc;
    if (kind == AcDbText::desc() || kind == AcDbMText::desc())
        return Text;
    if (kind == AcDbHatch::desc())
        return Hatch;
    // The one test that includes derived classes, as each form of dimension has its own.
    if (entity.isKindOf(AcDbDimension::desc()))
        return Dimension;
    return -1;
}
