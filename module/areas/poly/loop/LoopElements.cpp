/*
 * Turns entities of the drawing into segments for the loop builder. An entity is first read into a
 * plain record, and the record then gives an extended line, an arc, or the one polyline edge
 * nearest the picked point. For a range, the caller passes a polyline's vertices to
 * polylineEdgesToSegments, which keeps the edges that touch the rectangle. The geometry works on
 * plane coordinates only, and Z is dropped on reading.
 */
#include "areas/poly/loop/LoopElements.h"

#include "base/Tolerance.h"
#include "wrap/Opened.h"

#include <host/Curves.h>
#include <host/Polylines.h>

#include <array>
#include <cmath>
#include <limits>

namespace {

PlanePoint planar(const AcGePoint3d& point)
{
    return {point.x, point.y};
}

// The reference point is left at its default for the caller to fill in.
LoopSegment extendedLine(PlanePoint start, PlanePoint end)
{
    LoopSegment line = LoopSegment::line(start, end, {});
    line.extend();
    return line;
}

// Limits the foot of the perpendicular to the edge: for the edge (0, 0) to (10, 0), the point (12,
// 3) gives the end (10, 0) and (4, 3) gives (4, 0).
PlanePoint nearestOnEdge(PlanePoint point, PlanePoint from, PlanePoint to)
{
    PlanePoint foot;
    switch (projectPointOnLine(point, from, to, foot)) {
    case LinePosition::BeforeStart:
        return from;
    case LinePosition::BeyondEnd:
        return to;
    case LinePosition::Within:
        break;
    }
    return foot;
}

// The corners may come in any order, and a point outside by no more than the tolerance still
// counts as inside.
bool isInWidenedBox(PlanePoint corner1, PlanePoint corner2, PlanePoint p)
{
    return std::min(corner1.x, corner2.x) - g_dTolerance <= p.x &&
           p.x <= std::max(corner1.x, corner2.x) + g_dTolerance &&
           std::min(corner1.y, corner2.y) - g_dTolerance <= p.y && p.y <= std::max(corner1.y, corner2.y) + g_dTolerance;
}

} // namespace

bool readAdsEntity(AcDbObjectId id, AdsEntityRecord& record)
{
    const Opened<AcDbEntity> pEntity(id);
    if (!pEntity)
        return false;
    // Clears what the caller's record held before. An entity of another type leaves the kind at
    // Other and still returns true, since it could be opened.
    record = {};
    if (const AcDbLine* pLine = AcDbLine::cast(pEntity.get())) {
        record.kind = AdsEntityRecord::Kind::Line;
        record.start = planar(pLine->startPoint());
        record.end = planar(pLine->endPoint());
    } else if (const AcDbArc* pArc = AcDbArc::cast(pEntity.get())) {
        record.kind = AdsEntityRecord::Kind::Arc;
        record.centre = planar(pArc->center());
        record.radius = pArc->radius();
        record.startAngle = pArc->startAngle();
        record.endAngle = pArc->endAngle();
    } else if (const AcDbPolyline* pPolyline = AcDbPolyline::cast(pEntity.get())) {
        record.kind = AdsEntityRecord::Kind::LwPolyline;
        // Only the positions of the vertices are read, so a curved edge is represented by its
        // chord.
        for (int i = 0; i < pPolyline->numVerts(); ++i) {
            AcGePoint2d vertex;
            pPolyline->getPointAt(i, vertex);
            record.vertices.push_back({vertex.x, vertex.y});
        }
        record.closed = pPolyline->isClosed();
        // Makes the closing edge an ordinary pair of neighbours: a closed square gives five
        // vertices and four edges.
        if (record.closed && !record.vertices.empty())
            record.vertices.push_back(record.vertices.front());
    }
    return true;
}

bool segmentsFromEntity(AcDbObjectId id, ElementVariant variant, PlanePoint point, std::vector<LoopSegment>& segments)
{
    AdsEntityRecord record;
    if (!readAdsEntity(id, record))
        return false;
    switch (record.kind) {
    case AdsEntityRecord::Kind::Line:
        segments.push_back(extendedLine(record.start, record.end));
        return true;
    case AdsEntityRecord::Kind::Arc:
        segments.push_back(LoopSegment::arc(record.centre, record.radius, record.startAngle, record.endAngle, {}));
        return true;
    case AdsEntityRecord::Kind::LwPolyline:
        // Two vertices ensure that the call below returns exactly one segment, so front() is
        // valid. For a range this returns false, as several edges may apply.
        if (variant != ElementVariant::Pick || record.vertices.size() < 2)
            return false;
        segments.push_back(polylineEdgesToSegments(record.vertices, variant, point).front());
        return true;
    case AdsEntityRecord::Kind::Other:
        break;
    }
    return false;
}

std::vector<LoopSegment> polylineEdgesToSegments(const std::vector<PlanePoint>& vertices, ElementVariant variant,
                                                 PlanePoint point, PlanePoint corner)
{
    std::vector<LoopSegment> segments;
    if (vertices.size() < 2)
        return segments;
    if (variant == ElementVariant::Pick) {
        // The index is at most size - 2, so i + 1 is a valid vertex.
        const auto i = static_cast<std::size_t>(nearestPolylineEdge(vertices, point));
        segments.push_back(extendedLine(vertices[i], vertices[i + 1]));
        return segments;
    }
    for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
        if (edgeTouchesRectangle(point, corner, vertices[i], vertices[i + 1]))
            segments.push_back(extendedLine(vertices[i], vertices[i + 1]));
    }
    return segments;
}

int nearestPolylineEdge(const std::vector<PlanePoint>& vertices, PlanePoint point)
{
    int nearest = 0;
    double shortest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
        const PlanePoint onEdge = nearestOnEdge(point, vertices[i], vertices[i + 1]);
        // A point 3 away in X and 4 in Y counts as 7, not 5. The strict comparison keeps the
        // earlier edge when two are equally near.
        if (const double d = std::abs(onEdge.x - point.x) + std::abs(onEdge.y - point.y); d < shortest) {
            shortest = d;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

bool edgeTouchesRectangle(PlanePoint corner1, PlanePoint corner2, PlanePoint edgeStart, PlanePoint edgeEnd)
{
    std::array<PlanePoint, 4> corners;
    // When no rectangle can be formed from the corners, only the test of the edge's ends below
    // remains.
    if (rectangleCorners2d(corner1.x, corner1.y, corner2.x, corner2.y, corners) == PlaneResult::Ok) {
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const PlanePoint a = corners[i];
            // The remainder leads the fourth side back to the first corner.
            const PlanePoint b = corners[(i + 1) % corners.size()];
            PlanePoint x;
            if (intersectLines2d(edgeStart.x, edgeStart.y, edgeEnd.x, edgeEnd.y, a.x, a.y, b.x, b.y, x.x, x.y) ==
                LineMeeting::WithinBoth)
                return true;
        }
    }
    // Finds an edge that lies wholly inside the rectangle and so crosses none of its sides.
    return isInWidenedBox(corner1, corner2, edgeStart) || isInWidenedBox(corner1, corner2, edgeEnd);
}
