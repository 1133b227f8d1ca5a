// Where the lines and arcs of a grid cross one another.
#pragma once

#include <host/Geometry.h>
#include <host/ObjectId.h>

// Each crossing once, ends that touch included, in the order of the first curve that has it. Points equal in X and Y
// within 1e-6 are one. Ids that are no curves are passed over.
AcGePoint3dArray gridCrossings(const AcDbObjectIdArray& ids);
