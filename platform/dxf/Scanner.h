// The lowest level of a DXF file: pairs of lines, a group code and its value.
#pragma once

#include "dxf/Dxf.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace host::dxf {

/// The code that opens a variable of the header.
inline constexpr int kVariableName = 9;
/// A point's y has the code of its x plus this, and its z twice this.
inline constexpr int kNextCoordinate = 10;

/// Every member throws Fault for what is not as it must be.
class Scanner {
public:
    explicit Scanner(const Input& input);
    Scanner(const Scanner&) = delete;
    Scanner& operator=(const Scanner&) = delete;

    bool hasByteOrderMark() const { return hasByteOrderMark_; }

    /// Moves to the next pair that is no comment. A file ends with an EOF record, so running out of bytes is a fault.
    void advance();

    int code() const { return code_; }
    /// The line of the value.
    std::size_t line() const { return line_; }

    /// Valid until the next pair.
    std::string_view text() const { return value_; }
    /// The text without the blanks round it.
    std::string_view word() const;
    /// Finite.
    double real() const;
    std::int64_t integer() const;
    /// An integer that fits 32 bits, signed or not.
    std::int64_t smallInteger() const;
    /// Nothing for a value that is no handle, such as a name that another program wrote in its place.
    std::optional<std::uint64_t> handle() const;
    std::vector<std::uint8_t> binary() const;

    [[noreturn]] void fail(std::wstring reason) const { throw Fault{line_, std::move(reason)}; }

private:
    std::string_view takeLine();
    bool readMore();
    [[noreturn]] void failValue(const wchar_t* expected) const;

    const Input& input_;
    std::uint64_t offset_ = 0;
    std::string window_;
    /// The end of the window that has not been scanned.
    std::string_view rest_;
    bool hasByteOrderMark_ = false;
    std::string_view value_;
    std::size_t line_ = 0;
    int code_ = 0;
};

} // namespace host::dxf
