// Making one thing out of several entities: a polyline, or the new contents of a block.
#pragma once

#include "wrap/VykResultCode.h"

#include <host/Geometry.h>
#include <host/ObjectId.h>

// Joins to the polyline `firstId` those of the others that connect, with the host's own command.
void joinWithPedit(AcDbObjectId firstId, const AcDbObjectIdArray& otherIds);

// Replaces the contents of an existing block by copies of the entities, which stay in the drawing. A reference to the
// block itself is exploded in place and its contents are taken. Failed, with nothing changed, when there is no such
// block or it would come to contain itself through another; NullBlockName without a name.
VykResultCode redefineBlock(const ACHAR* blockName, const AcGePoint3d& base, const AcDbObjectIdArray& ids);
