// From the line or arc that the user enters to the four curves of its wall. Nothing here touches the drawing.
// A positive offset is to the left of a line, and outward of an arc.
#pragma once

#include "walls/model/Replacing.h"

// False, with the curve as it was, when there is no single curve at that distance.
bool offsetCurveInPlace(CurvePtr& pCurve, double distance);

// A point on the curve itself counts as on the positive side.
bool liesOnPositiveSide(const AcDbCurve& curve, const AcGePoint3d& point);

// The order in which the curves of a wall are drawn.
enum WallCurve { kFirstSide, kEndCap, kSecondSide, kStartCap };

// Closes two sides that run the same way. Straight ones give a chain of lines that runs round the wall.
LooseCurves wallCurvesOf(CurvePtr pSide1, CurvePtr pSide2);

// The first side is the left or the outer one. None when an arc is too tight for the thickness, or when the wall lies
// too far out for its geometry to be computed.
LooseCurves wallCurvesAround(const AcDbCurve& center, double thickness);
