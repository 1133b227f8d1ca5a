// One row of the floor-area table, before it is written.
#pragma once

#include "areas/floor/AreaShapeRecord.h"

#include <host/Strings.h>

struct AreaTableRow {
    CString symbol;
    double areaValue = 0; // worked out on doubles; negative for a subtracted figure
    int symbolNumber = 0; // the whole number that the symbol begins with
    AreaShapeRecord shape;
    CString formula;          // with the printed lengths
    CString floatingAreaText; // `areaValue` rounded: it only sizes the column
    CString areaText;         // worked out exactly on the printed lengths, and rounded
};

inline bool compareAreaTableRows(const AreaTableRow& a, const AreaTableRow& b)
{
    return a.symbolNumber < b.symbolNumber;
}
