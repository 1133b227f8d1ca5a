// The last steps of loading: links that old or careless files leave out.
#pragma once

#include <host/Database.h>

namespace host {

// Throws BadGroups for a block that contains itself, or that is nested deeper than anything could draw.
void refuseNestingFaults(const AcDbDatabase& database);
// Gives objects their owners, blocks their bounds and entities their sequence ends, and registers applications.
void mendObjects(AcDbDatabase& database);
// Makes members point back at their groups.
void mendGroups(AcDbDatabase& database);
void chainEntities(AcDbDatabase& database);

} // namespace host
