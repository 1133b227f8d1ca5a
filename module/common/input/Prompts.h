// Small questions that several commands ask on the command line.
#pragma once

#include "wrap/VykUiResult.h"

#include <host/Geometry.h>
#include <host/Status.h>
#include <host/Strings.h>

// True when a point is given: Enter, ESC and a keyword all say no. `askPointFrom` draws a rubber band from `base`.
bool askPoint(const ACHAR* prompt, AcGePoint3d& point);
bool askPointFrom(const AcGePoint3d& base, const ACHAR* prompt, AcGePoint3d& point);

// One of the space-separated keywords; Enter is allowed and gives None. `keyword` is emptied first.
VykUiResult getKeyword(const ACHAR* prompt, const ACHAR* keywords, CString& keyword);

// A null prompt asks for an offset distance. Enter takes the default, which may be `value` itself; without a default
// it gives None.
VykUiResult getDistanceWithDefault(const ACHAR* prompt, double& value, const double* pDefault = nullptr);

// The current layer, one from a list, or an empty name when each object is to keep its own.
VykUiResult getTargetLayer(CString& layer);
