#include "dxf/TextCoding.h"

#include "database/Groups.h"
#include "dxf/Scanner.h"
#include "system/Encoding.h"

#include <algorithm>
#include <charconv>

namespace host::dxf {
namespace {

constexpr std::string_view kFirstUnicodeVersion = "AC1021";
constexpr std::size_t kEscapeDigits = 4;
/// "^J" is the control character that lies this far below 'J'.
constexpr wchar_t kControlDistance = L'@';

struct Declarations {
    bool hasByteOrderMark = false;
    std::string version;
    std::string codePage;
};

Declarations declarationsOf(const Input& file)
{
    Declarations found;
    Scanner scanner(file);
    found.hasByteOrderMark = scanner.hasByteOrderMark();
    scanner.advance(); // the first section's own record, which is the header's if there is one
    std::string variable;
    for (scanner.advance(); scanner.code() != code::kType; scanner.advance()) {
        if (scanner.code() == kVariableName)
            variable = scanner.word();
        else if (variable == "$ACADVER")
            found.version = scanner.word();
        else if (variable == "$DWGCODEPAGE")
            found.codePage = scanner.word();
    }
    return found;
}

/// A damaged file is judged by what precedes the damage, which is left for the reader to report in its turn.
bool isAllUtf8(const Input& file)
{
    try {
        Scanner scanner(file);
        do
            scanner.advance();
        while (isValidUtf8(scanner.text()));
        return false;
    } catch (const Fault&) {
        return true;
    }
}

/// From a name such as "ANSI_932" or "dos850".
std::optional<int> codePageNamed(std::string_view name)
{
    const std::string_view digits = name.substr(name.find_last_not_of("0123456789") + 1);
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return isKnownCodePage(number) ? std::optional(number) : std::nullopt;
}

/// The four hexadecimal digits that a text begins with.
std::optional<char16_t> escapedNumber(std::wstring_view text)
{
    const std::string digits = toUtf8(text.substr(0, kEscapeDigits));
    std::uint16_t number = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), number, 16).ptr;
    return end - digits.data() == kEscapeDigits && number != 0 ? std::optional<char16_t>(number) : std::nullopt;
}

// Each of the following three takes its escape from the front of `rest`, if that is where one is.

bool takeUnicodeEscapes(std::wstring_view& rest, std::wstring& text)
{
    constexpr std::wstring_view kMark = L"\\U+";
    std::string units; // a run of them, since a rare character takes two
    while (rest.starts_with(kMark)) {
        const std::optional<char16_t> unit = escapedNumber(rest.substr(kMark.size()));
        if (!unit)
            break;
        units += {static_cast<char>(*unit), static_cast<char>(*unit >> 8)};
        rest.remove_prefix(kMark.size() + kEscapeDigits);
    }
    if (!units.empty())
        text += fromUtf16(units);
    return !units.empty();
}

bool takeMultibyteEscape(std::wstring_view& rest, std::wstring& text)
{
    constexpr std::wstring_view kMark = L"\\M+";
    constexpr int kCodePages[] = {kJapaneseCodePage, 950, 949, 1361, 936};
    if (!rest.starts_with(kMark) || rest.size() == kMark.size())
        return false;
    const auto page = static_cast<std::size_t>(rest[kMark.size()] - L'1');
    const std::optional<char16_t> number = escapedNumber(rest.substr(kMark.size() + 1));
    if (page >= std::size(kCodePages) || !number)
        return false;
    text += fromCodePage(std::string{static_cast<char>(*number >> 8), static_cast<char>(*number)}, kCodePages[page]);
    rest.remove_prefix(kMark.size() + 1 + kEscapeDigits);
    return true;
}

bool takeCaretEscape(std::wstring_view& rest, std::wstring& text)
{
    if (rest.size() < 2 || rest[0] != L'^')
        return false;
    if (rest[1] == L' ')
        text += L'^';
    else if (rest[1] >= L'A' && rest[1] <= L'_')
        text += static_cast<wchar_t>(rest[1] - kControlDistance);
    else
        return false;
    rest.remove_prefix(2);
    return true;
}

std::wstring unescaped(std::wstring_view rest)
{
    std::wstring text;
    while (!rest.empty()) {
        if (takeUnicodeEscapes(rest, text) || takeMultibyteEscape(rest, text) || takeCaretEscape(rest, text))
            continue;
        if (rest.front() != L'\0') // it would cut the text short for the module
            text += rest.front();
        rest.remove_prefix(1);
    }
    return text;
}

/// Whether a character is the same in every encoding, and no part of an escape.
template <class Character>
bool isPlain(Character character)
{
    return character >= ' ' && character <= '~' && character != '^' && character != '\\';
}

} // namespace

TextDecoder::TextDecoder(const Input& file)
{
    const Declarations declared = declarationsOf(file);
    const std::optional<int> codePage = codePageNamed(declared.codePage);
    codePage_ = codePage.value_or(kJapaneseCodePage);
    prefersUtf8_ =
        declared.hasByteOrderMark || declared.version >= kFirstUnicodeVersion || (!codePage && isAllUtf8(file));
}

// Escapes are looked for among characters, not bytes: the second byte of a Japanese character may be '\' or '^'.
void TextDecoder::decode(std::string_view bytes, std::wstring& text) const
{
    if (std::all_of(bytes.begin(), bytes.end(), isPlain<char>)) {
        text.resize(bytes.size());
        std::copy(bytes.begin(), bytes.end(), text.begin());
        return;
    }
    // Some programs write their code page even into a file whose version calls for UTF-8.
    text = unescaped(prefersUtf8_ && isValidUtf8(bytes) ? fromUtf8(bytes) : fromCodePage(bytes, codePage_));
}

void appendEncoded(std::string& bytes, std::wstring_view text)
{
    if (std::all_of(text.begin(), text.end(), isPlain<wchar_t>)) {
        const std::size_t start = bytes.size();
        bytes.resize(start + text.size());
        std::copy(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(start));
        return;
    }
    for (const wchar_t character : text) {
        if (isPlain(character))
            bytes += static_cast<char>(character);
        else if (character == L'^')
            bytes += "^ ";
        else if (character > 0 && character < L' ')
            bytes += {'^', static_cast<char>(character + kControlDistance)};
        else if (character != 0)
            appendUtf8(bytes, {&character, 1});
    }
}

} // namespace host::dxf
