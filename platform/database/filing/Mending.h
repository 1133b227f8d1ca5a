// The last steps of loading: links that old or careless files leave out.
#pragma once

#include "database/FileMends.h"

#include <host/Database.h>
#include <host/Entity.h>
#include <host/SymbolRecords.h>

namespace host {

// Sets a lineweight that no program accepts to the next heavier one, and drops a transparency that means nothing.
void mendValues(AcDbEntity& entity, FileMends& mends);
void mendValues(AcDbLayerTableRecord& layer, FileMends& mends);
// Throws BadGroups for a block that contains itself, or that is nested deeper than anything could draw.
void refuseNestingFaults(const AcDbDatabase& database);
// Gives objects their owners, blocks their bounds and entities their sequence ends, and registers applications.
void mendObjects(AcDbDatabase& database);
// Files the definitions that images and underlays use, and that no dictionary holds, where other programs look. The
// entities are those that kept groups.
void fileLooseDefinitions(AcDbDatabase& database, const std::vector<AcDbObjectId>& entities);
// Renames the layers whose names hold characters that names cannot.
void mendLayerNames(AcDbDatabase& database);
// Makes members point back at their groups.
void mendGroups(AcDbDatabase& database);
void chainEntities(AcDbDatabase& database);

} // namespace host
