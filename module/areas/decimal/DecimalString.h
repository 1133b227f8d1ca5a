// Exact arithmetic on decimal numbers held as text, so that an area table agrees with what its reader works out by
// hand from the printed figures.
//
// An operand is an optional "-", digits, and optionally a point and more digits, of any length. Blanks around it are
// ignored and the empty text is 0. A result that is zero never has a sign.
#pragma once

#include <host/Strings.h>

using DecimalString = CString;

// With as many decimals as the operand that needs more: 0.25 + 0.750 is 1.00.
DecimalString decimalAdd(const DecimalString& a, const DecimalString& b);
DecimalString decimalSubtract(const DecimalString& a, const DecimalString& b);

// Without trailing zeros: 2.5 x 0.4 is 1.
DecimalString decimalMultiply(const DecimalString& a, const DecimalString& b);

// Cut after 20 decimals. Dividing by zero gives 0.
DecimalString decimalDivide(const DecimalString& dividend, const DecimalString& divisor);

// Adds or removes the sign and leaves the digits as they are, those of a zero too.
DecimalString decimalNegate(const DecimalString& value);
