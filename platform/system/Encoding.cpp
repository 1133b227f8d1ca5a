/*
 * Converts between wide text and bytes, with UTF-8 coded by hand and UTF-16 and the code pages
 * left to iconv. `decode` and `encode` share converters that `Converter::between` keeps per
 * thread; the first puts U+FFFD in place of faults, the second gives up on the whole text. For
 * files, `decodeText` has `encodingOf` choose an encoding, strips the mark and decodes, and
 * `encodeText` goes the other way, making sure that CP932 output would be recognised again.
 */
#include "system/Encoding.h"

#include <iconv.h>

#include <algorithm>
#include <map>

namespace host {
namespace {

constexpr wchar_t kReplacement = L'\uFFFD';
constexpr std::string_view kUtf16Mark = "\xFF\xFE";
// Wide strings are handed to iconv as raw memory, so this name holds only where `wchar_t` is four
// bytes, lowest first.
constexpr const char* kWideName = "UTF-32LE";

constexpr char32_t kLastAscii = 0x7F;
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

/// The forms of a UTF-8 sequence by the number of its continuation bytes.
struct Utf8Form {
    // The mask covers the bits that fix the length of the sequence; the remaining bits of the lead
    // byte are the top of the code.
    unsigned leadMask;
    unsigned leadBits;
    // A smaller code in this form is overlong and refused: C0 80 would give 0, below 0x80.
    char32_t smallest;
};
constexpr Utf8Form kUtf8Forms[] = {{0x80, 0x00, 0}, {0xE0, 0xC0, 0x80}, {0xF0, 0xE0, 0x800}, {0xF8, 0xF0, 0x10000}};
constexpr unsigned kContinuationBits = 0x80;
constexpr unsigned kPayloadMask = 0x3F;
constexpr unsigned kPayloadWidth = 6;

bool isCharacter(char32_t code)
{
    return code <= kLastCharacter && (code < kFirstSurrogate || code > kLastSurrogate);
}

/// Removes one character from the front, or one byte when they begin with none.
std::optional<wchar_t> takeUtf8(std::string_view& bytes)
{
    const unsigned lead = static_cast<unsigned char>(bytes.front());
    // The lead byte goes first and the others only on success, so a fault costs one byte and the
    // next call looks afresh at what followed. `bytes` must not be empty.
    bytes.remove_prefix(1);
    // The second condition refuses a sequence that the end of the bytes cuts short.
    for (std::size_t count = 0; count < std::size(kUtf8Forms) && count <= bytes.size(); ++count) {
        const Utf8Form& form = kUtf8Forms[count];
        if ((lead & form.leadMask) != form.leadBits)
            continue;
        // For E2 82 AC the third form matches and leaves 2; each further byte shifts in six bits,
        // giving 0x82 and then 0x20AC, the euro sign.
        char32_t code = lead & ~form.leadMask;
        for (const unsigned char byte : bytes.substr(0, count)) {
            if ((byte & ~kPayloadMask) != kContinuationBits)
                return std::nullopt;
            code = code << kPayloadWidth | (byte & kPayloadMask);
        }
        if (code < form.smallest || !isCharacter(code))
            return std::nullopt;
        bytes.remove_prefix(count);
        return static_cast<wchar_t>(code);
    }
    return std::nullopt;
}

/// One direction of iconv.
class Converter {
public:
    // `iconv_open` takes the target before the source, the reverse of the order here.
    Converter(const std::string& from, const std::string& to) : m_iconv(iconv_open(to.c_str(), from.c_str())) {}
    // A copy would close the same iconv handle twice.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter()
    {
        if (isOpen())
            iconv_close(m_iconv);
    }

    /// Opening is slow, and a drawing has thousands of texts.
    static Converter& between(const std::string& from, const std::string& to)
    {
        // An iconv handle carries conversion state and must not be used by two threads at once,
        // hence a map for each thread. Adding to a `std::map` leaves the references already given
        // out valid.
        thread_local std::map<std::pair<std::string, std::string>, Converter> converters;
        return converters.try_emplace({from, to}, from, to).first->second;
    }

    // A converter that failed to open stays in the map as well, so an unknown name is not tried
    // again.
    bool isOpen() const { return reinterpret_cast<std::intptr_t>(m_iconv) != -1; }

    /// Converts up to the first thing that cannot be converted, which stays in `input`.
    template <class String>
    void convert(std::string_view& input, String& output)
    {
        if (!isOpen() || input.empty())
            return;
        using Unit = typename String::value_type;
        const std::size_t start = output.size();
        output.resize(start + input.size());
        char* in = const_cast<char*>(input.data());
        char* out = reinterpret_cast<char*>(output.data() + start);
        std::size_t inLeft = input.size();
        std::size_t outLeft = input.size() * sizeof(Unit);
        // The result is not needed: `inLeft` and `outLeft` tell how far it came, whether it
        // stopped at a fault, at a cut character or at the end.
        iconv(m_iconv, &in, &inLeft, &out, &outLeft);
        // This call also puts the shared converter back into its initial state for the next text.
        iconv(m_iconv, nullptr, nullptr, &out, &outLeft); // some code pages hold a character back
        output.resize(output.size() - outLeft / sizeof(Unit));
        input.remove_prefix(input.size() - inLeft);
    }

private:
    iconv_t m_iconv;
};

std::wstring decode(std::string_view bytes, const std::string& encoding, std::size_t unitSize)
{
    // Going on in short stretches keeps the work linear when a long text is full of faults.
    constexpr std::size_t kStretch = 256;
    Converter& converter = Converter::between(encoding, kWideName);
    std::wstring text;
    while (!bytes.empty()) {
        // A stretch may end inside a character. With a two-byte one across the edge, 255 bytes are
        // used and the next stretch begins at its first byte.
        std::string_view stretch = bytes.substr(0, kStretch);
        const std::size_t length = stretch.size();
        converter.convert(stretch, text);
        std::size_t used = length - stretch.size();
        // Nothing was used, so the fault is at the very front, or the encoding is unknown.
        // Skipping at least one byte here is what makes the loop end; the minimum covers an odd
        // last byte of UTF-16.
        if (used == 0) {
            text += kReplacement;
            used = std::min(unitSize, bytes.size());
        }
        bytes.remove_prefix(used);
    }
    return text;
}

std::optional<std::string> encode(std::wstring_view text, const std::string& encoding)
{
    std::string_view input(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
    std::string bytes;
    Converter::between(kWideName, encoding).convert(input, bytes);
    // Anything left over means that a character could not be converted, or that the converter
    // never opened.
    return input.empty() ? std::optional(bytes) : std::nullopt;
}

std::string codePageName(int codePage)
{
    return "CP" + std::to_string(codePage);
}

} // namespace

void appendUtf8(std::string& bytes, std::wstring_view text)
{
    for (const wchar_t character : text) {
        const char32_t code = isCharacter(character) ? character : kReplacement;
        unsigned count = 0;
        // Picks the longest form whose smallest code is not above this one. U+00E9 needs one
        // continuation byte: 0xC0 | 3 gives C3, and 0x80 | 0x29 gives A9.
        while (count + 1 < std::size(kUtf8Forms) && code >= kUtf8Forms[count + 1].smallest)
            ++count;
        bytes += static_cast<char>(kUtf8Forms[count].leadBits | code >> count * kPayloadWidth);
        while (count-- > 0)
            bytes += static_cast<char>(kContinuationBits | (code >> count * kPayloadWidth & kPayloadMask));
    }
}

std::string toUtf8(std::wstring_view text)
{
    std::string bytes;
    appendUtf8(bytes, text);
    return bytes;
}

std::wstring fromUtf8(std::string_view bytes)
{
    std::wstring text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        if (const auto byte = static_cast<unsigned char>(bytes.front()); byte <= kLastAscii) {
            text += static_cast<wchar_t>(byte);
            bytes.remove_prefix(1);
        } else {
            text += takeUtf8(bytes).value_or(kReplacement);
        }
    }
    return text;
}

bool isValidUtf8(std::string_view bytes)
{
    while (!bytes.empty()) {
        if (static_cast<unsigned char>(bytes.front()) <= kLastAscii)
            bytes.remove_prefix(1);
        else if (!takeUtf8(bytes))
            return false;
    }
    return true;
}

bool isAscii(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](unsigned char byte) { return byte <= kLastAscii; });
}

std::string toUtf16(std::wstring_view text)
{
    std::wstring characters(text);
    // A single lone surrogate would otherwise make `encode` refuse the whole text.
    std::replace_if(
        characters.begin(), characters.end(), [](wchar_t code) { return !isCharacter(code); }, kReplacement);
    return encode(characters, "UTF-16LE").value_or("");
}

std::wstring fromUtf16(std::string_view bytes)
{
    return decode(bytes, "UTF-16LE", sizeof(char16_t));
}

bool isKnownCodePage(int codePage)
{
    return Converter::between(codePageName(codePage), kWideName).isOpen();
}

std::wstring fromCodePage(std::string_view bytes, int codePage)
{
    return decode(bytes, codePageName(codePage), 1);
}

std::optional<std::string> toCodePage(std::wstring_view text, int codePage)
{
    // iconv quietly swaps some characters for look-alikes, such as the yen sign for a backslash.
    std::optional<std::string> bytes = encode(text, codePageName(codePage));
    // Converting back and comparing catches such swaps; one differing character refuses the whole
    // text.
    return bytes && fromCodePage(*bytes, codePage) == text ? bytes : std::nullopt;
}

TextEncoding encodingOf(std::string_view bytes)
{
    if (bytes.starts_with(kUtf16Mark))
        return TextEncoding::Utf16WithMark;
    if (bytes.starts_with(kUtf8Mark))
        return TextEncoding::Utf8WithMark;
    std::size_t characters = 0;
    std::size_t faults = 0;
    while (!bytes.empty()) {
        if (static_cast<unsigned char>(bytes.front()) <= kLastAscii)
            bytes.remove_prefix(1);
        else if (takeUtf8(bytes))
            ++characters;
        else
            ++faults;
    }
    // ASCII counts for neither side, and a tie goes to CP932: one good sequence and one fault give
    // CP932, two and one give UTF-8. Empty or pure ASCII content has no faults and is UTF-8.
    return faults == 0 || characters > faults ? TextEncoding::Utf8 : TextEncoding::Cp932;
}

std::string_view byteOrderMarkOf(TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8WithMark)
        return kUtf8Mark;
    return encoding == TextEncoding::Utf16WithMark ? kUtf16Mark : std::string_view();
}

std::wstring decodeAs(std::string_view bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf16WithMark)
        return fromUtf16(bytes);
    return encoding == TextEncoding::Cp932 ? fromCodePage(bytes, kJapaneseCodePage) : fromUtf8(bytes);
}

std::optional<std::string> encodeAs(std::wstring_view text, TextEncoding encoding)
{
    // Only the CP932 branch can answer nothing, since the other two replace what they cannot
    // encode.
    if (encoding == TextEncoding::Utf16WithMark)
        return toUtf16(text);
    return encoding == TextEncoding::Cp932 ? toCodePage(text, kJapaneseCodePage) : toUtf8(text);
}

DecodedText decodeText(std::string_view bytes)
{
    const TextEncoding encoding = encodingOf(bytes);
    return {decodeAs(bytes.substr(byteOrderMarkOf(encoding).size()), encoding), encoding};
}

std::string encodeText(std::wstring_view text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Cp932) {
        // Half-width katakana can pair into what reads as UTF-8: "ﾃｽ" is "ý".
        std::optional<std::string> bytes = toCodePage(text, kJapaneseCodePage);
        // Pure ASCII is told as UTF-8 by `encodingOf`, so without the first test it would
        // needlessly gain a mark. The bytes of the example, C3 BD, count as one character and no
        // fault, and are turned down.
        if (bytes && (isAscii(*bytes) || encodingOf(*bytes) == TextEncoding::Cp932))
            return *bytes;
        encoding = TextEncoding::Utf8WithMark;
    }
    // CP932 is ruled out by now, so `encodeAs` has a value to dereference.
    return std::string(byteOrderMarkOf(encoding)) + *encodeAs(text, encoding);
}

} // namespace host
