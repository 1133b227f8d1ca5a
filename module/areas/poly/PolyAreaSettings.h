// What a polyline area carries and shows, and what its table lists. Sizes are on paper.
#pragma once

#include "common/Units.h"
#include "settings/SettingsKeys.h"

struct PolyAreaDefinitionSettings {
    CString lineLayer;
    CString textLayer;
    CString textStyle;
    double textHeight = 0;
    bool categoryFlag = true; // asked for, and shown in the label
    bool symbolFlag = true;   // the same
    bool areaFlag = true;
    int precision = 0;
    bool roundFlag = true; // half up, or else cut
    AreaUnit areaUnit = AreaUnit::SquareMillimetres;
    bool perimeterFlag = true;
    int perimeterPrecision = 0;
    bool perimeterRoundFlag = true;
    LengthUnit lengthUnit = LengthUnit::Millimetres;
    bool unitFlag = true;
    bool perimeterUnitFlag = true;

    SettingsKeys keys();
    // The label and its outline are on layers of the drawing. False with the reasons, one a line.
    bool check(CString& message) const;
};

enum class PolyListType { Area = 0, Perimeter = 1, AreaAndPerimeter = 2 };

struct PolyAreaTableSettings {
    CString layer;
    CString textStyle;
    double textHeight = 0;
    int precision = 0;
    bool roundFlag = false;
    AreaUnit areaUnit = AreaUnit::SquareMillimetres;
    bool unitFlag = true; // after the total only
    int perimeterPrecision = 0;
    bool perimeterRoundFlag = false;
    LengthUnit lengthUnit = LengthUnit::Millimetres;
    bool perimeterUnitFlag = true;
    PolyListType listType = PolyListType::Area;

    SettingsKeys keys();
    bool check(CString& message) const;
};
