// Asking the user for a part of the drawing: a fence across it, or a window round it.
#pragma once

#include "wrap/VykUiResult.h"

#include <host/Geometry.h>
#include <host/Status.h>

// Points until Enter; U takes the last one back. False, with `points` untouched, after ESC or with fewer than two.
bool getFencePoints(AcGePoint3dArray& points);

// Widens `extents` by two corners. The second is asked for again until it is given or cancelled.
VykUiResult getWindowCorners(AcDbExtents& extents, const ACHAR* firstPrompt, const ACHAR* secondPrompt);
