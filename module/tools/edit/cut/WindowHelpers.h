// Small pieces that belong with the window commands and that other commands may take up.
#pragma once

#include <host/Geometry.h>
#include <host/ObjectId.h>
#include <host/Strings.h>

enum class EntityPick { Picked = 0, Nothing = 2, Cancelled = 3, Typed = 4 };

// One entity pick that takes typed text too. Enter and a miss are both Nothing.
EntityPick pickEntity(AcDbObjectId& id, AcGePoint3d& pickPoint, CString& typed, const ACHAR* prompt = nullptr);

// What a crossing selection of the window finds and its window selection does not, as a new host set for the
// caller to free. False when there is none.
bool selectCrossingOnly(const AcGePoint3d& corner1, const AcGePoint3d& corner2, ads_name set);

// Takes the entity out of every named group that holds it.
void removeEntityFromGroups(AcDbObjectId id);
