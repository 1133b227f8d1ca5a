// The grid of a table and its group codes.
#pragma once

#include "database/GroupCodes.h"
#include "database/table/TableGrid.h"

namespace host {

struct TableContent {
    TableGrid grid;
    /// A file says more of its cells than the grid holds. It is written back as it came until the table is changed.
    Groups asRead;

    /// Takes all that is left of the subclass.
    void read(GroupFiler& filer);
    /// Cells without a text style are written with the one given.
    void write(GroupFiler& filer, AcDbObjectId& defaultTextStyle);
};

} // namespace host
