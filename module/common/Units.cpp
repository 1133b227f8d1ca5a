#include "common/Units.h"

#include "settings/DialogSettings.h"

#include <cmath>

double mm2ToM2(double area)
{
    return area / 1'000'000;
}

double mm2ToTsubo(double area)
{
    return mm2ToM2(area) / tsuboFactor();
}

double tsuboFactor()
{
    constexpr double kUsualFactor = 3.3;
    double factor = 0;
    const bool read = DialogSettings::readDouble(DialogSettingsSection::TsuboFactor, L"mm2TsuboFactor", factor);
    return read && std::isfinite(factor) && factor > 0 ? factor : kUsualFactor;
}

CString getAreaUnitSuffix(AreaUnit unit)
{
    switch (unit) {
    case AreaUnit::SquareMillimetres:
        return L"\\A1;mm{\\H0.7x;\\S2^;}";
    case AreaUnit::SquareMetres:
        return L"\\A1;m{\\H0.7x;\\S2^;}";
    case AreaUnit::Tsubo:
        return L"坪";
    }
    return {};
}
