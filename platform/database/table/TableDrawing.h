// Draws a table in its own coordinates: its grid as lines, and a multiline text for each cell that shows one.
#pragma once

#include "database/blocks/Parts.h"
#include "database/table/TableGrid.h"

namespace host {

/// Lines run as far as they can, so a plain grid has one for each row and column, and two more.
void drawTable(const TableGrid& grid, AcDbObjectId defaultTextStyle, PartMaker& maker);

} // namespace host
