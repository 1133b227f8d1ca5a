// Conversions between the host's wide text and the bytes of files and the console.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

inline constexpr int kJapaneseCodePage = 932;
inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

/// What is not a character becomes U+FFFD, in both directions.
std::string toUtf8(std::wstring_view text);
std::wstring fromUtf8(std::string_view bytes);
void appendUtf8(std::string& bytes, std::wstring_view text);
bool isValidUtf8(std::string_view bytes);
bool isAscii(std::string_view bytes);

/// Little-endian, without a byte-order mark.
std::string toUtf16(std::wstring_view text);
std::wstring fromUtf16(std::string_view bytes);

/// A Windows code page by its number. Bytes that are no character in it become U+FFFD.
bool isKnownCodePage(int codePage);
std::wstring fromCodePage(std::string_view bytes, int codePage);
/// Nothing when the code page lacks one of the characters.
std::optional<std::string> toCodePage(std::wstring_view text, int codePage);

enum class TextEncoding { Utf8, Utf8WithMark, Utf16WithMark, Cp932 };

struct DecodedText {
    std::wstring text;
    TextEncoding encoding = TextEncoding::Utf8;
};

/// A text file's encoding: its byte-order mark says; without one it is UTF-8 unless the bytes that are no UTF-8
/// outnumber the characters of several bytes that are, and CP932 then. A stray byte thus does not turn a file into
/// CP932.
TextEncoding encodingOf(std::string_view bytes);
std::string_view byteOrderMarkOf(TextEncoding encoding);
/// Bytes without a mark. Each byte, or UTF-16 unit, that is no character becomes U+FFFD: it costs that one character.
std::wstring decodeAs(std::string_view bytes, TextEncoding encoding);
/// Without a mark. Nothing when the encoding lacks one of the characters.
std::optional<std::string> encodeAs(std::wstring_view text, TextEncoding encoding);

/// A text file's content, in the encoding that `encodingOf` finds.
DecodedText decodeText(std::string_view bytes);
/// The reverse. A text that CP932 cannot hold, or whose CP932 bytes would be taken for UTF-8, is written as UTF-8 with
/// a mark instead of losing characters.
std::string encodeText(std::wstring_view text, TextEncoding encoding);

} // namespace host
