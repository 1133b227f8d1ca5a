// Cutting a curve at a closed outline and keeping the pieces on one side of it.
#pragma once

#include <host/ObjectId.h>

#include <functional>

class AcCmColor;
class AcDbCurve;
class AcGePoint3d;
class CVykCurve;

// `keptIds` receives the kept pieces in their order along the curve: new entities in the curve's colour. The curve
// itself stays, for the caller to erase unless it is in the list. That is so when it cannot be split: the answer is
// then false and the list holds the curve alone. With `keepOnBoundary` a stretch along the boundary is not cut off from
// its neighbours, and a piece on it is kept.
bool splitCurveByBoundary(const CVykCurve& curve, const AcDbCurve& boundary, AcDbObjectIdArray& keptIds,
                          bool keepOutside, bool keepOnBoundary);

// The same with a rule of the caller's, which is asked about the middle of each piece.
using PieceTest = std::function<bool(const AcGePoint3d& middle)>;
bool splitCurveKeepingWhere(const CVykCurve& curve, const AcDbCurve& boundary, AcDbObjectIdArray& keptIds,
                            const PieceTest& keeps);

// The same for the outside, but the pieces are coloured by layer.
bool splitCurveKeepOutside(const CVykCurve& curve, const AcDbCurve& boundary, AcDbObjectIdArray& keptIds,
                           bool keepOnBoundary);

// Where a piece ends at the start of the next and that can be extended over it, erases it and drops it from the list.
void joinTouchingPieces(AcDbObjectIdArray& ids);

void setColorOfAll(const AcDbObjectIdArray& ids, const AcCmColor& color);
