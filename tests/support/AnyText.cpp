/*
 * Converts UTF-8, host strings and numbers to one wide text, and that text back to UTF-8.
 */
#include "support/AnyText.h"

#include "system/Encoding.h"

#include <host/Strings.h>

#include <array>
#include <charconv>

namespace support {

AnyText::AnyText(const std::string& utf8) : wide(host::fromUtf8(utf8)) {}

AnyText::AnyText(const CString& text) : wide(text.str()) {}

AnyText::AnyText(double number)
{
    std::array<char, 512> digits{}; // the longest double, written without an exponent, fits
    char* const end = std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed).ptr;
    // Each char widens to one wchar_t by itself, which works because to_chars writes ASCII only.
    wide.assign(digits.begin(), end);
}

std::string AnyText::utf8() const
{
    return host::toUtf8(wide);
}

} // namespace support
