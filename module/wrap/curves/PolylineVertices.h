// A lightweight polyline's vertices as plain values: what CVykPolyline's edits read, rearrange and write back.
#pragma once

#include <host/Polylines.h>

#include <vector>

struct PolylineVertex {
    /// A new vertex gets no width from it, and an existing one keeps its own.
    static constexpr double kNoWidth = -1;

    AcGePoint2d point; // in the polyline's own plane
    double bulge = 0;  // of the segment that leaves the vertex
    double startWidth = kNoWidth;
    double endWidth = kNoWidth;
};

using PolylineVertices = std::vector<PolylineVertex>;

AcGePoint2d inPlaneOf(const AcDbPolyline& polyline, const AcGePoint3d& worldPoint);

PolylineVertices verticesOf(const AcDbPolyline& polyline);
/// The source's vertices as `target` would have to store them, which differs when it faces the other way.
PolylineVertices verticesInPlaneOf(const AcDbPolyline& target, const AcDbPolyline& source);

PolylineVertices withoutWidths(PolylineVertices vertices);
/// The same path walked backwards, without widths.
PolylineVertices reversedPath(const PolylineVertices& vertices);

/// The closed flag stays as it is.
void replaceVertices(AcDbPolyline& polyline, const PolylineVertices& vertices);
