// Putting new curves in the place of old ones, in such a way that nothing is lost and nothing is drawn twice.
#pragma once

#include <host/Curves.h>

#include <memory>
#include <vector>

class CVykCurve;

// Curves that are in no drawing.
using CurvePtr = std::unique_ptr<AcDbCurve>;
using LooseCurves = std::vector<CurvePtr>;

// A line from each point to the next. `closed` adds one back to the first, unless the list ends there already.
LooseCurves linesThrough(AcGePoint3dArray points, bool closed);

// False on a locked layer, and for what has been erased.
bool isChangeable(AcDbObjectId id);

// Adds the curves to model space with the layer, colour, linetype, linetype scale and lineweight of the first old
// entity, erases the old ones and gives the new ids. Empty, with the drawing as it was, when any of that is impossible.
AcDbObjectIdArray redrawInPlaceOf(const AcDbObjectIdArray& oldIds, LooseCurves curves);

// Appends to `keptIds` new entities for the parts of the curve outside the boundary, and is true: the curve itself is
// then the caller's to erase. One that cannot be split, or could not be erased, is appended as it is.
bool appendPiecesOutside(const CVykCurve& curve, const AcDbCurve& boundary, bool keepOnBoundary,
                         AcDbObjectIdArray& keptIds);
