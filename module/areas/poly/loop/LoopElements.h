// What a picked or selected object gives the loop builder: the line, arc or polyline edge that it stands for.
#pragma once

#include "areas/poly/loop/LoopSegment.h"

#include <vector>

// What is read from an entity: a line's ends, an arc's circle and angles, a polyline's vertices (the first once more at
// the end when it is closed).
struct AdsEntityRecord {
    enum class Kind { Other = 0, Line = 2, Arc = 9, LwPolyline = 10 };

    Kind kind = Kind::Other;
    PlanePoint start, end;
    PlanePoint centre;
    double radius = 0;
    double startAngle = 0;
    double endAngle = 0;
    std::vector<PlanePoint> vertices;
    bool closed = false;
};

// False when the entity cannot be read.
bool readAdsEntity(AcDbObjectId id, AdsEntityRecord& record);

enum class ElementVariant { Pick = 1, Range = 2 };

// A picked line, extended, or arc, or the polyline's edge nearest the point; a selected line or arc. Nothing, and
// false, for anything else. The reference points are the caller's to set.
bool segmentsFromEntity(AcDbObjectId id, ElementVariant variant, PlanePoint point, std::vector<LoopSegment>& segments);
// The nearest edge, or every edge that touches the rectangle of `point` and `corner`; each straight, extended.
std::vector<LoopSegment> polylineEdgesToSegments(const std::vector<PlanePoint>& vertices, ElementVariant variant,
                                                 PlanePoint point, PlanePoint corner = {});
// The first of the nearest edges, by the sum of the distances in X and Y from its nearest point.
int nearestPolylineEdge(const std::vector<PlanePoint>& vertices, PlanePoint point);
bool edgeTouchesRectangle(PlanePoint corner1, PlanePoint corner2, PlanePoint edgeStart, PlanePoint edgeEnd);
