// Curve entities as the tests write them down and read them back.
#pragma once

#include "geometry/Angles.h"
#include "support/Placements.h"

#include <host/Polylines.h>

#include <gmock/gmock.h>

namespace specimens {

using support::Frame;
using support::Point;
using Curves = std::vector<std::unique_ptr<AcDbCurve>>;

inline AcDbLine curveOf(const support::Line& line)
{
    return {line.from, line.to};
}

// The plain shapes give angles in degrees, the entities in radians. arcOf converts back.
inline AcDbArc curveOf(const support::Arc& arc)
{
    return {arc.centre, arc.radius, host::toRadians(arc.startAngle), host::toRadians(arc.endAngle)};
}

inline AcDbCircle curveOf(const support::Circle& circle)
{
    return {circle.centre, AcGeVector3d::kZAxis, circle.radius};
}

// The vertex count before each insertion serves both as the index to append at and as the index of
// the bulge. A shape may list fewer bulges than vertices, as kHook does.
inline AcDbPolyline curveOf(const support::Polyline& shape)
{
    AcDbPolyline polyline;
    for (const Point& vertex : shape.vertices)
        polyline.addVertexAt(polyline.numVerts(), {vertex.x, vertex.y}, shape.bulgeAt(polyline.numVerts()));
    polyline.setClosed(shape.closed);
    return polyline;
}

/// These throw for a curve of another class.
inline support::Line lineOf(const AcDbEntity& curve)
{
    const auto& line = dynamic_cast<const AcDbLine&>(curve);
    return {line.startPoint(), line.endPoint()};
}

inline support::Arc arcOf(const AcDbEntity& curve)
{
    const auto& arc = dynamic_cast<const AcDbArc&>(curve);
    return {arc.center(), arc.radius(), host::toDegrees(arc.startAngle()), host::toDegrees(arc.endAngle())};
}

// Works for the light and the older flat polylines alike, through the path of their common base.
// It lists one bulge per vertex, zeros included, even where an expected shape gives none.
inline support::Polyline polylineOf(const AcDbEntity& curve)
{
    const host::FlatPath path = dynamic_cast<const AcDbFlatPolyline&>(curve).path();
    support::Polyline shape{{}, path.closed};
    for (const host::FlatVertex& vertex : path.vertices) {
        shape.vertices.emplace_back(vertex.point.x, vertex.point.y);
        shape.bulges.push_back(vertex.bulge);
    }
    return shape;
}

// Takes ownership of the raw pointers, so call it once per array; a second call would lead to
// double deletion.
inline Curves owned(const AcDbVoidPtrArray& entities)
{
    Curves curves;
    for (void* entity : entities)
        curves.emplace_back(AcDbCurve::cast(static_cast<AcDbEntity*>(entity)));
    return curves;
}

inline Curves split(const AcDbCurve& curve, const AcGePoint3dArray& points)
{
    AcDbVoidPtrArray pieces;
    EXPECT_EQ(curve.getSplitCurves(points, pieces), Acad::eOk);
    return owned(pieces);
}

inline Curves exploded(const AcDbEntity& entity)
{
    AcDbVoidPtrArray pieces;
    EXPECT_EQ(entity.explode(pieces), Acad::eOk);
    return owned(pieces);
}

/// As in `all(lineOf, pieces)`.
template <class Shape>
std::vector<Shape> all(Shape (*shapeOf)(const AcDbEntity&), const Curves& curves)
{
    std::vector<Shape> shapes;
    for (const auto& curve : curves)
        shapes.push_back(shapeOf(*curve));
    return shapes;
}

/// The answer of a query that must succeed.
template <class Value>
Value ask(const AcDbCurve& curve, Acad::ErrorStatus (AcDbCurve::*query)(Value&) const)
{
    // Starts from an empty value, so a query that fails still returns something defined after the
    // failure is recorded.
    Value value{};
    EXPECT_EQ((curve.*query)(value), Acad::eOk);
    return value;
}

// The argument has a type of its own, so that a Point can be passed where the query takes an
// AcGePoint3d, or an integer where it takes a double. With one shared type the deduction would
// conflict.
template <class Value, class Given, class Argument>
Value ask(const AcDbCurve& curve, Acad::ErrorStatus (AcDbCurve::*query)(Given, Value&) const, const Argument& given)
{
    Value value{};
    EXPECT_EQ((curve.*query)(given, value), Acad::eOk);
    return value;
}

// A straight side of 1000, then a half circle of radius 300 (bulge 1) that swells out to x = 1300.
inline const support::Polyline kHook{{{0, 0}, {1000, 0}, {1000, 600}}, false, {0, 1}};
// A bulge is the tangent of a quarter of the sweep; for 90 degrees that is tan(π/8), about 0.414.
inline const double kQuarterBulge = std::tan(host::kPi / 8);

} // namespace specimens
