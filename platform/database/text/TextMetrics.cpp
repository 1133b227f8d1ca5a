/*
 * Measures text by counting half-width and full-width characters, and replaces percent codes with
 * what they show. The measuring functions know nothing of codes, so callers expand the text before
 * they ask for its width.
 */
#include "database/text/TextMetrics.h"

#include "system/Text.h"

#include <algorithm>

namespace host {
namespace {

struct CharacterRange {
    wchar_t first;
    wchar_t last;
};

// The font's half-width characters, in rising order.
constexpr CharacterRange kHalfWidth[] = {
    {0x0000, 0x00A1}, {0x00A4, 0x00A4}, {0x00A6, 0x00A6}, {0x00A9, 0x00AB}, {0x00AD, 0x00AF}, {0x00B2, 0x00B3},
    {0x00B7, 0x00D6}, {0x00D8, 0x00F6}, {0x00F8, 0x01C2}, {0x01F8, 0x0361}, {0x03C2, 0x03C2}, {0x1E3E, 0x1F73},
    {0x2013, 0x2013}, {0x2022, 0x2022}, {0x203C, 0x203C}, {0x203F, 0x2049}, {0x20AC, 0x20AC}, {0x210F, 0x2113},
    {0x2127, 0x2127}, {0x2135, 0x2155}, {0x2194, 0x21C4}, {0x21E6, 0x21E9}, {0x2205, 0x2205}, {0x2209, 0x2209},
    {0x2212, 0x2213}, {0x2226, 0x2226}, {0x2243, 0x2248}, {0x2262, 0x2262}, {0x2276, 0x2277}, {0x2284, 0x2285},
    {0x228A, 0x2297}, {0x22DA, 0x2306}, {0x25B1, 0x25B1}, {0x25B6, 0x25B7}, {0x25C0, 0x25C1}, {0x25C9, 0x25C9},
    {0x25D0, 0x25E6}, {0x2660, 0x2667}, {0x2669, 0x2669}, {0x266B, 0x266C}, {0x266E, 0x266E}, {0x2934, 0x2935},
    {0x29FA, 0x29FB}, {0xFF61, 0xFF9F},
};

bool isDigit(wchar_t character)
{
    return character >= L'0' && character <= L'9';
}

// Appends what the code after a "%%" stands for. Answers the code's length, 0 if it is none.
std::size_t expandCode(std::wstring_view code, std::wstring& shown)
{
    // Exactly three digits are taken as a decimal character number: "%%0651" shows "A1".
    if (code.size() >= 3 && std::all_of(code.begin(), code.begin() + 3, isDigit)) {
        shown += static_cast<wchar_t>(std::stoi(std::wstring(code.substr(0, 3))));
        return 3;
    }
    // The blank stands in for a missing code and leads to the default.
    switch (code.empty() ? L' ' : lowerCase(code.front())) {
    case L'd':
        shown += L'°';
        return 1;
    case L'p':
        shown += L'±';
        return 1;
    case L'c':
        shown += L'Ø';
        return 1;
    case L'%':
        shown += L'%';
        return 1;
    // Nothing is appended, but the length of 1 makes the caller drop the code.
    case L'o':
    case L'u':
    case L'k':
        return 1;
    default:
        return 0;
    }
}

} // namespace

bool isFullWidth(wchar_t character)
{
    // Finds the first range that does not end before the character, which is half-width only if
    // that range has also begun. This relies on the table being sorted without overlaps. 0x00A2
    // meets the range starting at 0x00A4 and is full-width.
    const auto* range = std::ranges::lower_bound(kHalfWidth, character, {}, &CharacterRange::last);
    return range == std::end(kHalfWidth) || character < range->first;
}

double widthInEms(std::wstring_view text)
{
    const auto fullWidthCount = static_cast<std::size_t>(std::ranges::count_if(text, isFullWidth));
    // Every character counts one half, a full-width one two: "A" with one full-width character
    // gives 1.5.
    return static_cast<double>(text.size() + fullWidthCount) / 2;
}

std::wstring expandPercentCodes(std::wstring_view text)
{
    constexpr std::wstring_view kIntroducer = L"%%";
    std::wstring shown;
    while (!text.empty()) {
        const std::size_t length =
            text.starts_with(kIntroducer) ? expandCode(text.substr(kIntroducer.size()), shown) : 0;
        if (length == 0)
            shown += text.front();
        // After an unknown code just one character is passed on, so the second percent sign is
        // examined again as a possible start. "%%x" comes out unchanged.
        text.remove_prefix(length == 0 ? 1 : kIntroducer.size() + length);
    }
    return shown;
}

} // namespace host
