/*
 * Builds the text in layers: formatNumber rounds, prints and trims the number, the format's
 * pattern is put round it, and the dimension's own text goes round that. Rounding is done before
 * printing, and trimming works on the printed characters.
 */
#include "database/dimensions/MeasurementText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace host {
namespace {

constexpr std::wstring_view kPlaceholder = L"<>";
constexpr int kMostDecimals = 8;

// A length of 227.5 that was computed as 227.49999999 must round like 227.5, whichever way the plan is turned.
double roundToMultiple(double value, double step)
{
    constexpr double kNoise = 1e-6;
    // The noise counts in steps and points away from zero, so -227.49999999 also rounds outwards,
    // to -228 with a step of 1.
    return std::round(value / step + std::copysign(kNoise, value)) * step;
}

std::wstring formatNumber(double value, const MeasurementFormat& format)
{
    const int decimals = std::clamp(format.decimals, 0, kMostDecimals);
    if (format.roundTo > 0)
        value = roundToMultiple(value, format.roundTo);
    // Rounds again, to the printed decimals, so that printing does not meet a half. With a step of
    // 0.25 and one decimal, 2.37 becomes 2.25 and then 2.3.
    value = roundToMultiple(value, std::pow(10.0, -decimals));

    // Room for the longest double in fixed notation: 309 digits, a sign, a point and eight
    // decimals.
    std::array<char, std::numeric_limits<double>::max_exponent10 + 2 * kMostDecimals> digits{};
    char* end = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed, decimals).ptr;
    std::wstring number(digits.data(), end);
    // Without decimals there is no point to stop at, and "100" would shrink to "1". With them
    // "2.50" becomes "2.5" and "2.00" becomes "2".
    if (format.dropsTrailingZeros && decimals > 0) {
        number.erase(number.find_last_not_of(L'0') + 1);
        if (number.ends_with(L'.'))
            number.pop_back();
    }
    // "0.5" becomes ".5", while a plain "0" and "-0.5" stay as they are.
    if (format.dropsLeadingZero && number.starts_with(L"0."))
        number.erase(0, 1);
    // Comes last because the trimming above looks for a point.
    std::ranges::replace(number, L'.', format.decimalSeparator);
    return number;
}

std::wstring substitute(std::wstring_view pattern, const std::wstring& value)
{
    std::wstring text(pattern);
    // Only the first placeholder is replaced.
    if (const std::size_t at = text.find(kPlaceholder); at != std::wstring::npos)
        text.replace(at, kPlaceholder.size(), value);
    return text;
}

} // namespace

std::wstring measurementText(double measurement, const MeasurementFormat& format, std::wstring_view ownText)
{
    if (ownText == L" ")
        return {};
    const std::wstring number = formatNumber(measurement, format);
    const bool isSuffix = format.pattern.find(kPlaceholder) == std::wstring::npos;
    const std::wstring measured = isSuffix ? number + format.pattern : substitute(format.pattern, number);
    // The own text receives the number with its pattern: "25" with the suffix "mm" turns "about
    // <>" into "about 25mm".
    return ownText.empty() ? measured : substitute(ownText, measured);
}

} // namespace host
