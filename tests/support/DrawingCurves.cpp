/*
 * Converts between the plain shapes that tests write and the curve entities of the drawing. Each
 * add builds an entity and passes it to the general add, which settles the layer and appends it.
 * The plural readers pick ids by class and layer and put each through its single reader, so both
 * give the same values. Angles are degrees in the shapes and radians in the entities.
 */
#include "support/Drawing.h"

#include "geometry/Angles.h"
#include "support/Reading.h"

#include <host/Polylines.h>

namespace support {

AcDbObjectId add(const Line& line, const AnyText& layer)
{
    return add(std::make_unique<AcDbLine>(line.from, line.to), layer);
}

std::vector<AcDbObjectId> add(const std::vector<Line>& lines, const AnyText& layer)
{
    // The ids come back in the order of the lines.
    return readEach(lines, [&](const Line& line) { return add(line, layer); });
}

AcDbObjectId add(const Arc& arc, const AnyText& layer)
{
    const double start = host::toRadians(arc.startAngle);
    const double end = host::toRadians(arc.endAngle);
    return add(std::make_unique<AcDbArc>(arc.centre, arc.radius, start, end), layer);
}

AcDbObjectId add(const Circle& circle, const AnyText& layer)
{
    return add(std::make_unique<AcDbCircle>(circle.centre, AcGeVector3d::kZAxis, circle.radius), layer);
}

AcDbObjectId add(const Polyline& polyline, const AnyText& layer)
{
    auto entity = std::make_unique<AcDbPolyline>();
    // The index numVerts() is one past the last vertex, so each call appends. A bulge belongs to
    // the segment that leaves its vertex: 0 is straight, 1 a half circle to the left of the
    // direction of travel's chord end, counter-clockwise.
    for (std::size_t i = 0; i < polyline.vertices.size(); ++i)
        entity->addVertexAt(entity->numVerts(), {polyline.vertices[i].x, polyline.vertices[i].y}, polyline.bulgeAt(i));
    entity->setClosed(polyline.closed);
    return add(std::move(entity), layer);
}

Line lineOf(AcDbObjectId id)
{
    const AcDbLine& line = existing<AcDbLine>(id);
    return {line.startPoint(), line.endPoint()};
}

// From its ends, since the stored angles of an arc that faces down run the other way.
Arc arcOf(AcDbObjectId id)
{
    const AcDbArc& arc = existing<AcDbArc>(id);
    AcGePoint3d start;
    AcGePoint3d end;
    arc.getStartPoint(start);
    arc.getEndPoint(end);
    // Such an arc runs clockwise as seen from above. One that goes from 90 degrees down to 0 is
    // given as 0 to 90, the same as an arc that faces up and covers the same curve.
    if (arc.normal().z < 0)
        std::swap(start, end);
    const auto angleOf = [&](const AcGePoint3d& point) {
        return host::toDegrees((point - arc.center()).convert2d().angle());
    };
    return {arc.center(), arc.radius(), angleOf(start), angleOf(end)};
}

Circle circleOf(AcDbObjectId id)
{
    const AcDbCircle& circle = existing<AcDbCircle>(id);
    return {circle.center(), circle.radius()};
}

Polyline polylineOf(AcDbObjectId id)
{
    const host::FlatPath path = existing<AcDbFlatPolyline>(id).path();
    Polyline polyline{{}, path.closed};
    for (const host::FlatVertex& vertex : path.vertices) {
        polyline.vertices.emplace_back(vertex.point.x, vertex.point.y);
        // One bulge for each vertex, straight segments included, so the two lists stay in step.
        polyline.bulges.push_back(vertex.bulge);
    }
    return polyline;
}

std::vector<Line> lines(const AnyText& layer)
{
    return readEach(entitiesOf(AcDbLine::desc(), layer), lineOf);
}

std::vector<Arc> arcs(const AnyText& layer)
{
    return readEach(entitiesOf(AcDbArc::desc(), layer), arcOf);
}

std::vector<Circle> circles(const AnyText& layer)
{
    return readEach(entitiesOf(AcDbCircle::desc(), layer), circleOf);
}

std::vector<Polyline> polylines(const AnyText& layer)
{
    // Asks for AcDbFlatPolyline, not the AcDbPolyline that add makes, so other classes derived
    // from that base are read as well.
    return readEach(entitiesOf(AcDbFlatPolyline::desc(), layer), polylineOf);
}

} // namespace support
