// What the wall dialog asks, a record for each of its pages. Left and right are seen along the direction of input.
#pragma once

#include "settings/SettingsKeys.h"

enum class WallKind { Straight = 0, Continuous = 1, Arc = 2 };
enum class ArcMethod { ThreePoints = 0, Bulge = 1, Direction = 2 };

// What the entered line is to the wall.
enum class WallPosition { Split = 0, LeftFace = 1, RightFace = 2 };

struct WallInputSettings {
    WallKind CreateType = WallKind::Straight;
    ArcMethod ArcType = ArcMethod::ThreePoints;
    CString CreateLayer;
    bool EnvFlg = false; // clean the junctions between the walls of one run

    SettingsKeys keys();
};

struct WallSizeSettings {
    WallPosition PositionType = WallPosition::Split;
    double Thickness = 0;
    // The parts on either side of the entered line. They add up to the thickness, and one may be negative.
    double ThicknessLeft = 0;
    double ThicknessRight = 0;
    bool OffsetFlg = false;
    double OffsetDist = 0;

    SettingsKeys keys();
};

struct WallSettings : WallInputSettings, WallSizeSettings {};
