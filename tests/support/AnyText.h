// Lets a test pass a text of any kind. What the fixtures give back is UTF-8, which failures print readably.
#pragma once

#include <string>

class CString;

namespace support {

struct AnyText {
    AnyText() = default;
    AnyText(const char* utf8) : AnyText(std::string(utf8)) {}
    AnyText(const std::string& utf8);
    AnyText(const wchar_t* text) : wide(text) {}
    AnyText(std::wstring text) : wide(std::move(text)) {}
    AnyText(const CString& text);
    /// With the fewest digits that read back exactly.
    AnyText(double number);
    AnyText(int number) : wide(std::to_wstring(number)) {}

    std::string utf8() const;
    const wchar_t* c_str() const { return wide.c_str(); }

    std::wstring wide;
};

} // namespace support
