// The two ways of choosing the lines that get symbols: one by one, or all the lines that a fence crosses.
#pragma once

#include "walls/grid/GridPlan.h"

// Lines in the order picked, each once, and where each was picked. False after ESC; Enter gives what there is.
bool pickGridLines(AcDbObjectIdArray& ids, AcGePoint3dArray& pickPoints);

// Numbers the lines from `start` in the order picked, each at its end nearer to the pick. False after ESC.
bool collectPickedGridSymbols(GridSymbolRecords& records, int start);

// Numbers the lines in the order in which the fence crosses them, from its first point. A line crossed near both ends
// gets a symbol at each with one number. False when there is nothing to number.
bool collectFenceGridSymbols(GridSymbolRecords& records, int start);
