#include "areas/decimal/Rounding.h"

#include "areas/decimal/Digits.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace {

// The dialogs offer four. This only keeps a damaged settings file from asking for millions.
constexpr int kMostDecimals = 100;

// Cuts or pads, without rounding.
ScaledDigits fixDecimals(const ScaledDigits& number, std::size_t decimals)
{
    const ScaledDigits wide = number.widenedTo(decimals);
    const std::size_t dropped = std::min(wide.scale - decimals, wide.digits.size());
    return {wide.negative, withoutLeadingZeros(wide.digits.substr(0, wide.digits.size() - dropped)), decimals};
}

bool roundsAwayFromZero(RoundMode mode, char firstDiscarded)
{
    return (mode == RoundMode::HalfUp && firstDiscarded >= '5') || (mode == RoundMode::Up && firstDiscarded != '0');
}

// The shortest plain decimal that reads back as the factor, however the settings file spells it.
DecimalString tsuboFactorText()
{
    char text[400]; // enough for any double without an exponent
    char* pEnd = std::to_chars(std::begin(text), std::end(text), tsuboFactor(), std::chars_format::fixed).ptr;
    return std::wstring(text, pEnd).c_str();
}

} // namespace

DecimalString roundDecimalString(const DecimalString& value, RoundMode mode, int exponent)
{
    if (value.IsEmpty())
        return value;
    const std::size_t decimals = -std::clamp(exponent, -kMostDecimals, 0);
    ScaledDigits magnitude = splitDecimal(value);
    const bool negative = std::exchange(magnitude.negative, false);

    ScaledDigits rounded = fixDecimals(magnitude, decimals);
    if (roundsAwayFromZero(mode, fixDecimals(magnitude, decimals + 1).digits.back()))
        rounded.digits = addDigits(rounded.digits, "1");
    const DecimalString text = insertDecimalPoint(rounded);
    return negative ? decimalNegate(text) : text;
}

DecimalString mm2ToM2String(const DecimalString& area)
{
    return decimalDivide(area, L"1000000");
}

DecimalString mmToMString(const DecimalString& length)
{
    return decimalDivide(length, L"1000");
}

DecimalString mm2ToTsuboString(const DecimalString& area)
{
    return decimalDivide(mm2ToM2String(area), tsuboFactorText());
}

DecimalString convertArea(const DecimalString& area, AreaUnit unit)
{
    switch (unit) {
    case AreaUnit::SquareMillimetres:
        return area;
    case AreaUnit::SquareMetres:
        return mm2ToM2String(area);
    case AreaUnit::Tsubo:
        return mm2ToTsuboString(area);
    }
    return {};
}

DecimalString convertLength(const DecimalString& length, LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::Millimetres:
        return length;
    case LengthUnit::Metres:
        return mmToMString(length);
    }
    return {};
}

double mmToM(double length)
{
    return length / 1000;
}

CString getLengthUnitSuffix(LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::Millimetres:
        return L"\\A1;mm";
    case LengthUnit::Metres:
        return L"\\A1;m";
    }
    return {};
}
