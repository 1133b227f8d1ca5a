// The vertices of the older polylines and of meshes, which all share one record name.
#include "database/GroupCodes.h"

#include <host/Polylines.h>

namespace {

// A bit apart from the kind bits below, so a control point can belong to a polyline of either
// sort.
constexpr int kControlPoint = 16;
constexpr int kOf3dPolyline = 32;
constexpr int kOfMesh = 64;
constexpr int kOfPolyface = 128;

// The three kind bits must match exactly, as they combine: 192 is a vertex of a polyface mesh, 128
// alone a face record, 64 alone a polygon mesh vertex. Other bits are masked off, so 48 still
// gives 32.
template <int Kind>
bool isVertexOf(const host::GroupList& groups)
{
    return (groups.integer(host::code::kFlags) & (kOf3dPolyline | kOfMesh | kOfPolyface)) == Kind;
}

} // namespace

HOST_DEFINE_ABSTRACT_CLASS(AcDbVertex, AcDbEntity);
HOST_DEFINE_CLASS(AcDb2dVertex, AcDbVertex, L"VERTEX", isVertexOf<0>);
HOST_DEFINE_CLASS(AcDb3dPolylineVertex, AcDbVertex, L"VERTEX", isVertexOf<kOf3dPolyline>);
HOST_DEFINE_CLASS(AcDbPolygonMeshVertex, AcDbVertex, L"VERTEX", isVertexOf<kOfMesh>);
HOST_DEFINE_CLASS(AcDbPolyFaceMeshVertex, AcDbVertex, L"VERTEX", isVertexOf<kOfMesh | kOfPolyface>);
HOST_DEFINE_CLASS(AcDbFaceRecord, AcDbVertex, L"VERTEX", isVertexOf<kOfPolyface>);

bool AcDbVertex::isControlPoint() const
{
    return (flags_ & kControlPoint) != 0;
}

void AcDbVertex::describeVertex(host::GroupFiler& filer, const wchar_t* subclass)
{
    AcDbEntity::describe(filer);
    filer.subclass(L"AcDbVertex");
    // Two subclass markers come before the place. A face record has only its own marker and
    // therefore calls describePlace itself.
    filer.subclass(subclass);
    describePlace(filer);
}

void AcDbVertex::describePlace(host::GroupFiler& filer)
{
    filer.field(10, position_);
    filer.field(70, flags_);
}

host::FlatVertex AcDb2dVertex::flatVertex(double usualStartWidth, double usualEndWidth) const
{
    // A negative width means that the vertex has none of its own. With a usual width of 0.5, -1
    // gives 0.5 but 0 stays 0.
    return {position_.convert2d(), bulge_, startWidth_ < 0 ? usualStartWidth : startWidth_,
            endWidth_ < 0 ? usualEndWidth : endWidth_};
}

Acad::ErrorStatus AcDb2dVertex::setFlatVertex(const host::FlatVertex& vertex, double elevation)
{
    // The position goes first because setting it can fail; the other values change only after it
    // succeeds.
    const Acad::ErrorStatus status = setPosition(AcGePoint3d(vertex.point, elevation));
    if (status == Acad::eOk) {
        bulge_ = vertex.bulge;
        startWidth_ = vertex.startWidth;
        endWidth_ = vertex.endWidth;
    }
    return status;
}

void AcDb2dVertex::describe(host::GroupFiler& filer)
{
    describeVertex(filer, L"AcDb2dVertex");
    // The default is not 0, since 0 is a width that a vertex may really have.
    filer.optional(40, startWidth_, kUsualWidth);
    filer.optional(41, endWidth_, kUsualWidth);
    filer.optional(42, bulge_);
}

// The flag lets isVertexOf find this class again when the record is read.
AcDb3dPolylineVertex::AcDb3dPolylineVertex(const AcGePoint3d& position) : AcDbVertex(kOf3dPolyline, position) {}

void AcDb3dPolylineVertex::describe(host::GroupFiler& filer)
{
    describeVertex(filer, L"AcDb3dPolylineVertex");
}

void AcDbFaceRecord::describe(host::GroupFiler& filer)
{
    AcDbEntity::describe(filer);
    filer.subclass(L"AcDbFaceRecord");
    describePlace(filer);
}
