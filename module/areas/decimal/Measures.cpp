#include "areas/decimal/Measures.h"

#include "areas/decimal/Rounding.h"
#include "wrap/CVykUtil.h"
#include "wrap/geometry/Comparisons.h"

#include <cmath>

namespace {

constexpr int kRoundMeasureDecimals = 3;
constexpr int kRoundAreaDecimals = 0;

// An area is off by about its outline's length times the noise of the coordinates; this allows for 100 km.
constexpr double kAreaNoisePerSide = 2e-7;

DecimalString withoutNoise(double value, int roundDecimals, double noise, int decimals)
{
    DecimalString roundFigure = host::format(L"%.*f", roundDecimals, value);
    if (isEqualTol(_wtof(roundFigure), value, noise) && roundDecimals <= decimals)
        return roundFigure;
    return roundAndFormat(value, RoundMode::HalfUp, -decimals);
}

int drawingPrecision()
{
    int decimals = 4;
    CVykUtil::getSysVarInt(L"LUPREC", decimals);
    return decimals;
}

} // namespace

DecimalString decimalOfMeasure(double value, int decimals)
{
    return withoutNoise(value, kRoundMeasureDecimals, kGeoTolerance, decimals);
}

DecimalString formatMeasuredArea(double area, AreaUnit unit, bool roundFlag, int precision)
{
    const double noise = kAreaNoisePerSide * std::sqrt(std::abs(area));
    const DecimalString measured = withoutNoise(area, kRoundAreaDecimals, noise, drawingPrecision());
    return roundDecimalString(convertArea(measured, unit), roundModeOf(roundFlag), -precision);
}

DecimalString formatMeasuredPerimeter(double length, LengthUnit unit, bool roundFlag, int precision)
{
    const DecimalString measured = decimalOfMeasure(length, drawingPrecision());
    return roundDecimalString(convertLength(measured, unit), roundModeOf(roundFlag), -precision);
}
