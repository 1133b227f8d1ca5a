// The units in which areas and lengths are shown. The drawing itself is in millimetres.
#pragma once

#include <host/Strings.h>

enum class AreaUnit { SquareMillimetres = 0, SquareMetres = 1, Tsubo = 2 };
enum class LengthUnit { Millimetres = 0, Metres = 1 };

double mm2ToM2(double area);
double mm2ToTsubo(double area);

// Square metres to a tsubo, from the settings file; 3.3 unless that holds a positive number.
double tsuboFactor();

// With the format codes of a multiline text, for the raised 2.
CString getAreaUnitSuffix(AreaUnit unit);
