// One row of the polyline area table: a tagged area as it is measured now.
#pragma once

#include <host/Strings.h>

struct PolyAreaTableRow {
    CString category;
    CString symbol;
    CString areaText; // as printed; negative for an area that is subtracted
    CString perimeterText;
    double area = 0; // mm²
    double perimeter = 0;
};

// By category, then by symbol, both as plain text.
bool comparePolyAreaRows(const PolyAreaTableRow& a, const PolyAreaTableRow& b);
