/*
 * Ties each field of the triangle dialog to the name it is stored under, and turns the fields into
 * the records that drawing a triangle works with.
 */
#include "areas/sansya/SansyaSettings.h"

SettingsKeys TriangleDialogSettings::keys()
{
    return {DialogSettingsSection::SetSansya,
            {{L"CreateLayer", CreateLayer},
             {L"LineLayer", LineLayer},
             {L"KigouFlag", KigouFlag},
             {L"KigouLayer", KigouLayer},
             {L"TextStyle", TextStyle},
             {L"KigouSize", KigouSize},
             {L"DimHeight", DimHeight},
             {L"Precision", Precision},
             {L"RoundFlag", RoundFlag},
             {L"AreaType", AreaType}}};
}

void TriangleDialogSettings::applyTo(TriangleSettings& triangle, AreaLabelSettings& label) const
{
    triangle.layer = CreateLayer;
    triangle.lineLayer = LineLayer;
    triangle.symbolLayer = KigouLayer;
    triangle.textStyle = TextStyle;
    // The dialog keeps a diameter, the record a radius: a KigouSize of 8 gives a symbolRadius of
    // 4.
    triangle.symbolRadius = KigouSize / 2;
    triangle.textHeight = DimHeight;
    triangle.symbolFlag = KigouFlag;
    label.precision = Precision;
    label.roundFlag = RoundFlag;
    label.unitMode = AreaType;
}
