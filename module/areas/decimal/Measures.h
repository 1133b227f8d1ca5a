// From a value measured in the drawing to the decimal text that the exact arithmetic starts from.
//
// A wall of 2730 in a turned plan far from the origin measures 2729.99999998, which must not be cut to 2.72 m. So a
// measure that is a round figure but for the noise of its coordinates is taken as that figure.
#pragma once

#include "areas/decimal/DecimalString.h"
#include "common/Units.h"

// A length in mm or an angle in degrees; otherwise half up at the given decimal.
DecimalString decimalOfMeasure(double value, int decimals = 9);

// An area in mm² and an outline's length in mm: first to the decimals that the drawing shows (LUPREC), then into the
// unit, and then rounded as asked. Empty for a unit that does not exist.
DecimalString formatMeasuredArea(double area, AreaUnit unit, bool roundFlag, int precision);
DecimalString formatMeasuredPerimeter(double length, LengthUnit unit, bool roundFlag, int precision);
