#include "dxf/GroupWriter.h"

#include "database/GroupCodes.h"
#include "dxf/Scanner.h"
#include "dxf/TextCoding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>

namespace host::dxf {
namespace {

constexpr std::size_t kStretch = std::size_t{256} * 1024;
constexpr std::size_t kCodeWidth = 3;
constexpr int kLargestCode = 1071;
constexpr char kHexDigits[] = "0123456789ABCDEF";

/// Between these a real is written without an exponent.
constexpr double kSmallestPlain = 1e-5;
constexpr double kLargestPlain = 1e15;

/// Enough for any number's text: "-1.2345678901234567e-308" is the longest.
constexpr std::size_t kNumberRoom = 32;

/// The line of a group code: right-aligned to three places, as most writers do.
struct CodeLine {
    char text[12]; // room for any int's
    std::size_t size;
};

constexpr CodeLine codeLineOf(int code)
{
    CodeLine line{};
    char digits[12]{};
    std::size_t count = 0;
    const std::int64_t wide = code;
    for (std::int64_t rest = wide < 0 ? -wide : wide; count == 0 || rest > 0; rest /= 10)
        digits[count++] = static_cast<char>('0' + rest % 10);
    if (code < 0)
        digits[count++] = '-';
    while (line.size + count < kCodeWidth)
        line.text[line.size++] = ' ';
    while (count > 0)
        line.text[line.size++] = digits[--count];
    line.text[line.size++] = '\n';
    return line;
}

// Every record repeats the same few codes, so their lines are made once.
constexpr auto kCodeLines = [] {
    std::array<CodeLine, kLargestCode + 1> lines{};
    for (int code = 0; code <= kLargestCode; ++code)
        lines[static_cast<std::size_t>(code)] = codeLineOf(code);
    return lines;
}();

char* writeCodeLine(char* first, int code)
{
    if (code < 0 || code > kLargestCode) {
        const CodeLine line = codeLineOf(code);
        return std::copy_n(line.text, line.size, first);
    }
    // All of the text, which is quicker than as much as the line takes.
    const CodeLine& line = kCodeLines[static_cast<std::size_t>(code)];
    std::copy(std::begin(line.text), std::end(line.text), first);
    return first + line.size;
}

char* writeReal(char* first, char* last, double value)
{
    const double size = std::abs(value);
    if (size >= kLargestPlain || (size < kSmallestPlain && size != 0))
        return std::to_chars(first, last, value, std::chars_format::scientific).ptr;
    if (const auto whole = static_cast<std::int64_t>(value); static_cast<double>(whole) == value) {
        char* end = std::to_chars(first, last, whole).ptr;
        *end++ = '.';
        *end++ = '0';
        return end;
    }
    return std::to_chars(first, last, value, std::chars_format::fixed).ptr;
}

/// Upper-case, as handles are written.
char* writeHex(char* first, std::uint64_t value)
{
    const int digits = value == 0 ? 1 : (std::bit_width(value) + 3) / 4;
    for (int place = digits; place-- > 0; value >>= 4)
        first[place] = kHexDigits[value & 0xF];
    return first + digits;
}

} // namespace

void GroupWriter::integer(int code, std::int64_t value)
{
    numberGroup(code, [value](char* first, char* last) { return std::to_chars(first, last, value).ptr; });
}

void GroupWriter::real(int code, double value)
{
    if (!std::isfinite(value))
        GroupFiler::fail(L"有限でない数値があります");
    numberGroup(code, [value](char* first, char* last) { return writeReal(first, last, value); });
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
    numberGroup(code, [value](char* first, char*) { return writeHex(first, value.value()); });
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
    char line[sizeof CodeLine::text];
    buffer_.append(line, static_cast<std::size_t>(writeCodeLine(line, code) - line));
}

// Most groups hold numbers. Their lines are made in place and appended at once: three appends a group cost more than
// writing any number but a real.
template <class WriteValue>
void GroupWriter::numberGroup(int code, WriteValue writeValue)
{
    char lines[sizeof CodeLine::text + kNumberRoom + 1];
    char* const value = writeCodeLine(lines, code);
    char* const end = writeValue(value, value + kNumberRoom);
    *end = '\n';
    buffer_.append(lines, static_cast<std::size_t>(end + 1 - lines));
    if (buffer_.size() >= kStretch)
        flush();
}

void GroupWriter::endGroup()
{
    buffer_ += '\n';
    if (buffer_.size() >= kStretch)
        flush();
}

} // namespace host::dxf
