// Lists of points: rectangles, duplicates, outlines and their order.
//
// Unless a comment says otherwise only X and Y count, and points are equal within 1e-6.
#pragma once

#include <host/Geometry.h>
#include <host/ObjectId.h>
#include <host/Strings.h>

class AcDbCurve;

// From three consecutive corners. Empty, with the reason in `pMessage`, unless the two sides are at right angles.
AcGePoint3dArray getRectangleFromThreePoints(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                                             CString* pMessage = nullptr);
// The box of any two points, counter-clockwise from its lower left corner. `closed` repeats that corner.
AcGePoint3dArray getRectangleCorners(const AcGePoint3d& p1, const AcGePoint3d& p2, bool closed, double elevation = 0);
// Here the corners are taken as they are given.
AcGePoint3dArray getRectanglePointsWithMargin(const AcGePoint3d& lowerLeft, const AcGePoint3d& upperRight,
                                              double margin, bool closed);

bool containsPoint(const AcGePoint3dArray& points, const AcGePoint3d& point);
// Keeps the first of equal points, and the order.
void removeDuplicatePoints(AcGePoint3dArray& points);
// With `use2d` a point goes when distance2d reads 0, which is up to about 0.03 from the one before.
AcGePoint3dArray removeConsecutiveDuplicatePoints(const AcGePoint3dArray& points, bool use2d);
// With the first point at the end too, unless it is there already (Z counts).
AcGePoint3dArray closePointList(const AcGePoint3dArray& points);

// The vertices of a lightweight polyline; empty for anything else.
AcGePoint3dArray getPolylinePointsById(AcDbObjectId id);
// The vertices of a polyline of any kind, and the first again when it is closed; empty for anything else.
AcGePoint3dArray getOutlinePoints(AcDbObjectId id);

// Whether two sides cross, or one ends inside another. The closing side counts only when the list has it.
bool isSelfIntersecting(const AcGePoint3dArray& points);

// These keep the order of equal keys.
void sortPointsAlongCurve(const AcDbCurve& curve, AcGePoint3dArray& points, bool ascending);
void sortPointsAlongDirection(AcGePoint3dArray& points, const AcGeVector3d& direction, bool ascending);
// Gives their number.
int sortDoubles(AcGeDoubleArray& values, bool ascending);
