// Finding the entities that a host command has just created: mark before it, collect after it.
#pragma once

#include <host/ObjectId.h>

// The drawing's entities in the order of creation: null at the end; the first follows a null id.
AcDbObjectId entityAfter(AcDbObjectId id);

// Marks nest up to nine deep; false beyond that. The stack outlives the command, so collect every mark that you set.
bool markLastEntity();

// Drops the newest mark and appends the entities created since, in their order. False when there are none.
bool collectEntitiesSinceMark(AcDbObjectIdArray& ids);
