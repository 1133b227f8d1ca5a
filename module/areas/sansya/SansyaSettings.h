// What the dialogs of the triangulated areas keep: the triangles as drawn, and their table.
#pragma once

#include "areas/shared/AreaLabelSettings.h"
#include "areas/shared/TriangleSettings.h"

// The dialog 三斜設定.
struct TriangleDialogSettings {
    CString CreateLayer; // of the triangles
    CString LineLayer;   // of the height lines and the lengths
    bool KigouFlag = false;
    CString KigouLayer;
    CString TextStyle;
    double KigouSize = 0; // the symbol circle's diameter on paper
    double DimHeight = 0; // of the lengths and the symbol, on paper
    int Precision = 0;
    bool RoundFlag = true;
    int AreaType = 0; // a LengthUnit

    SettingsKeys keys();
    // The triangles' record, and the numbers of the label.
    void applyTo(TriangleSettings& triangle, AreaLabelSettings& label) const;
};

// The dialog 三斜面積表設定; its unit is that of the lengths, the areas follow.
struct TriangleTableSettings {
    AreaLabelSettings label{L"", L"", 0.0, 0, false, 0};

    SettingsKeys keys() { return label.keys(DialogSettingsSection::SetAreaSansya); }
};
