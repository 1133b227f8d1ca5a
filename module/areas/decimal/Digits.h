// Pencil-and-paper arithmetic on whole numbers of any length, and their way from and to a decimal text.
#pragma once

#include "areas/decimal/DecimalString.h"

#include <string>

// Most significant first, without a sign or leading zeros. Zero is "0".
using Digits = std::string;

Digits appendZeros(const Digits& x, std::size_t count);
bool isLess(const Digits& x, const Digits& y);
Digits addDigits(const Digits& x, const Digits& y);
// `x` must not be less than `y`.
Digits subtractDigits(const Digits& x, const Digits& y);
Digits multiplyDigits(const Digits& x, const Digits& y);

// Brings a digit down to the remainder, and gives the next digit of the quotient. The divisor must not be zero.
char divisionStep(Digits& remainder, char broughtDown, const Digits& divisor);
Digits withoutLeadingZeros(std::string digits);

// The number ±digits / 10^scale.
struct ScaledDigits {
    bool negative = false;
    Digits digits = "0";
    std::size_t scale = 0;

    bool isZero() const { return digits == "0"; }
    // The same number with at least so many decimals.
    ScaledDigits widenedTo(std::size_t newScale) const;
};

ScaledDigits stripFractionZeros(ScaledDigits number);
// With no more decimals than the value needs.
ScaledDigits splitDecimal(const DecimalString& text);
// With exactly `scale` decimals, and without a sign when it is zero.
DecimalString insertDecimalPoint(const ScaledDigits& number);
