// The 2-D and the 3-D polyline, whose vertices are entities of their own.
#include "database/GroupCodes.h"
#include "database/SubEntities.h"
#include "geometry/Chain.h"

#include <host/Polylines.h>

using Acad::ErrorStatus;
using host::Chain;
using host::FlatPath;
using host::SubEntities;

namespace {

using Indices = std::vector<std::size_t>;

constexpr int kClosed = 1;
// Bits that setPath clears when it has to rebuild the vertices.
constexpr int kFitted = 2 | 4;
constexpr int k3d = 8;
constexpr int kMesh = 16 | 64;

// Classes with the same record name are told apart by these bits. Flags of 9 masked with 88 give
// 8, a 3-D polyline, whether closed or not; 17 gives 16, which neither class here accepts.
template <int Kind>
bool isPolylineOf(const host::GroupList& groups)
{
    return (groups.integer(host::code::kFlags) & (k3d | kMesh)) == Kind;
}

// OnCurve leaves out the control points; All is for changes that must move them along with the
// curve.
enum class Wanted { OnCurve, All };

// A damaged file may have put anything among the vertices.
template <class Vertex>
Indices indicesOf(const AcDbEntity& polyline, Wanted wanted)
{
    // The indices count positions in the whole sub-entity list, skipped entries included, so they
    // fit `at` and `edit` directly. They hold only until the list is changed.
    Indices indices;
    const SubEntities& vertices = *polyline.subEntities();
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        const Vertex* vertex = Vertex::cast(&vertices.at(index));
        if (vertex && !vertex->isErased() && (wanted == Wanted::All || !vertex->isControlPoint()))
            indices.push_back(index);
    }
    return indices;
}

void appendVertex(AcDbEntity& polyline, std::unique_ptr<AcDbVertex> vertex)
{
    vertex->setPropertiesFrom(&polyline);
    polyline.subEntities()->append(polyline, std::move(vertex));
}

// The record's own point is a dummy, but for its z.
void describeHead(host::GroupFiler& filer, double& elevation, int& flags)
{
    // Written as 1; what is read into it is dropped.
    int verticesFollow = 1;
    AcGePoint3d dummy(0, 0, elevation);
    filer.field(66, verticesFollow);
    filer.field(10, dummy);
    filer.field(70, flags);
    if (filer.reading())
        elevation = dummy.z;
}

} // namespace

HOST_DEFINE_CLASS(AcDb2dPolyline, AcDbFlatPolyline, L"POLYLINE", isPolylineOf<0>);
HOST_DEFINE_CLASS(AcDb3dPolyline, AcDbCurve, L"POLYLINE", isPolylineOf<k3d>);

AcDb2dPolyline::AcDb2dPolyline() = default;

bool AcDb2dPolyline::isClosed() const
{
    return (flags_ & kClosed) != 0;
}

AcDbObjectIterator* AcDb2dPolyline::vertexIterator() const
{
    // The caller owns the iterator.
    return new AcDbObjectIterator(vertices_->ids());
}

AcGePoint3d AcDb2dPolyline::vertexPosition(const AcDb2dVertex& vertex) const
{
    // The vertex's own z is ignored: the polyline's elevation holds for all its vertices, in the
    // plane given by the normal.
    const AcGePoint3d flat = vertex.position();
    return AcGeMatrix3d::planeToWorld(normal()) * AcGePoint3d(flat.x, flat.y, elevation_);
}

FlatPath AcDb2dPolyline::path() const
{
    return pathThrough(indicesOf<AcDb2dVertex>(*this, Wanted::OnCurve));
}

ErrorStatus AcDb2dPolyline::setPath(FlatPath path)
{
    if (const ErrorStatus status = beginChange(); status != Acad::eOk)
        return status;

    // With an equal count the present vertices are edited in place and remain the same entities.
    // Otherwise the whole list is replaced, control points too, so the fitted bits no longer
    // apply.
    if (indicesOf<AcDb2dVertex>(*this, Wanted::OnCurve).size() != path.vertices.size()) {
        vertices_->clear();
        flags_ &= ~kFitted;
        for (std::size_t count = 0; count < path.vertices.size(); ++count)
            appendVertex(*this, std::make_unique<AcDb2dVertex>());
    }
    // The new vertices are still blank, and the indices have to be collected again after a
    // rebuild.
    store(path, indicesOf<AcDb2dVertex>(*this, Wanted::OnCurve));
    return Acad::eOk;
}

void AcDb2dPolyline::describe(host::GroupFiler& filer)
{
    // Goes straight to AcDbCurve; thickness and normal are described below, in their places among
    // this record's groups.
    AcDbCurve::describe(filer);
    filer.subclass(L"AcDb2dPolyline");
    describeHead(filer, elevation_, flags_);
    describeThickness(filer);
    filer.optional(40, startWidth_);
    filer.optional(41, endWidth_);
    describeNormal(filer);
}

ErrorStatus AcDb2dPolyline::applyTransform(const AcGeMatrix3d& matrix)
{
    // Control points are mapped too, or they would stay behind. Nothing is stored if transformPath
    // refuses the matrix.
    const Indices all = indicesOf<AcDb2dVertex>(*this, Wanted::All);
    FlatPath image = pathThrough(all);
    const ErrorStatus status = transformPath(image, matrix);
    if (status == Acad::eOk)
        store(image, all);
    return status;
}

FlatPath AcDb2dPolyline::pathThrough(const Indices& indices) const
{
    FlatPath path{{}, elevation_, isClosed()};
    // The polyline's widths stand in for vertices that have none of their own.
    for (const std::size_t index : indices)
        path.vertices.push_back(vertices_->at<AcDb2dVertex>(index).flatVertex(startWidth_, endWidth_));
    return path;
}

void AcDb2dPolyline::store(const FlatPath& path, const Indices& indices)
{
    elevation_ = path.elevation;
    flags_ = path.closed ? flags_ | kClosed : flags_ & ~kClosed;
    // The path needs a vertex for each index, in the same order; setPath sees to that by
    // rebuilding on a different count. Widths from pathThrough are already filled in, so storing
    // them gives the vertices widths of their own.
    for (std::size_t index = 0; index < indices.size(); ++index)
        vertices_->edit<AcDb2dVertex>(indices[index])->setFlatVertex(path.vertices[index], path.elevation);
}

// The bit must be set from the start, as isPolylineOf picks this class by it.
AcDb3dPolyline::AcDb3dPolyline() : flags_(k3d) {}

AcDb3dPolyline::AcDb3dPolyline(AcDb::Poly3dType, const AcGePoint3dArray& points, bool closed)
    : flags_(closed ? k3d | kClosed : k3d)
{
    for (const AcGePoint3d& point : points)
        vertices_->append(*this, std::make_unique<AcDb3dPolylineVertex>(point));
}

bool AcDb3dPolyline::isClosed() const
{
    return (flags_ & kClosed) != 0;
}

AcDbObjectIterator* AcDb3dPolyline::vertexIterator() const
{
    return new AcDbObjectIterator(vertices_->ids());
}

ErrorStatus AcDb3dPolyline::getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const
{
    const Chain shape = chain();
    if (shape.isEmpty())
        return Acad::eDegenerateGeometry;

    const AcGeVector3d across = shape.areaVector();
    // Points on one line enclose no area and give no direction, so the curve's own normal is used
    // instead.
    const bool hasArea = across.length() > host::kPointTolerance;
    plane = AcGePlane(shape.start(), hasArea ? across : normal());
    // Testing the ends is enough, since the plane passes through the start of the first segment.
    const bool isFlat = std::all_of(shape.segments.begin(), shape.segments.end(), [&](const host::Segment& segment) {
        return std::abs((segment.end() - shape.start()).dotProduct(plane.normal())) <= host::kPointTolerance;
    });
    planarity = isFlat ? AcDb::kPlanar : AcDb::kNonPlanar;
    return Acad::eOk;
}

Chain AcDb3dPolyline::chain() const
{
    std::vector<AcGePoint3d> points;
    for (const std::size_t index : indicesOf<AcDbVertex>(*this, Wanted::OnCurve))
        points.push_back(vertices_->at<AcDbVertex>(index).position());
    return Chain::through(points, isClosed());
}

ErrorStatus AcDb3dPolyline::setSegment(int index, const host::Segment& segment)
{
    const Indices indices = indicesOf<AcDbVertex>(*this, Wanted::OnCurve);
    const auto at = static_cast<std::size_t>(index);
    // The index is checked before the change begins, so a bad one leaves the polyline alone.
    const ErrorStatus status = at < indices.size() ? beginChange() : Acad::eInvalidIndex;
    if (status == Acad::eOk) {
        vertices_->edit<AcDbVertex>(indices[at])->setPosition(segment.start());
        // The end wraps round: in a closed polyline of 4 vertices, segment 3 sets vertices 3 and
        // 0. The neighbouring segments share these vertices and move with them.
        vertices_->edit<AcDbVertex>(indices[(at + 1) % indices.size()])->setPosition(segment.end());
    }
    return status;
}

void AcDb3dPolyline::describe(host::GroupFiler& filer)
{
    AcDbCurve::describe(filer);
    filer.subclass(L"AcDb3dPolyline");
    // The head's z means nothing here: it is written as 0 and dropped on reading.
    double elevation = 0;
    describeHead(filer, elevation, flags_);
}

std::unique_ptr<AcDbCurve> AcDb3dPolyline::pieceOf(const Chain& shape, const host::Stretch& stretch) const
{
    AcGePoint3dArray points{shape.pointAt(stretch.from)};
    for (const host::Segment& segment : shape.partOf(stretch).segments)
        points.append(segment.end());
    // Only the full run of a closed shape stays closed. A square then yields 5 points, the last
    // repeating the first, and is stored with 4.
    const bool closed = shape.closed && stretch.from == 0 && stretch.to == shape.count();
    if (closed)
        points.removeLast();
    return std::make_unique<AcDb3dPolyline>(AcDb::k3dSimplePoly, points, closed);
}

ErrorStatus AcDb3dPolyline::applyTransform(const AcGeMatrix3d& matrix)
{
    for (const std::size_t index : indicesOf<AcDbVertex>(*this, Wanted::All)) {
        const host::Editing<AcDbVertex> vertex = vertices_->edit<AcDbVertex>(index);
        vertex->setPosition(matrix * vertex->position());
    }
    return Acad::eOk;
}
