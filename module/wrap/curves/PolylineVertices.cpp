/*
 * Turns a polyline's vertices into plain values and back. Edits read them with verticesOf() or,
 * for another polyline's plane, verticesInPlaneOf(), rearrange the values, and store them with
 * replaceVertices().
 */
#include "wrap/curves/PolylineVertices.h"

AcGePoint2d inPlaneOf(const AcDbPolyline& polyline, const AcGePoint3d& worldPoint)
{
    // The plane passes through the world origin, so the distance from it, the elevation, is lost.
    return worldPoint.convert2d(AcGePlane(AcGePoint3d::kOrigin, polyline.normal()));
}

PolylineVertices verticesOf(const AcDbPolyline& polyline)
{
    PolylineVertices vertices(polyline.numVerts());
    for (int i = 0; PolylineVertex & vertex : vertices) {
        polyline.getPointAt(i, vertex.point);
        polyline.getBulgeAt(i, vertex.bulge);
        polyline.getWidthsAt(i, vertex.startWidth, vertex.endWidth);
        ++i;
    }
    return vertices;
}

PolylineVertices verticesInPlaneOf(const AcDbPolyline& target, const AcDbPolyline& source)
{
    // Seen from the other side, a counterclockwise arc runs clockwise, so a bulge of 0.5 has to
    // become -0.5.
    const bool facesAway = target.normal().dotProduct(source.normal()) < 0;
    PolylineVertices vertices = verticesOf(source);
    for (int i = 0; PolylineVertex & vertex : vertices) {
        AcGePoint3d worldPoint;
        source.getPointAt(i++, worldPoint);
        vertex.point = inPlaneOf(target, worldPoint);
        if (facesAway)
            vertex.bulge = -vertex.bulge;
    }
    return vertices;
}

PolylineVertices withoutWidths(PolylineVertices vertices)
{
    for (PolylineVertex& vertex : vertices)
        vertex = {vertex.point, vertex.bulge};
    return vertices;
}

PolylineVertices reversedPath(const PolylineVertices& vertices)
{
    PolylineVertices reversed;
    for (std::size_t i = vertices.size(); i-- > 0;) {
        // Walked backwards, a segment starts at its other end, so each vertex takes the bulge of
        // the one before it. Bulges 0.5, 0, 1 at A, B, C become 0, -0.5, -1 at C, B, A. The last
        // one is the closing segment's and has no effect on an open path.
        const PolylineVertex& before = i > 0 ? vertices[i - 1] : vertices.back();
        reversed.push_back({vertices[i].point, 0 - before.bulge}); // the subtraction leaves no negative zero
    }
    return reversed;
}

void replaceVertices(AcDbPolyline& polyline, const PolylineVertices& vertices)
{
    const int count = static_cast<int>(vertices.size());
    // Removing from the end keeps the remaining indexes valid. Vertices that stay are overwritten
    // rather than recreated, which is how they keep their widths.
    for (int i = polyline.numVerts() - 1; i >= count; --i)
        polyline.removeVertexAt(i);
    for (int i = 0; i < count; ++i) {
        const auto& [point, bulge, startWidth, endWidth] = vertices[i];
        if (i == polyline.numVerts())
            polyline.addVertexAt(i, point);
        polyline.setPointAt(i, point);
        polyline.setBulgeAt(i, bulge);
        if (startWidth != PolylineVertex::kNoWidth)
            polyline.setWidthsAt(i, startWidth, endWidth);
    }
}
