/*
 * Cuts the input into lines through a sliding window and pairs them into a group code and a value,
 * which the typed readers convert on request. value_ and rest_ are views into the window, so any
 * takeLine() that has to read more invalidates earlier views.
 */
#include "dxf/Scanner.h"

#include "system/Encoding.h"

#include <host/Format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace host::dxf {
namespace {

constexpr std::size_t kStretch = std::size_t{64} * 1024;
// Tested only when an unfinished line needs more bytes. As the window is then at most doubled, it
// never exceeds 32 MB.
constexpr std::size_t kLongestLine = std::size_t{16} * 1024 * 1024;
constexpr int kComment = 999;
constexpr int kHexadecimal = 16;
/// Some writers of the DOS age end a file with this character.
constexpr char kEndOfText = '\x1A';

bool isBlank(char character)
{
    return character == ' ' || character == '\t' || character == kEndOfText;
}

std::string_view withoutBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Succeeds only if the whole text is one number in range, so "12a" and an empty text fail. The
// plus sign is removed because from_chars does not accept one.
template <class Number, class... Base>
bool parse(std::string_view text, Number& number, Base... base)
{
    if (text.starts_with('+'))
        text.remove_prefix(1);
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number, base...);
    return error == std::errc() && end == last;
}

/// A mangled line as far as a message can show it: short, and without control characters.
std::wstring excerpt(std::string_view text)
{
    constexpr std::size_t kLongest = 40;
    std::wstring shown = fromUtf8(text.substr(0, kLongest));
    std::replace_if(
        shown.begin(), shown.end(), [](wchar_t character) { return character < L' '; }, L'?');
    return shown;
}

} // namespace

Scanner::Scanner(const Input& input) : input_(input)
{
    readMore();
    // The mark has to go before the first line is parsed, or the first group code would not be a
    // number.
    hasByteOrderMark_ = rest_.starts_with(kUtf8Mark);
    if (hasByteOrderMark_)
        rest_.remove_prefix(kUtf8Mark.size());
}

void Scanner::advance()
{
    do {
        // The digits must be used up, even for the message, before the value's line is taken,
        // since that can move the window. A code fits 16 bits: 32767 passes and 32768 is a fault.
        const std::string_view digits = withoutBlanks(takeLine());
        std::int16_t code = 0;
        if (!parse(digits, code) || code < 0)
            fail(format(L"グループコードのあるべき所に \"%s\" があります", excerpt(digits)));
        code_ = code;
        value_ = takeLine();
    } while (code_ == kComment);
}

std::string_view Scanner::takeLine()
{
    std::size_t end = rest_.find('\n');
    // At the end of the input the remaining bytes count as a line, so the last one needs no line
    // break. An empty line in the middle is valid, as its break is still in rest_.
    while (end == rest_.npos)
        end = readMore() ? rest_.find('\n') : rest_.size();
    if (rest_.empty())
        fail(L"ファイルが途中で切れています");
    std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(std::min(end + 1, rest_.size()));
    ++line_;
    while (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

bool Scanner::readMore()
{
    const std::size_t kept = rest_.size();
    if (kept > kLongestLine)
        throw Fault{line_ + 1, L"行が長すぎます"};
    // The unread tail moves to the front before the resize, which may shrink or reallocate the
    // window. With 10 bytes left, the window is 65536 long and 65526 more are asked for.
    std::char_traits<char>::move(window_.data(), rest_.data(), kept);
    window_.resize(std::max(kStretch, 2 * kept));
    const std::size_t count = input_(offset_, std::span(window_).subspan(kept));
    offset_ += count;
    rest_ = {window_.data(), kept + count};
    return count != 0;
}

std::string_view Scanner::word() const
{
    return withoutBlanks(value_);
}

double Scanner::real() const
{
    double number = 0;
    // from_chars also reads "inf" and "nan", which the second test refuses.
    if (!parse(word(), number) || !std::isfinite(number))
        failValue(L"有限の数値");
    return number;
}

std::int64_t Scanner::integer() const
{
    if (std::int64_t number = 0; parse(word(), number))
        return number;
    // Some programs write every number with a decimal point.
    double number = 0;
    // "70.0" gives 70, and a fraction is cut off. The negated comparison also refuses NaN. Beyond
    // 2147483647 only a plain integer is accepted: "3000000000" passes, but "3000000000.0" does
    // not.
    if (!parse(word(), number) || !(std::abs(number) <= std::numeric_limits<std::int32_t>::max()))
        failValue(L"整数");
    return static_cast<std::int64_t>(number);
}

std::int64_t Scanner::smallInteger() const
{
    const std::int64_t number = integer();
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::uint32_t>::max())
        failValue(L"整数 (32 ビット以内) ");
    return number;
}

std::optional<std::uint64_t> Scanner::handle() const
{
    std::uint64_t number = 0;
    // An empty value gives handle 0, not nothing.
    if (const std::string_view digits = word(); !digits.empty() && !parse(digits, number, kHexadecimal))
        return std::nullopt;
    return number;
}

std::vector<std::uint8_t> Scanner::binary() const
{
    const std::string_view digits = word();
    // An odd last digit becomes a byte of its own: "ABC" gives AB and 0C.
    std::vector<std::uint8_t> bytes((digits.size() + 1) / 2);
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        if (!parse(digits.substr(2 * index, 2), bytes[index], kHexadecimal))
            failValue(L"16 進の数字");
    }
    return bytes;
}

void Scanner::failValue(const wchar_t* expected) const
{
    fail(format(L"グループコード %d には%sが必要ですが、\"%s\" があります", code_, expected, excerpt(word())));
}

} // namespace host::dxf
