// Placing copies of a few entities, one click at a time, as loose entities rather than as a block.
#pragma once

#include <host/Geometry.h>
#include <host/ObjectId.h>
#include <host/Strings.h>

#include <functional>

// Defines the temporary block `blockName` from the entities, with the origin as its base point, and erases them. Its
// image follows the cursor from `dragBase`; each point given leaves an exploded copy there, until anything else is
// answered; `placed` sees the entities of each copy, which then go onto `layer`: the entities are made where they can
// be changed and erased, and only the finished copies go onto a layer that may be locked. The block is purged at the
// end. False, with the entities erased, nothing placed and the block of that name left alone, when the name is taken.
using PlacedCopy = std::function<void(const AcDbObjectIdArray& parts)>;
bool placeExplodedCopies(const CString& blockName, const AcDbObjectIdArray& ids, const AcGePoint3d& dragBase,
                         const CString& layer, const PlacedCopy& placed = {});
