// Small operations on wide text that the whole platform shares. Case is that of the ASCII letters.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// What the user is told, with what was being done, when memory has run out.
inline constexpr const wchar_t* kOutOfMemory = L"メモリが足りません";

/// ASCII white space, the no-break space and the ideographic space.
inline constexpr const wchar_t* kWhiteSpace = L" \t\r\n\v\f\u00A0\u3000";

constexpr wchar_t upperCase(wchar_t character)
{
    return character >= L'a' && character <= L'z' ? character - L'a' + L'A' : character;
}

constexpr wchar_t lowerCase(wchar_t character)
{
    return character >= L'A' && character <= L'Z' ? character - L'A' + L'a' : character;
}

std::wstring upperCase(std::wstring_view text);
std::wstring lowerCase(std::wstring_view text);
/// -1, 0 or 1.
int compareNoCase(std::wstring_view a, std::wstring_view b);
bool equalsNoCase(std::wstring_view a, std::wstring_view b);

std::wstring_view trimmed(std::wstring_view text, std::wstring_view characters = kWhiteSpace);
/// Empty pieces are kept: n separators give n + 1 pieces.
std::vector<std::wstring_view> split(std::wstring_view text, wchar_t separator);
/// Lines without their CR LF or LF. A final line break starts no further line.
std::vector<std::wstring_view> splitLines(std::wstring_view text);

/// The whole text, white space around it aside, as a finite decimal number in the C locale.
std::optional<double> parseReal(std::wstring_view text);
std::optional<long long> parseInteger(std::wstring_view text);

} // namespace host
