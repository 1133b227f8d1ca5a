// Formatting of wide text with the Windows meaning of a format, and independent of the process's locale.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace host {

/// One argument of a format, with its type: a conversion that does not fit it cannot read stray memory.
class FormatArgument {
public:
    using Value = std::variant<long long, double, std::wstring_view>;

    template <class Integer>
    requires std::is_integral_v<Integer> || std::is_enum_v<Integer> FormatArgument(Integer number)
        : m_value(static_cast<long long>(number))
    {}
    FormatArgument(double number) : m_value(number) {}
    FormatArgument(const wchar_t* text) : m_value(std::wstring_view(text ? text : L"(null)")) {}
    FormatArgument(std::wstring_view text) : m_value(text) {}

    const Value& value() const { return m_value; }

private:
    Value m_value;
};

/// printf's conversions, flags, widths and precisions; %s and %c are wide, and a decimal point is always '.'.
/// A conversion with no argument left, or an unknown one, is copied as it stands.
std::wstring formatList(std::wstring_view format, std::initializer_list<FormatArgument> arguments);

/// What an argument is passed as: string classes as a view of their text, all else as it is.
template <class T>
FormatArgument formatArgument(const T& value)
{
    if constexpr (requires { value.view(); })
        return value.view();
    else if constexpr (std::is_same_v<T, std::wstring>)
        return std::wstring_view(value);
    else
        return value;
}

/// Takes numbers, enumerations, wide strings, std::wstring and CString.
template <class... Arguments>
std::wstring format(std::wstring_view format, const Arguments&... arguments)
{
    return formatList(format, {formatArgument(arguments)...});
}

} // namespace host
