#include "common/NumberText.h"

#include "base/StringUtil.h"
#include "base/Tolerance.h"

#include <host/Variables.h>

#include <cmath>

namespace {

// The order of these operations decides the last digit of figures in existing drawings.
double roundAt(double value, RoundMode mode, int exponent)
{
    const double unit = std::pow(10.0, exponent);
    const double perUnit = std::pow(10.0, -exponent);
    switch (mode) {
    case RoundMode::HalfUp:
        return std::floor((value + unit * 0.5) * perUnit) / perUnit;
    case RoundMode::Down:
        return std::floor(value * perUnit) / perUnit;
    case RoundMode::Up:
        return std::ceil(value * perUnit) / perUnit;
    case RoundMode::Cut:
        return exponent < 0 ? std::floor(value * perUnit) / perUnit : value;
    }
    return value;
}

} // namespace

CString formatNumberTrimmed(double value)
{
    constexpr int kDecimals = 2;
    ACHAR digits[512];
    if (acdbRToS(value, kDecimalUnits, kDecimals, digits, std::size(digits)) != RTNORM)
        return {};
    CString text = digits;
    if (text.Find(L'.') >= 0)
        text.TrimRight(L'0').TrimRight(L'.');
    return text;
}

bool removeZeroFraction(CString& text)
{
    const int point = text.Find(L'.');
    double fraction = 0;
    if (point < 0 || failed(parseDouble(text.Mid(point + 1), fraction)) || std::abs(fraction) > g_dTolerance)
        return false;
    text = text.Left(point);
    return true;
}

CString roundAndFormat(double value, RoundMode mode, int exponent)
{
    return host::format(L"%.*f", exponent < 0 ? -exponent : 0, roundAt(value, mode, exponent));
}

double roundToDecimals(double value, int decimals)
{
    const double perUnit = std::pow(10.0, decimals);
    return std::floor(value * perUnit + 0.5) / perUnit;
}

bool parseDistance(const wchar_t* text, double& value)
{
    double parsed = 0;
    if (!text || acdbDisToF(text, kDecimalUnits, &parsed) != RTNORM)
        return false;
    value = parsed;
    return true;
}
