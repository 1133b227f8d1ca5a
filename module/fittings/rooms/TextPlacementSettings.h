// How a placed text looks: its layer, style, size, angle and frame. The stamp dialog and the text settings dialog ask
// for the same things, keep them under the same keys, and hand them to the text tools under a second set of keys.
#pragma once

#include "common/dialogs/SettingsDialog.h"
#include "settings/SettingsKeys.h"

struct TextPlacementSettings {
    CString CreateLayer;
    CString TextStyle;
    double TextHeight = 0; // on paper
    double TextWidth = 0;  // the width factor
    bool AngleFlag = false;
    double Angle = 0; // in degrees, anticlockwise
    bool FrameFlag = true;
    double FrameOffset = 0; // on paper: the gap between the text and its frame

    // The dialog's own keys.
    SettingsKeys keys(DialogSettingsSection section);
    // The keys that the text tools read.
    SettingsKeys textToolKeys(DialogSettingsSection section);
};

// The controls of a dialog or page that shows TextPlacementSettings, and the labels under which their errors are told.
struct TextPlacementFields {
    int layer;
    int style;
    int height;
    int width;
    int angleCheck;
    int angle;
    int pickButton; // enabled with the angle
    int frameCheck;
    int offset;

    // What the controls held when the dialog closed for a pick in the drawing.
    struct Kept {
        CString layer;
        CString style;
        CString height;
        CString width;
        bool angleFlag = false;
        CString angle;
        bool frameFlag = false;
        CString offset;
    };

    // Both fill the two lists first.
    void show(CDialog& dialog, const TextPlacementSettings& settings) const;
    void restore(CDialog& dialog, const Kept& kept) const;
    Kept keep(const CDialog& dialog) const;
    void enable(CDialog& dialog) const;
    // False, after a message, at the first field that is wrong. A number that is switched off is read unchecked.
    bool read(const CDialog& dialog, TextPlacementSettings& settings) const;
};

// The angle of a pick as the angle field shows it.
CString angleFieldText(double radians);
