// The lightweight polyline.
#include "database/GroupCodes.h"
#include "database/curves/FlatPath.h"

using Acad::ErrorStatus;
using host::FlatVertex;

HOST_DEFINE_CLASS(AcDbPolyline, AcDbFlatPolyline, L"LWPOLYLINE");

namespace {

constexpr int kClosed = 1;
constexpr int kContinuousLinetype = 128;

enum VertexCode { kPoint = 10, kStartWidth = 40, kEndWidth = 41, kBulge = 42, kIdentifier = 91 };

std::vector<FlatVertex> readVertices(host::GroupFiler& filer, double constantWidth)
{
    std::vector<FlatVertex> vertices;
    for (const host::Group* group : filer.takeAll({kPoint, kStartWidth, kEndWidth, kBulge, kIdentifier})) {
        if (group->code == kPoint)
            vertices.push_back({group->point().convert2d(), 0, constantWidth, constantWidth});
        else if (vertices.empty())
            continue;
        else if (group->code == kBulge)
            vertices.back().bulge = group->real();
        else if (group->code == kIdentifier)
            vertices.back().identifier = static_cast<int>(group->integer());
        else if (group->real() != 0)
            (group->code == kStartWidth ? vertices.back().startWidth : vertices.back().endWidth) = group->real();
    }
    return vertices;
}

// A list has every value of every vertex, since its readers count on them.
void writeVertices(host::GroupFiler& filer, const std::vector<FlatVertex>& vertices, bool withWidths)
{
    const bool complete = filer.medium() == host::Medium::List;
    for (const FlatVertex& vertex : vertices) {
        filer.put(kPoint, vertex.point);
        if (withWidths || complete) {
            filer.put(kStartWidth, vertex.startWidth);
            filer.put(kEndWidth, vertex.endWidth);
        }
        if (vertex.bulge != 0 || complete)
            filer.put(kBulge, vertex.bulge);
        if (vertex.identifier != 0)
            filer.put(kIdentifier, vertex.identifier);
    }
}

} // namespace

bool AcDbPolyline::hasBulges() const
{
    return std::any_of(path_.vertices.begin(), path_.vertices.end(), [](const FlatVertex& v) { return v.bulge != 0; });
}

ErrorStatus AcDbPolyline::getPointAt(int index, AcGePoint2d& point) const
{
    if (!hasVertex(index))
        return Acad::eInvalidIndex;
    point = path_.vertices[index].point;
    return Acad::eOk;
}

ErrorStatus AcDbPolyline::getPointAt(int index, AcGePoint3d& point) const
{
    if (!hasVertex(index))
        return Acad::eInvalidIndex;
    point = AcGeMatrix3d::planeToWorld(normal()) * AcGePoint3d(path_.vertices[index].point, path_.elevation);
    return Acad::eOk;
}

ErrorStatus AcDbPolyline::getBulgeAt(int index, double& bulge) const
{
    if (!hasVertex(index))
        return Acad::eInvalidIndex;
    bulge = path_.vertices[index].bulge;
    return Acad::eOk;
}

ErrorStatus AcDbPolyline::getWidthsAt(int index, double& startWidth, double& endWidth) const
{
    if (!hasVertex(index))
        return Acad::eInvalidIndex;
    startWidth = path_.vertices[index].startWidth;
    endWidth = path_.vertices[index].endWidth;
    return Acad::eOk;
}

ErrorStatus AcDbPolyline::getArcSegAt(int index, AcGeCircArc2d& arc) const
{
    host::Segment segment;
    const ErrorStatus status = getArc(index, AcGeVector3d::kZAxis, segment);
    if (status == Acad::eOk)
        arc = AcGeCircArc2d(segment);
    return status;
}

ErrorStatus AcDbPolyline::getArcSegAt(int index, AcGeCircArc3d& arc) const
{
    host::Segment segment;
    const ErrorStatus status = getArc(index, normal(), segment);
    if (status == Acad::eOk)
        arc = AcGeCircArc3d(segment);
    return status;
}

ErrorStatus AcDbPolyline::getArc(int index, const AcGeVector3d& normal, host::Segment& arc) const
{
    if (!hasVertex(index) || (!path_.closed && index == numVerts() - 1))
        return Acad::eInvalidIndex;
    const host::FlatPath ends{{path_.vertices[index], path_.vertices[(index + 1) % numVerts()]}, path_.elevation};
    arc = host::chainOf(ends, normal).segments.front();
    return arc.isLine() ? Acad::eInvalidInput : Acad::eOk;
}

ErrorStatus AcDbPolyline::setPointAt(int index, const AcGePoint2d& point)
{
    return hasVertex(index) ? assign(path_.vertices[index].point, point) : Acad::eInvalidIndex;
}

ErrorStatus AcDbPolyline::setBulgeAt(int index, double bulge)
{
    return hasVertex(index) ? assign(path_.vertices[index].bulge, bulge) : Acad::eInvalidIndex;
}

ErrorStatus AcDbPolyline::setWidthsAt(int index, double startWidth, double endWidth)
{
    if (!hasVertex(index))
        return Acad::eInvalidIndex;
    host::FlatVertex vertex = path_.vertices[index];
    vertex.startWidth = startWidth;
    vertex.endWidth = endWidth;
    return assign(path_.vertices[index], vertex);
}

ErrorStatus AcDbPolyline::addVertexAt(int index, const AcGePoint2d& point, double bulge, double startWidth,
                                      double endWidth)
{
    if (index < 0 || index > numVerts())
        return Acad::eInvalidIndex;
    if (const ErrorStatus status = beginChange(); status != Acad::eOk)
        return status;

    const bool isWide = hasVertex(0) && path_.vertices.front().startWidth > 0;
    const auto orUsual = [&](double width) {
        return width >= 0 ? width : isWide ? host::constantWidthOf(path_).value_or(0) : 0;
    };
    path_.vertices.insert(path_.vertices.begin() + index, {point, bulge, orUsual(startWidth), orUsual(endWidth)});
    return Acad::eOk;
}

ErrorStatus AcDbPolyline::removeVertexAt(int index)
{
    const ErrorStatus status = hasVertex(index) ? beginChange() : Acad::eInvalidIndex;
    if (status == Acad::eOk)
        path_.vertices.erase(path_.vertices.begin() + index);
    return status;
}

ErrorStatus AcDbPolyline::reset(bool reuse, int count)
{
    const ErrorStatus status = beginChange();
    if (status == Acad::eOk)
        path_.vertices.resize(reuse ? static_cast<std::size_t>(std::clamp(count, 0, numVerts())) : 0);
    return status;
}

void AcDbPolyline::describe(host::GroupFiler& filer)
{
    AcDbCurve::describe(filer);
    filer.subclass(L"AcDbPolyline");

    // The count that a file states is not trusted.
    int count = numVerts();
    int flags = (path_.closed ? kClosed : 0) | (continuousLinetype_ ? kContinuousLinetype : 0);
    const std::optional<double> constantWidth = host::constantWidthOf(path_);
    double width = constantWidth.value_or(0);
    filer.field(90, count);
    filer.field(70, flags);
    if (constantWidth || filer.reading())
        filer.field(43, width);
    filer.optional(38, path_.elevation);
    describeThickness(filer);

    if (filer.reading()) {
        path_.closed = (flags & kClosed) != 0;
        continuousLinetype_ = (flags & kContinuousLinetype) != 0;
        path_.vertices = readVertices(filer, width);
    } else {
        writeVertices(filer, path_.vertices, !constantWidth);
    }
    describeNormal(filer);
}
