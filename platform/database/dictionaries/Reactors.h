// The links from an object back to the groups and dictionaries that hold it.
#pragma once

#include <host/ObjectId.h>

namespace host {

// Neither does anything when there is nothing to do.
void addReactor(AcDbObjectId object, AcDbObjectId reactor);
void removeReactor(AcDbObjectId object, AcDbObjectId reactor);

// Whether a file gets the object: it is live, and no empty group, which other programs take for damage.
bool isSaved(AcDbObjectId id);

} // namespace host
