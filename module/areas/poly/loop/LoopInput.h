// The questions of the loop builder. Each accepts any typed text, which means that the user is done.
#pragma once

#include "wrap/geometry/PlaneGeometry.h"

#include <host/ObjectId.h>
#include <host/Strings.h>

enum class LoopInput { Received = 0, Error = 1, Cancelled = 2, Nothing = 3, Text = 4 };

// The second with a rubber band from the first.
LoopInput getTwoPoints(const CString& firstPrompt, const CString& secondPrompt, PlanePoint& first, PlanePoint& second);
LoopInput getLoopPoint(const CString& prompt, PlanePoint& point);
// Asks again, after an alert, when the pick hits nothing.
LoopInput pickLineOrArc(const CString& prompt, AcDbObjectId& id, PlanePoint& pickPoint);
// Enter takes the offered distance.
LoopInput getOffsetDistance(const CString& prompt, double offered, double& distance);
