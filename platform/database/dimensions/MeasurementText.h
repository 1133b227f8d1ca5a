// The text that a linear dimension shows for its measurement. Units are always decimal.
#pragma once

#include <string>
#include <string_view>

namespace host {

struct MeasurementFormat {
    int decimals = 0;                ///< DIMDEC
    double roundTo = 0;              ///< DIMRND; 0 for none
    bool dropsLeadingZero = false;   ///< DIMZIN
    bool dropsTrailingZeros = false; ///< DIMZIN
    wchar_t decimalSeparator = L'.'; ///< DIMDSEP
    std::wstring pattern;            ///< DIMPOST: a suffix, or a text with "<>" for the number
};

/// `ownText` is the dimension's own: empty for the measurement alone, one blank for no text at all, and otherwise
/// shown as it is, with the measurement in place of "<>". Halves round up.
std::wstring measurementText(double measurement, const MeasurementFormat& format, std::wstring_view ownText = {});

} // namespace host
