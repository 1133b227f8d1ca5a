// Keeps the run-time library's number conversions in the C locale, whatever the program has chosen.
#pragma once

#include <clocale>

namespace host {

/// Puts this thread into the C locale for a scope.
class CLocale {
public:
    CLocale() : m_previous(uselocale(locale())) {}
    CLocale(const CLocale&) = delete;
    CLocale& operator=(const CLocale&) = delete;
    ~CLocale() { uselocale(m_previous); }

private:
    static locale_t locale()
    {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
        return c;
    }

    locale_t m_previous;
};

} // namespace host
