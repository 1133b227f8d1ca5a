// Objects on locked layers. The host refuses to change them, so a command that would replace, move or join one leaves
// it, and whatever belongs with it, as it is, and tells the user why on the command line.
#pragma once

#include <host/ObjectId.h>

#include <functional>

bool isOnLockedLayer(AcDbObjectId id);

// True, after saying so, when one of them lies on a locked layer: the caller then changes none of them.
bool refuseLockedObjects(const AcDbObjectIdArray& ids);

// Takes those on locked layers out of the list, and says how many there were. With `tiedTo`, an object goes out too
// when one of the objects that belong with it lies on a locked layer.
using TiedObjects = std::function<AcDbObjectIdArray(AcDbObjectId)>;
void leaveOutLockedObjects(AcDbObjectIdArray& ids, const TiedObjects& tiedTo = {});

// True, after saying so, when the current layer is locked: what a command draws there cannot be changed again.
bool refuseLockedCurrentLayer();
