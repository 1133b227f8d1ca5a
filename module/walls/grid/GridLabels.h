// The labels of grid symbols: a running number written in one of five styles, and read back from what users type.
#pragma once

#include <host/Array.h>
#include <host/Strings.h>

// The numbers are those that the settings file keeps.
enum GridLabelStyle {
    kGridDigits = 0,  // "1,2,3"
    kGridLetters = 1, // "A,B,C": 1 A ... 26 Z, 27 AA ... 702 ZZ, 703 AAA
    kGridX = 2,       // "X1,X2,X3"
    kGridY = 3,       // "Y1,Y2,Y3"
    kGridZ = 4,       // "Z1,Z2,Z3"
};
inline constexpr int kGridLabelStyleCount = 5;

// The combo box's text for each style, by style.
extern const wchar_t* const kGridLabelStyleNames[kGridLabelStyleCount];

// An empty label, and true, for a style that has no name. A letter label fails for a number below 1.
bool gridLabelText(int number, int style, CString& text);
// Letters as a number in base 26 without a zero, A to Z its digits. False, the text untouched, below 1.
bool gridLetters(int number, CString& text);
// The inverse, in either case. False for the empty text and for anything but letters.
bool gridLettersToNumber(const CString& text, int& number);
// What was typed as a start. A digit style reads the number that the text begins with, and refuses a text that only
// reads as 0 when it is not "0"; an X, Y or Z style also takes the number behind its own capital. Any other style is
// true and leaves the number.
bool parseGridLabel(const CString& text, int style, int& number);

// The drawing's angular units, in which the grid dialog reads its angle.
int getAngularUnits();

// Appends each piece between commas that is a number, an empty one as 0, and passes over the others.
bool parseNumberList(const CString& text, AcGeDoubleArray& numbers);

// What a start field shows when its style changes: the same number in the new style, as far as it reads in the old
// one, or a fresh start.
CString rewrittenGridStart(const CString& text, int oldStyle, int newStyle);
