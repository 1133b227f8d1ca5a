// What the floor-area dialogs keep: how figures are defined and marked, and how an area table or label is written.
#pragma once

#include "areas/shared/AreaLabelSettings.h"
#include "areas/shared/TriangleSettings.h"

// The dialog 床面積定義設定.
struct FloorDefinitionSettings {
    CString ListLayer;         // of the figures and of their dimensions
    CString ListStyle;         // of the dimension texts
    double ListTextHeight = 0; // on paper
    int Precision = 0;         // decimals of lengths and angles
    bool RoundFlag = true;
    int AreaType = 0; // a LengthUnit
    bool KigouFlag = true;
    CString KigouLayer;
    CString KigouStyle;
    double KigouTextHeight = 0; // on paper
    double KigouSize = 0;       // the symbol circle's diameter on paper

    SettingsKeys keys();
};

// The dialog that writes area tables and labels: its texts, and whether a label names its unit.
struct AreaBaseSettings {
    AreaLabelSettings label{L"", L"", 0.0, 0, true, 0};
    bool DispAreaTypeFlag = true; // the labels' alone

    // Those of the floor-area table, or of the polyline area label; no other section has them.
    static bool isSection(DialogSettingsSection section);
    void load(DialogSettingsSection section);
    bool save(DialogSettingsSection section);

private:
    SettingsKeys unitFlagKey();
};

// What the floor-area tools work with. The label is the definition's dimension texts while a figure is drawn, and the
// table's texts while a table is made.
struct FloorAreaSettings : TriangleSettings {
    bool symbolsOn = true;
    AreaLabelSettings label;

    void copyDefinitionSettings(const FloorDefinitionSettings& definition);
    void copyTableSettings(const AreaLabelSettings& table) { label = table; }
};
