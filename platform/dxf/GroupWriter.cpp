#include "dxf/GroupWriter.h"

#include "database/GroupCodes.h"
#include "dxf/Scanner.h"
#include "dxf/TextCoding.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace host::dxf {
namespace {

constexpr std::size_t kStretch = std::size_t{256} * 1024;
constexpr std::size_t kCodeWidth = 3;
constexpr int kLargestCode = 1071;
constexpr char kHexDigits[] = "0123456789ABCDEF";

/// Between these a real is written without an exponent.
constexpr double kSmallestPlain = 1e-5;
constexpr double kLargestPlain = 1e15;

class Digits {
public:
    template <class Number, class... Format>
    explicit Digits(Number number, Format... format)
        : end_(std::to_chars(std::begin(characters_), std::end(characters_), number, format...).ptr)
    {}

    std::string_view view() const { return {characters_, end_}; }

private:
    char characters_[32];
    const char* end_;
};

/// The line of a group code: right-aligned to three places, as most writers do.
std::string codeLine(int code)
{
    const Digits digits(code);
    const std::size_t width = digits.view().size();
    return std::string(width < kCodeWidth ? kCodeWidth - width : 0, ' ').append(digits.view()) += '\n';
}

} // namespace

void GroupWriter::integer(int code, std::int64_t value)
{
    beginGroup(code);
    buffer_ += Digits(value).view();
    endGroup();
}

void GroupWriter::real(int code, double value)
{
    if (!std::isfinite(value))
        GroupFiler::fail(L"有限でない数値があります");
    beginGroup(code);
    const double size = std::abs(value);
    if (size >= kLargestPlain || (size < kSmallestPlain && size != 0))
        buffer_ += Digits(value, std::chars_format::scientific).view();
    else if (const auto whole = static_cast<std::int64_t>(value); static_cast<double>(whole) == value)
        buffer_.append(Digits(whole).view()).append(".0");
    else
        buffer_ += Digits(value, std::chars_format::fixed).view();
    endGroup();
}

void GroupWriter::point(int code, const AcGePoint2d& value)
{
    real(code, value.x);
    real(code + kNextCoordinate, value.y);
}

void GroupWriter::point(int code, const AcGePoint3d& value)
{
    point(code, AcGePoint2d(value.x, value.y));
    real(code + 2 * kNextCoordinate, value.z);
}

void GroupWriter::text(int code, std::wstring_view value)
{
    beginGroup(code);
    appendEncoded(buffer_, value);
    endGroup();
}

void GroupWriter::id(int code, AcDbObjectId value)
{
    handle(code, value.database() == &database_ ? value.handle() : AcDbHandle());
}

void GroupWriter::handle(int code, AcDbHandle value)
{
    beginGroup(code);
    const Digits digits(value.value(), 16);
    for (const char digit : digits.view())
        buffer_ += digit >= 'a' ? static_cast<char>(digit - 'a' + 'A') : digit;
    endGroup();
}

void GroupWriter::bytes(int code, const Bytes& value)
{
    beginGroup(code);
    for (const std::uint8_t byte : value)
        buffer_ += {kHexDigits[byte / 16], kHexDigits[byte % 16]};
    endGroup();
}

void GroupWriter::putAll(GroupList groups)
{
    for (const Group& group : groups)
        put(group);
}

void GroupWriter::putLines(const KeptLines& lines)
{
    flush();
    for (const std::string& piece : lines.pieces())
        output_(piece);
}

void GroupWriter::flush()
{
    output_(buffer_);
    buffer_.clear();
}

void GroupWriter::beginGroup(int code)
{
    // Every record repeats the same few codes, so their lines are made once.
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> texts(kLargestCode + 1);
        for (int code = 0; code <= kLargestCode; ++code)
            texts[static_cast<std::size_t>(code)] = codeLine(code);
        return texts;
    }();
    if (code >= 0 && code <= kLargestCode)
        buffer_ += lines[static_cast<std::size_t>(code)];
    else
        buffer_ += codeLine(code);
}

void GroupWriter::endGroup()
{
    buffer_ += '\n';
    if (buffer_.size() >= kStretch)
        flush();
}

} // namespace host::dxf
