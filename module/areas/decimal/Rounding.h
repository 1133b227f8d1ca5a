// Rounding of decimal texts, and their conversion between the units of length and area.
#pragma once

#include "areas/decimal/DecimalString.h"
#include "common/NumberText.h"
#include "common/Units.h"

// To exactly -exponent decimals. The modes act on the magnitude and look at the first discarded digit alone. The sign
// stays even when nothing else does, so a tiny deduction still reads as one: "-0.00". The empty text stays empty.
DecimalString roundDecimalString(const DecimalString& value, RoundMode mode, int exponent);

// These do not round.
DecimalString mm2ToM2String(const DecimalString& area);
DecimalString mmToMString(const DecimalString& length);
DecimalString mm2ToTsuboString(const DecimalString& area);
// From mm² and mm. Empty for a unit that does not exist.
DecimalString convertArea(const DecimalString& area, AreaUnit unit);
DecimalString convertLength(const DecimalString& length, LengthUnit unit);

double mmToM(double length);

// With the format codes of a multiline text, like getAreaUnitSuffix.
CString getLengthUnitSuffix(LengthUnit unit);
