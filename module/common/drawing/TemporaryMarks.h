// Vectors on the screen that are no part of the drawing. Drawing them again in colour 0 removes them.
#pragma once

#include <host/Geometry.h>

// False, and nothing drawn, for fewer than two points.
bool drawTemporaryPolyline(const AcGePoint3dArray& points, int colorIndex, bool highlight, bool closed);

// An X on the point. With a size of 0 or less it is as large as the pick box.
void drawCrossMarker(const AcGePoint3d& point, int colorIndex, double size);
// Gives the number of points.
int drawCrossMarkers(const AcGePoint3dArray& points, int colorIndex, double size);
