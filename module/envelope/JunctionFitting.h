// Fitting two walls to each other by which of their ends lie in a window, without asking anything: the stem of a T or
// an arm of an L is made to run to the far side of the other wall, and a curved other wall pulls it back to its middle.
#pragma once

#include "envelope/LinePairs.h"

#include <memory>

class AcDbArc;

// Whether each end lies inside the window or on it.
bool getEndsInside(AcDbObjectId curveId, const AcDbEntity* pOutline, bool& startInside, bool& endInside);
// Fits a wall whose two lines each end in the window, seen from its other end; sets `fitted` when that succeeded.
bool fitWallEnd(const LinePair& wall, const LinePair& other, const AcDbEntity* pOutline, bool& fitted);
// The first wall's lines, seen from the reference point, are trimmed or extended to the far line of the second.
bool fitWallToJunction(const LinePair& first, const LinePair& second, const AcGePoint3d& reference);
// Each line is cut back to the stretch between its first and last crossing with the other wall.
bool trimToCrossings(const LinePair& first, const LinePair& second);

// Whether the exact crossing is where a line ending in an arc wall is to be trimmed: only when what it loses lies
// outside the arc's circle.
bool isCutOutsideArc(const CVykCurve& line, const AcGePoint3d& reference, const AcGePoint3dArray& crossings,
                     const CVykCurve& arc1, const CVykCurve& arc2);
bool isOnArcCircle(const CVykCurve& curve, const AcGePoint3d& point);
bool isBeyondArcCircle(const CVykCurve& line, const AcGePoint3d& trimPoint, CurveEnd lost, const CVykCurve& arc);
// The least radial distance between two arcs, measured along rays from their centres; 0 when there is none.
double arcGapByRays(const CVykCurve& arc1, const CVykCurve& arc2);

// An arc, or a lightweight polyline of one bulged segment.
bool isArcLike(const CVykCurve& curve);
bool isAllArcs(AcDbObjectIdArray ids);
// A model-space arc in place of an arc-like polyline, for the caller to erase.
bool makeArcFromPolyline(const CVykCurve& curve, AcDbObjectId& arcId);
// The arc of an arc or an arc-like polyline, in no drawing; null for anything else.
std::unique_ptr<AcDbArc> looseArcOf(const CVykCurve& curve);

// Closes an arc-wall corner where a line only touches the end of one line of the other wall.
bool extendArcWallLines(const LinePair& first, const LinePair& second);
bool extendToOtherWall(AcDbObjectId lineId, const LinePair& other);
// Removes from the points the ends of the curves.
bool removeCurveEndPoints(const AcDbObjectIdArray& ids, AcGePoint3dArray& points);
