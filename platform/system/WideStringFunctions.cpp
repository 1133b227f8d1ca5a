/*
 * Provides wide number conversions and a caseless comparison under their Windows names. The
 * `_tcsto` functions run the standard conversion through one helper, which skips additional kinds
 * of white space and holds a CLocale during the call. The `_wto` functions build on them and do
 * not tell where reading stopped.
 */
#include <host/Strings.h>

#include "system/CLocale.h"
#include "system/Text.h"

#include <algorithm>
#include <cerrno>
#include <cwchar>
#include <limits>

namespace {

/// Runs a conversion after white space that the C locale does not know, such as U+3000.
template <class Conversion>
auto convert(const wchar_t* text, wchar_t** end, Conversion conversion)
{
    if (!text)
        text = L"";
    const wchar_t* start = text + std::wcsspn(text, host::kWhiteSpace);
    wchar_t* stop = nullptr;
    const host::CLocale locale;
    const auto number = conversion(start, &stop);
    // When no number was found, the end is the very start of the text, before the skipped white
    // space, so a caller can compare the two to detect it.
    if (end)
        *end = stop == start ? const_cast<wchar_t*>(text) : stop;
    return number;
}

} // namespace

double _tcstod(const wchar_t* text, wchar_t** end)
{
    return convert(text, end, [](const wchar_t* start, wchar_t** stop) { return std::wcstod(start, stop); });
}

LONG _tcstol(const wchar_t* text, wchar_t** end, int base)
{
    const long number =
        convert(text, end, [base](const wchar_t* start, wchar_t** stop) { return std::wcstol(start, stop, base); });
    // Where long is wider than the 32-bit LONG, a value beyond its range stops at the nearest
    // limit: 3000000000 becomes 2147483647, with ERANGE as for an overflow of long.
    const long saturated = std::clamp<long>(number, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max());
    if (saturated != number)
        errno = ERANGE;
    return static_cast<LONG>(saturated);
}

int _wtoi(const wchar_t* text)
{
    return _wtol(text);
}

LONG _wtol(const wchar_t* text)
{
    return _tcstol(text, nullptr, 10);
}

double _wtof(const wchar_t* text)
{
    return _tcstod(text, nullptr);
}

int _wcsicmp(const wchar_t* a, const wchar_t* b)
{
    return host::compareNoCase(a, b);
}
