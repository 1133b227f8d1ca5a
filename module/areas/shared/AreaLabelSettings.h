// How the texts of a label or a table look, and how their numbers are written.
#pragma once

#include "areas/decimal/DecimalString.h"
#include "settings/SettingsKeys.h"

struct AreaLabelSettings {
    CString layer = L"0";
    CString textStyle = L"0";
    double textHeight = 3.0; // on paper
    int precision = 2;       // decimals
    bool roundFlag = true;   // half up, or else cut
    int unitMode = 0;        // an AreaUnit or a LengthUnit, as the command has it; 0 is millimetres in both

    // All six, as the area tables and the area label store them.
    SettingsKeys keys(DialogSettingsSection section);

    DecimalString rounded(const DecimalString& value) const;
    // A measured length in mm as it is printed: in metres, unless the unit is millimetres.
    DecimalString formatLength(double length) const;
    DecimalString formatAngle(double degrees) const;
};
