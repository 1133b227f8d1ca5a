/*
 * Turns typed distances and angles into numbers, and numbers into text. acdbAngToF reads its text
 * through acdbDisToF, so both accept the same input, and neither writes its result on failure.
 */
#include <host/Variables.h>

#include "editor/SystemVariables.h"
#include "editor/Values.h"
#include "geometry/Angles.h"
#include "system/Text.h"

#include <host/Format.h>

using namespace host;

int acdbDisToF(const ACHAR* text, int, double* value)
{
    const auto number = text ? parseTypedNumber(text) : std::nullopt;
    if (!number)
        return RTERROR;
    *value = *number;
    return RTNORM;
}

int acdbAngToF(const ACHAR* text, int unit, double* radians)
{
    constexpr int kGrads = 2;
    constexpr int kRadians = 3;
    constexpr double kGradsInHalfTurn = 200;

    double angle = 0;
    if (acdbDisToF(text, kDecimalUnits, &angle) != RTNORM)
        return RTERROR;
    if (unit == kCurrentUnits)
        unit = integerVariable(L"AUNITS");
    // Any unit but grads and radians is read as degrees. 100 grads give 100 / 200 * pi, a quarter
    // turn.
    if (unit == kGrads)
        angle = angle / kGradsInHalfTurn * kPi;
    else if (unit != kRadians)
        angle = toRadians(angle);
    *radians = normalizedAngle(angle);
    return RTNORM;
}

int acdbRToS(double value, int, int precision, ACHAR* text, std::size_t size)
{
    if (!std::isfinite(value))
        return RTERROR;
    std::wstring digits = format(L"%.*f", precision < 0 ? integerVariable(L"LUPREC") : precision, value);
    // Rounding can leave a bare sign: -0.001 to two places prints as "-0.00" and becomes "0.00".
    if (digits.starts_with(L'-') && parseReal(digits) == 0)
        digits.erase(0, 1);
    // Text that does not fit with its terminator is refused here, as copyText would cut it.
    return digits.size() < size ? copyText(digits, text, size) : RTERROR;
}
