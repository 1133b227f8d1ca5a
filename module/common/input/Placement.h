// Placing entities by dragging them.
#pragma once

#include "wrap/VykUiResult.h"

#include <host/Geometry.h>
#include <host/ObjectId.h>
#include <host/Strings.h>

// Drags entities that were built at the origin and moves them to the point given. Enter is an Error; nothing moves
// unless the answer is Normal. A null prompt is the usual one for placing.
VykUiResult dragToPlacement(const AcDbObjectIdArray& ids, const ACHAR* prompt = nullptr, AcGePoint3d* pPoint = nullptr);

// The answers of getPointWithDrag besides a keyword's index.
enum DragAnswer { kDragPoint = -1, kDragCancelled = -2, kDragEnter = -3 };

// Asks for a point, after a line break, while an image of `pIds` follows the cursor from `pBase`; the entities do not
// move. With a base point, orthogonal mode holds for typed points too, and with `watchMouse` a typed number is a
// distance towards the cursor. Gives a DragAnswer, or the index of the keyword typed in any case.
int getPointWithDrag(AcGePoint3d& point, const AcGePoint3d* pBase, const ACHAR* prompt, bool allowEnter,
                     const CStringArray* pKeywords = nullptr, const AcDbObjectIdArray* pIds = nullptr,
                     bool watchMouse = false);

// getPointWithDrag with Enter (None) and typed distances allowed.
VykUiResult dragEntitiesToPoint(const ACHAR* prompt, const AcGePoint3d& base, const AcDbObjectIdArray& ids,
                                AcGePoint3d& point);
