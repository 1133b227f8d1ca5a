// Numbers as the dialogs show them and as they are written into the drawing.
#pragma once

#include <host/Strings.h>

enum class RoundMode { Cut = 0, HalfUp = 1, Down = 2, Up = 3 };

// The dialogs keep the mode as their check box "四捨五入".
constexpr RoundMode roundModeOf(bool roundFlag)
{
    return roundFlag ? RoundMode::HalfUp : RoundMode::Cut;
}

// At most two decimals, without trailing zeros.
CString formatNumberTrimmed(double value);

// Cuts a fraction that is zero, and says whether it did: "12.000" becomes "12", "12.50" stays.
bool removeZeroFraction(CString& text);

// To a multiple of 10^exponent, so -2 gives two decimals. Cutting is a floor, and without decimals it rounds.
// The value is taken as the double that it is: 1.005 is a little less than that, and gives "1.00".
CString roundAndFormat(double value, RoundMode mode, int exponent);

// Halves go up.
double roundToDecimals(double value, int decimals);

// A finite decimal number, as the host reads one at a prompt. A failure leaves the value alone.
bool parseDistance(const wchar_t* text, double& value);
