// What the lightweight and the 2-D polyline do alike.
#include "database/Primitives.h"
#include "database/curves/FlatPath.h"
#include "database/curves/Segments.h"
#include "geometry/Angles.h"
#include "geometry/Offset.h"

using Acad::ErrorStatus;
using host::Chain;
using host::FlatPath;
using host::FlatVertex;
using host::Segment;

HOST_DEFINE_ABSTRACT_CLASS(AcDbFlatPolyline, AcDbCurve);

namespace {

double widthAt(const FlatVertex& vertex, double fraction)
{
    return std::lerp(vertex.startWidth, vertex.endWidth, fraction);
}

host::Fill bandAlong(const Segment& segment, const FlatVertex& widths, const AcGeVector3d& normal)
{
    constexpr double kArcStep = host::toRadians(5);
    const int steps = std::max(1, static_cast<int>(std::ceil(segment.sweep() / kArcStep)));
    std::vector<AcGePoint3d> outline(2 * static_cast<std::size_t>(steps + 1));
    for (int step = 0; step <= steps; ++step) {
        const double fraction = static_cast<double>(step) / steps;
        const AcGeVector3d left = normal.crossProduct(segment.derivativeAt(fraction)).normal();
        const AcGeVector3d half = left * (widthAt(widths, fraction) / 2);
        outline.begin()[step] = segment.pointAt(fraction) + half;
        outline.rbegin()[step] = segment.pointAt(fraction) - half;
    }
    return {{std::move(outline)}};
}

} // namespace

ErrorStatus AcDbFlatPolyline::getOffsetCurves(double distance, AcDbVoidPtrArray& curves) const
{
    const double width = host::constantWidthOf(path()).value_or(0);
    const std::vector<Chain> results = host::offset(chain(), distance, normal());
    for (const Chain& result : results) {
        FlatPath moved = host::pathOf(result, normal());
        for (FlatVertex& vertex : moved.vertices)
            vertex.startWidth = vertex.endWidth = width;
        handOut(siblingAlong(std::move(moved)), curves);
    }
    return results.empty() ? Acad::eDegenerateGeometry : Acad::eOk;
}

ErrorStatus AcDbFlatPolyline::getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const
{
    plane = AcGePlane(AcGePoint3d::kOrigin + normal() * path().elevation, normal());
    planarity = AcDb::kPlanar;
    return Acad::eOk;
}

ErrorStatus AcDbFlatPolyline::getArea(double& area) const
{
    area = std::abs(host::signedAreaOf(path()));
    return Acad::eOk;
}

Chain AcDbFlatPolyline::chain() const
{
    return host::chainOf(path(), normal());
}

ErrorStatus AcDbFlatPolyline::setSegment(int index, const Segment& segment)
{
    FlatPath changed = path();
    const auto at = static_cast<std::size_t>(index);
    if (at >= changed.vertices.size())
        return Acad::eInvalidIndex;

    const AcGePlane plane({}, normal());
    changed.vertices[at].point = segment.start().convert2d(plane);
    changed.vertices[at].bulge = segment.bulge(normal());
    changed.vertices[(at + 1) % changed.vertices.size()].point = segment.end().convert2d(plane);
    return setPath(std::move(changed));
}

void AcDbFlatPolyline::draw(host::Canvas& canvas) const
{
    const FlatPath shape = path();
    const Chain centre = host::chainOf(shape, normal());
    host::drawChain(centre, canvas);
    for (std::size_t index = 0; index < centre.segments.size(); ++index) {
        const FlatVertex& vertex = shape.vertices[index];
        if (vertex.startWidth > 0 || vertex.endWidth > 0)
            canvas.fill(bandAlong(centre.segments[index], vertex, normal()));
    }
}

std::unique_ptr<AcDbCurve> AcDbFlatPolyline::pieceOf(const Chain& shape, const host::Stretch& stretch) const
{
    const FlatPath whole = path();
    if (stretch.from == 0 && stretch.to == shape.count())
        return siblingAlong(whole);

    FlatPath part = host::pathOf(shape.partOf(stretch), normal());
    auto vertex = part.vertices.begin();
    for (const host::Span& span : shape.spansOf(stretch)) {
        vertex->startWidth = widthAt(whole.vertices[span.index], span.from);
        vertex->endWidth = widthAt(whole.vertices[span.index], span.to);
        ++vertex;
    }
    vertex->startWidth = vertex->endWidth = vertex[-1].endWidth;
    return siblingAlong(std::move(part));
}

ErrorStatus AcDbFlatPolyline::transformPath(FlatPath& path, const AcGeMatrix3d& matrix)
{
    const AcGeMatrix3d inPlane = AcGeMatrix3d::worldToPlane(host::mappedNormal(normal(), matrix)) * matrix *
                                 AcGeMatrix3d::planeToWorld(normal());
    const Chain image = host::chainOf(path).transformed(inPlane);
    if (std::any_of(image.segments.begin(), image.segments.end(), [](const Segment& s) { return s.isElliptical(); }))
        return Acad::eCannotScaleNonUniformly;

    const double areaScale = (inPlane * AcGeVector3d::kXAxis).crossProduct(inPlane * AcGeVector3d::kYAxis).z;
    const double widthScale = std::sqrt(std::abs(areaScale));
    for (FlatVertex& vertex : path.vertices) {
        vertex.point = (inPlane * AcGePoint3d(vertex.point, path.elevation)).convert2d();
        vertex.startWidth *= widthScale;
        vertex.endWidth *= widthScale;
        if (areaScale < 0 && vertex.bulge != 0)
            vertex.bulge = -vertex.bulge;
    }
    path.elevation = (inPlane * AcGePoint3d(0, 0, path.elevation)).z;
    transformExtrusion(matrix);
    return Acad::eOk;
}

std::unique_ptr<AcDbCurve> AcDbFlatPolyline::siblingAlong(FlatPath path) const
{
    std::unique_ptr<AcDbFlatPolyline> sibling = createSibling();
    sibling->setNormal(normal());
    sibling->setPath(std::move(path));
    return sibling;
}
