#include "database/curves/FlatPath.h"

#include "geometry/Angles.h"
#include "geometry/ArcAreas.h"

namespace host {
namespace {

// What a polyline holds in the segment's place.
std::vector<Segment> storableParts(const Segment& segment)
{
    if (!segment.isElliptical() && !segment.isWhole())
        return {segment};

    constexpr double kEllipseStep = toRadians(5);
    const int count = segment.isElliptical() ? static_cast<int>(std::ceil(segment.sweep() / kEllipseStep)) : 2;
    std::vector<Segment> parts;
    for (double index = 0; index < count; ++index) {
        const Segment part = segment.between(index / count, (index + 1) / count);
        const auto arc = part.isCircular() ? part : Segment::arcThrough(part.start(), part.midPoint(), part.end());
        parts.push_back(arc.value_or(Segment::line(part.start(), part.end())));
    }
    return parts;
}

} // namespace

Chain chainOf(const FlatPath& path, const AcGeVector3d& normal)
{
    const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(normal);
    const std::size_t vertices = path.vertices.size();
    const auto pointAt = [&](std::size_t index) {
        return toWorld * AcGePoint3d(path.vertices[index % vertices].point, path.elevation);
    };

    Chain chain{{}, path.closed};
    const std::size_t segments = path.closed || vertices < 2 ? vertices : vertices - 1;
    chain.segments.reserve(segments);
    for (std::size_t index = 0; index < segments; ++index)
        chain.segments.push_back(
            Segment::bulged(pointAt(index), pointAt(index + 1), path.vertices[index].bulge, normal));
    return chain;
}

double signedAreaOf(const FlatPath& path)
{
    if (path.vertices.empty())
        return 0;
    const std::size_t vertices = path.vertices.size();
    const std::size_t segments = path.closed ? vertices : vertices - 1;
    const AcGePoint2d& first = path.vertices.front().point;
    double twice = 0;
    for (std::size_t index = 0; index < segments; ++index) {
        const FlatVertex& from = path.vertices[index];
        const AcGePoint2d& to = path.vertices[(index + 1) % vertices].point;
        const AcGeVector2d chord = to - from.point;
        twice += (from.point - first).crossProduct(to - first) + 2 * areaUnderBulge(chord.length(), from.bulge);
    }
    return twice / 2;
}

FlatPath pathOf(const Chain& chain, const AcGeVector3d& normal)
{
    if (chain.isEmpty())
        return {};

    const AcGeMatrix3d toPlane = AcGeMatrix3d::worldToPlane(normal);
    FlatPath path{{}, (toPlane * chain.start()).z, chain.closed};
    for (const Segment& segment : chain.segments) {
        for (const Segment& part : storableParts(segment))
            path.vertices.push_back({(toPlane * part.start()).convert2d(), part.bulge(normal)});
    }
    if (!chain.closed)
        path.vertices.push_back({(toPlane * chain.end()).convert2d()});
    return path;
}

std::unique_ptr<AcDbPolyline> makePolyline(const Chain& chain, const AcGeVector3d& normal)
{
    auto polyline = std::make_unique<AcDbPolyline>();
    polyline->setNormal(normal);
    polyline->setPath(pathOf(chain, normal));
    return polyline;
}

std::optional<double> constantWidthOf(const FlatPath& path)
{
    const double width = path.vertices.empty() ? 0 : path.vertices.front().startWidth;
    const auto hasIt = [&](const FlatVertex& vertex) { return vertex.startWidth == width && vertex.endWidth == width; };
    return std::all_of(path.vertices.begin(), path.vertices.end(), hasIt) ? std::optional(width) : std::nullopt;
}

} // namespace host
