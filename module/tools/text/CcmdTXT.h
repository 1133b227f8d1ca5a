// The text commands: the settings dialog, nine placements of one text, stamps, restyling texts, and summing and
// fitting texts.
#pragma once

#include "base/CZELCmd.h"
#include "wrap/VykUiResult.h"

#include <host/Geometry.h>
#include <host/Status.h>
#include <host/Strings.h>

class CVykSS;

class CcmdTXT : public CZELCmd {
public:
    enum Mode {
        TextSettings = 1,
        AddBottomLeft = 2,
        AddMiddleLeft = 3,
        AddTopLeft = 4,
        AddBottomCenter = 5,
        AddMiddle = 6,
        AddTopCenter = 7,
        AddTopRight = 8,
        AddMiddleRight = 9,
        AddBottomRight = 10,
        SetStamp = 11,
        EditAttributes = 13,
        SumTexts = 15,
        FitText = 16,
    };

    bool execute(int mode) override;
    // Adds up the numbers that selected texts begin with, and places the sum; until nothing is selected.
    virtual bool sumTexts();
    // Writes texts that span the distance between two points; until a point is not given.
    virtual bool fitText();

private:
    static bool addText(int mode);
    static bool showTextSettings();
    static bool placeStamp();
    static bool editAttributes();
};

// The first point and the words of a new text; Normal, or Cancelled for ESC, or Error for anything else.
VykUiResult askTextPointAndString(int mode, AcGePoint3d& point, CString& text, int& horizontalMode, int& verticalMode);
bool pickAngleByTwoPoints(double& angle);
// Single-line texts; Normal, Cancelled, or Error for anything else.
VykUiResult selectTexts(const ACHAR* prompt, CVykSS& set);
bool applyTextSettingsToSelection(const CVykSS& texts);
// The number that a text begins with, after blanks; 0 when it begins with none.
double leadingNumber(const CString& text);
