// Points on curves, and moving a curve's end to one.
#pragma once

#include <host/Geometry.h>

class AcDbCurve;
class AcDbEntity;
class CVykEntity;
class CVykPolyline;

enum class CurveEnd { End = 0, Start = 1 };

// In X and Y, within 1e-6. What is null or no curve has no points.
bool isPointOnCurve(const AcDbCurve& curve, const AcGePoint3d& point);
bool checkPointOnCurve(const AcDbEntity* pEntity, const AcGePoint3d& point);
bool isPointOnCurveById(const CVykEntity& entity, const AcGePoint3d& point);

// Cuts a line, arc or lightweight polyline back to a point on it, or extends a curve to a point beyond its end.
// Of a polyline only the end vertex moves, so the point is meant to lie on the end segment. True when it changed.
bool moveCurveEnd(const CVykEntity& entity, const AcGePoint3d& point, CurveEnd which);

// Moves the vertex to the point, straightens the segment after it, and drops the vertices on one side.
bool cutPolylineAtVertex(CVykPolyline& polyline, const AcGePoint3d& point, int index, bool keepStart);
