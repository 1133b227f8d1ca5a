/*
 * Loads both settings records once, when the command object is made, then routes a mode number to
 * the loop builder, the table or one of the two settings dialogs. A confirmed dialog replaces the
 * object's copy, so the next run works with it; a dismissed one leaves that copy alone.
 */
#include "areas/poly/CcmdCom.h"

#include "areas/decimal/DecimalString.h"
#include "areas/decimal/Measures.h"
#include "areas/poly/PolyAreaDialogs.h"

#include <cmath>

namespace {

// A deduction prints as the same figure as the area, with a sign.
template <class Unit, class Format>
CString formatSigned(double value, Unit unit, bool roundFlag, int precision, Format format)
{
    const CString magnitude = format(std::abs(value), unit, roundFlag, precision);
    // The sign is put on after formatting, so rounding sees the magnitude: -12.5 goes through as
    // 12.5 and is then negated. An empty result stays empty instead of being negated.
    return value < 0 && !magnitude.IsEmpty() ? decimalNegate(magnitude) : magnitude;
}

} // namespace

CcmdCom::CcmdCom()
{
    dlgPolyAreaSet definition;
    definition.loadValues();
    setDefinitionSettings(definition.settings());
    CdlgPolyAreaListSet table;
    table.loadValues();
    setTableSettings(table.settings());
}

bool CcmdCom::execute(int mode)
{
    switch (mode) {
    case MakeLoop:
        makeLoop();
        break;
    case MakeAreaTable:
        makeAreaTable();
        break;
    case SetDefinition:
        if (dlgPolyAreaSet dialog; dialog.confirm())
            setDefinitionSettings(dialog.settings());
        break;
    case SetTable:
        if (CdlgPolyAreaListSet dialog; dialog.confirm())
            setTableSettings(dialog.settings());
        break;
    }
    return false;
}

CString CcmdCom::formatArea(double area, AreaUnit unit, bool roundFlag, int precision)
{
    return formatSigned(area, unit, roundFlag, precision, formatMeasuredArea);
}

CString CcmdCom::formatPerimeter(double length, LengthUnit unit, bool roundFlag, int precision)
{
    return formatSigned(length, unit, roundFlag, precision, formatMeasuredPerimeter);
}
