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

constexpr int kWesternCodePage = 1252;

/// How the high bytes of a file's texts read, for a file that does not say. In CP932 they form characters of two bytes
/// (実線 and 通り芯 have nothing else); in the Western code page each stands alone between ASCII letters and digits
/// (SCHRANKTÜR, 77°), which in CP932 would be a lone half-width katakana or no character at all.
class EncodingVote {
public:
    void count(std::string_view bytes)
    {
        isUtf8_ = isUtf8_ && isValidUtf8(bytes);
        for (std::size_t index = 0; index < bytes.size(); ++index) {
            const auto byte = static_cast<unsigned char>(bytes[index]);
            if (byte < kFirstHigh)
                continue;
            hasHighBytes_ = true;
            const unsigned char next = index + 1 < bytes.size() ? static_cast<unsigned char>(bytes[index + 1]) : 0;
            if (isLead(byte) && isTrail(next)) {
                // The upper leads are also Western small letters: with an ASCII trail they are one (är), and with a
                // high one between ASCII letters two (Größe).
                const unsigned char after = index + 2 < bytes.size() ? static_cast<unsigned char>(bytes[index + 2]) : 0;
                const bool isInWord = index > 0 && isAsciiLetter(bytes[index - 1]) && isAsciiLetter(after);
                if (byte < kFirstUpperLead)
                    ++japanese_;
                else if (next >= kFirstHigh)
                    ++(isInWord ? western_ : japanese_);
                ++index;
            } else if (isHalfWidthKana(byte)) {
                const bool isAlone =
                    (index == 0 || static_cast<unsigned char>(bytes[index - 1]) < kFirstHigh) && next < kFirstHigh;
                if (isAlone)
                    ++western_;
                else if (isVoicingMark(next))
                    ++japanese_;
            } else {
                ++western_;
            }
        }
    }

    bool isUtf8() const { return isUtf8_; }
    /// Japanese where the high bytes say nothing either way, as drawings without any are.
    int codePage() const { return japanese_ > western_ || !hasHighBytes_ ? kJapaneseCodePage : kWesternCodePage; }

private:
    static constexpr unsigned char kFirstHigh = 0x80;
    static constexpr unsigned char kFirstUpperLead = 0xE0;

    static bool isLead(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }
    static bool isTrail(unsigned char byte) { return byte >= 0x40 && byte <= 0xFC && byte != 0x7F; }
    static bool isHalfWidthKana(unsigned char byte) { return byte >= 0xA1 && byte <= 0xDF; }
    static bool isVoicingMark(unsigned char byte) { return byte == 0xDE || byte == 0xDF; }
    static bool isAsciiLetter(unsigned char byte) { return (byte | 0x20) >= 'a' && (byte | 0x20) <= 'z'; }

    bool isUtf8_ = true;
    bool hasHighBytes_ = false;
    std::size_t japanese_ = 0;
    std::size_t western_ = 0;
};

/// A damaged file is judged by what precedes the damage, which is left for the reader to report in its turn.
EncodingVote voteOf(const Input& file)
{
    EncodingVote vote;
    try {
        Scanner scanner(file);
        for (;;) {
            scanner.advance();
            vote.count(scanner.text());
        }
    } catch (const Fault&) {
        return vote;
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

/// Whether a character is the same in every encoding, and no part of an escape. An object rather than a function, so
/// that a look over a whole text is compiled without a call for each character.
constexpr auto isPlain = [](auto character) {
    return character >= ' ' && character <= '~' && character != '^' && character != '\\';
};

} // namespace

TextDecoder::TextDecoder(const Input& file)
{
    const Declarations declared = declarationsOf(file);
    const std::optional<int> codePage = codePageNamed(declared.codePage);
    codePage_ = codePage.value_or(kJapaneseCodePage);
    prefersUtf8_ = declared.hasByteOrderMark || declared.version >= kFirstUnicodeVersion;
    if (!codePage && !prefersUtf8_) {
        const EncodingVote vote = voteOf(file);
        prefersUtf8_ = vote.isUtf8();
        codePage_ = vote.codePage();
    }
}

// Escapes are looked for among characters, not bytes: the second byte of a Japanese character may be '\' or '^'.
void TextDecoder::decode(std::string_view bytes, std::wstring& text) const
{
    if (std::all_of(bytes.begin(), bytes.end(), isPlain)) {
        text.resize(bytes.size());
        std::copy(bytes.begin(), bytes.end(), text.begin());
        return;
    }
    // Some programs write their code page even into a file whose version calls for UTF-8.
    text = unescaped(prefersUtf8_ && isValidUtf8(bytes) ? fromUtf8(bytes) : fromCodePage(bytes, codePage_));
}

void appendEncoded(std::string& bytes, std::wstring_view text)
{
    if (std::all_of(text.begin(), text.end(), isPlain)) {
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
