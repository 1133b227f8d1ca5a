/*
 * Stores the look of labels and tables and writes their numbers, with lengths and angles both
 * passing through rounded().
 */
#include "areas/shared/AreaLabelSettings.h"

#include "areas/decimal/Measures.h"
#include "areas/decimal/Rounding.h"

SettingsKeys AreaLabelSettings::keys(DialogSettingsSection section)
{
    return {section,
            {{L"CreateLayer", layer},
             {L"TextStyle", textStyle},
             {L"TextHeight", textHeight},
             {L"Precision", precision},
             {L"RoundFlag", roundFlag},
             {L"AreaType", unitMode}}};
}

DecimalString AreaLabelSettings::rounded(const DecimalString& value) const
{
    // Decimals count downwards in the rounding: a precision of 2 is passed as -2.
    return roundDecimalString(value, roundModeOf(roundFlag), -precision);
}

DecimalString AreaLabelSettings::formatLength(double length) const
{
    const DecimalString millimetres = decimalOfMeasure(length);
    // Converts before it rounds: 3456 mm becomes 3.456 and then 3.46 at two decimals, half up.
    return rounded(LengthUnit{unitMode} == LengthUnit::Millimetres ? millimetres : mmToMString(millimetres));
}

DecimalString AreaLabelSettings::formatAngle(double degrees) const
{
    return rounded(decimalOfMeasure(degrees));
}
