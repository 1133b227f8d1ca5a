// Making simple shapes: polylines and regions in model space, and arcs that are in no drawing yet.
#pragma once

#include "wrap/curves/CVykPolyline.h"

#include <host/Curves.h>

#include <memory>

// The polylines lie at elevation 0. One that cannot be made is unbound.

// Closed, from `corner` to (x2, y2). Without a layer of that name it stays on the current one.
CVykPolyline createRectanglePolyline(double x2, double y2, const CString& layer, const AcGePoint3d& corner);
// Two half circles. The polyline is open, though it ends where it starts.
CVykPolyline createCirclePolyline(const AcGePoint3d& center, double radius);
// Straight when the three points are in line.
CVykPolyline createArcPolyline(const AcGePoint3d& start, const AcGePoint3d& end, const AcGePoint3d& through);

// Null when the curve encloses nothing.
AcDbObjectId createRegionFromCurve(AcDbObjectId curveId);

// The host's arcs run counter-clockwise, so a clockwise one comes out from `end` to `start`. Null for an arc that is
// as good as straight, with a bulge of at most 0.001.
std::unique_ptr<AcDbArc> makeArcFromBulge(const AcGePoint3d& start, const AcGePoint3d& end, double bulge);
std::unique_ptr<AcDbArc> makeArcThroughPoint(const AcGePoint3d& start, const AcGePoint3d& end,
                                             const AcGePoint3d& through);
