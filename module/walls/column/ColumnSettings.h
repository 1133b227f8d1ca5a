// What the column dialog asks, a record for each of its pages, and where a column stands for a point.
#pragma once

#include "settings/SettingsKeys.h"

#include <host/Geometry.h>

#include <optional>

// Where the point lies on the column. The numbers are those that the settings file keeps.
enum ColumnAnchor {
    kAnchorCentre = 0,
    kAnchorTop = 1,
    kAnchorLeft = 2,
    kAnchorRight = 3,
    kAnchorBottom = 4,
    kAnchorTopLeft = 5,
    kAnchorTopRight = 6,
    kAnchorBottomLeft = 7,
    kAnchorBottomRight = 8,
};
inline constexpr int kAnchorCount = 9;

enum class ColumnAlignment { Centre = 0, Face = 1 };

struct ColumnLayerSettings {
    CString CreateLayer;
    CString SearchLayer; // whose lines and arcs are the grid

    SettingsKeys keys();
};

struct ColumnSizeSettings {
    double SizeX = 0; // a round column's diameter
    double SizeY = 0;
    int Shape = 0; // 0 square; any other value round

    bool isRound() const { return Shape != 0; }
    SettingsKeys keys();
};

struct ColumnOffsetSettings {
    double YoriX = 0;
    double YoriY = 0;
    ColumnAlignment YoriType = ColumnAlignment::Centre;
    int YoriPos = kAnchorCentre; // a ColumnAnchor: the centre under centre alignment, any other under face alignment

    SettingsKeys keys();
};

struct ColumnSettings : ColumnLayerSettings, ColumnSizeSettings, ColumnOffsetSettings {};

// The centre of the column whose anchor lies at `point`, at Z = 0. A named face lies beyond the point by the offset,
// outward from the column; along a middle axis the centre is the point plus the offset. Nothing under face alignment
// for an anchor that is no face or corner.
std::optional<AcGePoint3d> columnCentre(const AcGePoint3d& point, const ColumnSettings& settings);

// The anchor that a key of the numeric keypad stands for ("7" is the top left); none for "5" and other texts.
std::optional<int> anchorOfKey(wchar_t key);
