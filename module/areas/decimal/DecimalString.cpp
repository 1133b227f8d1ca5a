#include "areas/decimal/DecimalString.h"

#include "areas/decimal/Digits.h"

namespace {

constexpr std::size_t kQuotientDecimals = 20;

void bringToSameScale(ScaledDigits& x, ScaledDigits& y)
{
    x = x.widenedTo(y.scale);
    y = y.widenedTo(x.scale);
}

ScaledDigits signedAdd(ScaledDigits x, ScaledDigits y)
{
    bringToSameScale(x, y);
    if (isLess(x.digits, y.digits))
        std::swap(x, y);
    x.digits = x.negative == y.negative ? addDigits(x.digits, y.digits) : subtractDigits(x.digits, y.digits);
    return x;
}

ScaledDigits signedSubtract(const ScaledDigits& x, ScaledDigits y)
{
    y.negative = !y.negative;
    return signedAdd(x, y);
}

ScaledDigits longDivide(const Digits& dividend, const Digits& divisor)
{
    ScaledDigits quotient;
    Digits remainder = "0";
    for (const char digit : dividend)
        quotient.digits += divisionStep(remainder, digit, divisor);
    for (; remainder != "0" && quotient.scale < kQuotientDecimals; ++quotient.scale)
        quotient.digits += divisionStep(remainder, '0', divisor);
    quotient.digits = withoutLeadingZeros(quotient.digits);
    return quotient;
}

ScaledDigits signedDivide(ScaledDigits x, ScaledDigits y)
{
    if (y.isZero())
        return {};
    bringToSameScale(x, y);
    ScaledDigits quotient = longDivide(x.digits, y.digits);
    quotient.negative = x.negative != y.negative;
    return quotient;
}

} // namespace

DecimalString decimalAdd(const DecimalString& a, const DecimalString& b)
{
    return insertDecimalPoint(signedAdd(splitDecimal(a), splitDecimal(b)));
}

DecimalString decimalSubtract(const DecimalString& a, const DecimalString& b)
{
    return insertDecimalPoint(signedSubtract(splitDecimal(a), splitDecimal(b)));
}

DecimalString decimalMultiply(const DecimalString& a, const DecimalString& b)
{
    const ScaledDigits x = splitDecimal(a);
    const ScaledDigits y = splitDecimal(b);
    return insertDecimalPoint(
        stripFractionZeros({x.negative != y.negative, multiplyDigits(x.digits, y.digits), x.scale + y.scale}));
}

DecimalString decimalDivide(const DecimalString& dividend, const DecimalString& divisor)
{
    return insertDecimalPoint(signedDivide(splitDecimal(dividend), splitDecimal(divisor)));
}

DecimalString decimalNegate(const DecimalString& value)
{
    const int sign = value.Find(L'-');
    return sign >= 0 ? value.Mid(sign + 1) : L"-" + value;
}
