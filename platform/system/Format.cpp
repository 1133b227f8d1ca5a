/*
 * Expands a printf-style format and a list of typed arguments into wide text. Formatter walks the
 * format once, reads each conversion into a Conversion and lets print choose by its letter:
 * numbers go through snprintf, characters and text are padded here. The rest of the format and the
 * next argument are cursors shared by its methods, so a `*` width, a `*` precision and the value
 * must be read in that order. A conversion that cannot be carried out appears in the result as it
 * was written.
 */
#include <host/Format.h>

#include "system/CLocale.h"
#include "system/Encoding.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <optional>

namespace host {
namespace {

/// Bounds a width or precision, which may come from a settings file.
constexpr long long kLargestField = 4096;
// Negative, because snprintf takes a negative `*` precision as none given; it can therefore be
// passed on as it is.
constexpr int kNoPrecision = -1;

struct Conversion {
    std::string flags;
    int width = 0;
    int precision = kNoPrecision;
    bool isLong = false;
    wchar_t kind = 0;
};

// Cuts a real toward zero, so 2.9 gives 2. NaN, infinities and reals too large for the type fail
// the comparison and give 0, since casting them would be undefined. Text gives 0 too.
long long integerOf(const FormatArgument::Value& value)
{
    if (const double* real = std::get_if<double>(&value))
        return std::abs(*real) < static_cast<double>(LLONG_MAX) ? static_cast<long long>(*real) : 0;
    const long long* integer = std::get_if<long long>(&value);
    return integer ? *integer : 0;
}

double realOf(const FormatArgument::Value& value)
{
    const double* real = std::get_if<double>(&value);
    return real ? *real : static_cast<double>(integerOf(value));
}

template <class Number>
std::wstring printNumber(const Conversion& conversion, const char* size, Number number)
{
    // Width and precision are always passed as arguments: flags "-" and kind x with size "ll" make
    // "%-*.*llx".
    const std::string format = '%' + conversion.flags + "*.*" + size + static_cast<char>(conversion.kind);
    const CLocale locale;
    const auto print = [&](char* buffer, std::size_t room) {
        return std::snprintf(buffer, room, format.c_str(), conversion.width, conversion.precision, number);
    };
    // The first call only counts the characters, the second writes them. The extra one in its room
    // is for the null character, which falls on the string's own terminator.
    std::string digits(static_cast<std::size_t>(print(nullptr, 0)), '\0');
    print(digits.data(), digits.size() + 1);
    return fromUtf8(digits);
}

std::wstring printUnsigned(const Conversion& conversion, long long number)
{
    // Arguments arrive as 64 bits. Without a 64-bit size, -1 is masked to 4294967295 and %x prints
    // ffffffff; with one it prints sixteen f's.
    const bool isNegativeInt = number < 0 && !conversion.isLong;
    return printNumber(conversion, "ll", isNegativeInt ? number & UINT_MAX : number);
}

std::wstring padded(const Conversion& conversion, std::wstring_view text)
{
    const std::size_t width = static_cast<std::size_t>(std::abs(conversion.width));
    // Taking the smaller of the two keeps the unsigned difference from wrapping when the text is
    // wider than the field.
    const std::wstring padding(width - std::min(width, text.size()), L' ');
    const bool alignLeft = conversion.width < 0 || conversion.flags.find('-') != std::string::npos;
    return alignLeft ? std::wstring(text) + padding : padding + std::wstring(text);
}

std::optional<std::wstring> print(const Conversion& conversion, const FormatArgument::Value& value)
{
    const auto isOneOf = [&](std::wstring_view kinds) { return kinds.find(conversion.kind) != kinds.npos; };
    if (isOneOf(L"di"))
        return printNumber(conversion, "ll", integerOf(value));
    if (isOneOf(L"ouxX"))
        return printUnsigned(conversion, integerOf(value));
    if (isOneOf(L"eEfFgG"))
        return printNumber(conversion, "", realOf(value));
    if (isOneOf(L"c"))
        return padded(conversion, std::wstring(1, static_cast<wchar_t>(integerOf(value))));
    // A %s whose argument is not text falls through to nullopt. A precision cuts the text: "%.2s"
    // turns "abc" into "ab".
    if (const auto* text = std::get_if<std::wstring_view>(&value); text && isOneOf(L"s"))
        return padded(conversion, conversion.precision < 0 ? *text : text->substr(0, conversion.precision));
    return std::nullopt;
}

class Formatter {
public:
    Formatter(std::wstring_view format, std::initializer_list<FormatArgument> arguments)
        : m_rest(format), m_argument(arguments.begin()), m_lastArgument(arguments.end())
    {}

    std::wstring run()
    {
        std::wstring result;
        while (!m_rest.empty()) {
            // Must come before the test for a single percent sign, or convert would use up an
            // argument for it.
            if (skip(L"%%"))
                result += L'%';
            else if (m_rest.front() == L'%')
                result += convert();
            else
                result += take();
        }
        return result;
    }

private:
    std::wstring convert()
    {
        const std::wstring_view start = m_rest;
        const Conversion conversion = readConversion();
        // Checked after readConversion, which may have taken the last arguments for `*`. The value
        // is used up even if print cannot show it.
        if (m_argument != m_lastArgument) {
            if (std::optional<std::wstring> text = print(conversion, (m_argument++)->value()))
                return *text;
        }
        // What readConversion consumed is the difference of the two lengths, so "%5q" comes out as
        // "%5q".
        return std::wstring(start.substr(0, start.size() - m_rest.size()));
    }

    Conversion readConversion()
    {
        Conversion conversion;
        skip(L"%");
        while (nextIsOneOf(L"-+ #0"))
            conversion.flags += static_cast<char>(take());
        conversion.width = readField();
        // A point without digits gives precision 0, not kNoPrecision.
        if (skip(L"."))
            conversion.precision = readField();
        // "ll" has to be tried before the loop below, which would swallow it letter by letter. A
        // single l does not make the value long.
        conversion.isLong = skip(L"I64") || skip(L"ll") || skip(L"z");
        while (nextIsOneOf(L"hlL"))
            take();
        conversion.kind = m_rest.empty() ? L'\0' : take();
        return conversion;
    }

    int readField()
    {
        long long number = 0;
        // The lower bound keeps the sign, which has a meaning: a width of -8 aligns left, and a
        // negative precision counts as none.
        if (skip(L"*") && m_argument != m_lastArgument)
            number = std::clamp(integerOf((m_argument++)->value()), -kLargestField, kLargestField);
        else
            while (nextIsOneOf(L"0123456789"))
                number = std::min(number * 10 + (take() - L'0'), kLargestField);
        return static_cast<int>(number);
    }

    bool nextIsOneOf(std::wstring_view set) const { return !m_rest.empty() && set.find(m_rest.front()) != set.npos; }

    bool skip(std::wstring_view text)
    {
        const bool found = m_rest.starts_with(text);
        if (found)
            m_rest.remove_prefix(text.size());
        return found;
    }

    // The rest must not be empty; callers test that first.
    wchar_t take()
    {
        const wchar_t character = m_rest.front();
        m_rest.remove_prefix(1);
        return character;
    }

    std::wstring_view m_rest;
    // Points into the caller's list, as m_rest does into its format. Nothing is copied, so a
    // Formatter must not outlive the call that supplied them.
    const FormatArgument* m_argument;
    const FormatArgument* m_lastArgument;
};

} // namespace

std::wstring formatList(std::wstring_view format, std::initializer_list<FormatArgument> arguments)
{
    return Formatter(format, arguments).run();
}

} // namespace host
