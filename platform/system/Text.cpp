/*
 * Implements the shared text helpers: ASCII case folding, comparison, trimming, splitting and
 * strict number parsing. Trimming and splitting answer views into the caller's text, which must
 * outlive them. Both number parsers go through one template that accepts a text only when all of
 * it was used.
 */
#include "system/Text.h"

#include "system/Encoding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <compare>

namespace host {
namespace {

template <class Number>
std::optional<Number> parseNumber(std::wstring_view text)
{
    text = trimmed(text);
    // from_chars knows no leading plus, so one is dropped here. "+-5" keeps its plus and is
    // refused, where dropping it would have read -5.
    if (text.starts_with(L'+') && !text.starts_with(L"+-"))
        text.remove_prefix(1);
    const std::string digits = toUtf8(text);
    const char* last = digits.data() + digits.size();
    Number number{};
    const auto [end, error] = std::from_chars(digits.data(), last, number);
    // Refuses empty text and numbers out of range through the error, and "12x" through the unread
    // rest.
    if (error != std::errc() || end != last)
        return std::nullopt;
    return number;
}

} // namespace

std::wstring upperCase(std::wstring_view text)
{
    std::wstring result(text);
    for (wchar_t& character : result)
        character = upperCase(character);
    return result;
}

std::wstring lowerCase(std::wstring_view text)
{
    std::wstring result(text);
    for (wchar_t& character : result)
        character = lowerCase(character);
    return result;
}

int compareNoCase(std::wstring_view a, std::wstring_view b)
{
    const auto order = std::lexicographical_compare_three_way(
        a.begin(), a.end(), b.begin(), b.end(), [](wchar_t x, wchar_t y) { return lowerCase(x) <=> lowerCase(y); });
    // Turns the ordering into a number: "ab" against "ABC" is less, so 0 - 1 gives -1.
    return int{std::is_gt(order)} - int{std::is_lt(order)};
}

bool equalsNoCase(std::wstring_view a, std::wstring_view b)
{
    // Folding never changes a length, so texts of different sizes differ without a look at their
    // characters.
    return a.size() == b.size() && compareNoCase(a, b) == 0;
}

std::wstring_view trimmed(std::wstring_view text, std::wstring_view characters)
{
    const std::size_t first = text.find_first_not_of(characters);
    if (first == text.npos)
        return {};
    // For "  ab " the first kept character is at 2 and the last at 3, so the length is 3 + 1 - 2 =
    // 2.
    return text.substr(first, text.find_last_not_of(characters) + 1 - first);
}

std::vector<std::wstring_view> split(std::wstring_view text, wchar_t separator)
{
    std::vector<std::wstring_view> pieces;
    for (std::size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::wstring_view> splitLines(std::wstring_view text)
{
    std::vector<std::wstring_view> lines = split(text, L'\n');
    // split gives at least one piece, so back() is valid here. "a\nb\n" loses its empty third
    // piece, and an empty text has no lines at all.
    if (lines.back().empty())
        lines.pop_back();
    for (std::wstring_view& line : lines) {
        if (line.ends_with(L'\r'))
            line.remove_suffix(1);
    }
    return lines;
}

std::optional<double> parseReal(std::wstring_view text)
{
    const std::optional<double> number = parseNumber<double>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<long long> parseInteger(std::wstring_view text)
{
    return parseNumber<long long>(text);
}

} // namespace host
