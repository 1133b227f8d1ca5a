// Triangles in the XY plane, as the triangulated areas need them.
#pragma once

#include <host/Geometry.h>
#include <host/ObjectId.h>

// False for three points in line.
bool isCounterClockwise(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);

// Strictly inside, and only of a counter-clockwise triangle.
bool isPointInTriangle(const AcGePoint3d& point, const AcGePoint3d& t1, const AcGePoint3d& t2, const AcGePoint3d& t3);

// The corners in the same turn, beginning with the longest side. Of equally long sides the later one wins.
AcGePoint3dArray orderTriangleByLongestSide(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);

// The base is the polyline's first side. False when it has no three vertices or its base no length.
bool getTriangleBaseAndHeight(AcDbObjectId polylineId, double& base, double& height,
                              AcGePoint3dArray* pVertices = nullptr);
