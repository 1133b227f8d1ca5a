// The three polylines: the lightweight one, and the older 2-D and 3-D kinds whose vertices are entities of their own.
#pragma once

#include <host/Curves.h>
#include <host/GeCurves.h>
#include <host/Indirect.h>
#include <host/ObjectIterator.h>

#include <vector>

namespace host {

// The bulge and the widths are those of the segment that leaves the vertex.
struct FlatVertex {
    AcGePoint2d point;
    double bulge = 0;
    double startWidth = 0;
    double endWidth = 0;
    int identifier = 0; // given by some files
};

// The shape of a flat polyline, in the coordinates of its own plane.
struct FlatPath {
    std::vector<FlatVertex> vertices;
    double elevation = 0;
    bool closed = false;
};

} // namespace host

// What the lightweight and the 2-D polyline share.
class AcDbFlatPolyline : public AcDbCurve {
    HOST_ABSTRACT_CLASS(AcDbFlatPolyline)

    Acad::ErrorStatus getOffsetCurves(double distance, AcDbVoidPtrArray& curves) const override;
    Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const override;
    // From the bulges themselves, however flat.
    Acad::ErrorStatus getArea(double& area) const override;
    // Into lines and arcs.
    Acad::ErrorStatus explode(AcDbVoidPtrArray& pieces) const override { return explodeIntoSegments(pieces); }

    // The rest is for the host; database/curves/FlatPath.h makes paths from chains.

    virtual host::FlatPath path() const = 0;
    virtual Acad::ErrorStatus setPath(host::FlatPath path) = 0;

    host::Chain chain() const override;
    Acad::ErrorStatus setSegment(int index, const host::Segment& segment) override;
    void draw(host::Canvas& canvas) const override;

protected:
    std::unique_ptr<AcDbCurve> pieceOf(const host::Chain& shape, const host::Stretch& stretch) const override;
    // Maps the path and the extrusion, or neither.
    Acad::ErrorStatus transformPath(host::FlatPath& path, const AcGeMatrix3d& matrix);

private:
    virtual std::unique_ptr<AcDbFlatPolyline> createSibling() const = 0;
    std::unique_ptr<AcDbCurve> siblingAlong(host::FlatPath path) const;
};

// A bulge is the tangent of a quarter of its segment's sweep, positive for counter-clockwise. 2-D points are in the
// polyline's own plane, 3-D points in the world. An index that is out of range is eInvalidIndex.
class AcDbPolyline : public AcDbFlatPolyline {
    HOST_CLASS(AcDbPolyline)

    int numVerts() const { return static_cast<int>(path_.vertices.size()); }
    bool isClosed() const override { return path_.closed; }
    Acad::ErrorStatus setClosed(bool closed) { return assign(path_.closed, closed); }
    double elevation() const { return path_.elevation; }
    Acad::ErrorStatus setElevation(double elevation) { return assign(path_.elevation, elevation); }
    bool hasBulges() const;

    Acad::ErrorStatus getPointAt(int index, AcGePoint2d& point) const;
    Acad::ErrorStatus getPointAt(int index, AcGePoint3d& point) const;
    Acad::ErrorStatus getBulgeAt(int index, double& bulge) const;
    Acad::ErrorStatus getWidthsAt(int index, double& startWidth, double& endWidth) const;
    // eInvalidInput for a straight segment.
    Acad::ErrorStatus getArcSegAt(int index, AcGeCircArc2d& arc) const;
    Acad::ErrorStatus getArcSegAt(int index, AcGeCircArc3d& arc) const;

    Acad::ErrorStatus setPointAt(int index, const AcGePoint2d& point);
    Acad::ErrorStatus setBulgeAt(int index, double bulge);
    Acad::ErrorStatus setWidthsAt(int index, double startWidth, double endWidth);
    // An index of numVerts() appends. A negative width stands for the polyline's constant width, or else for none.
    Acad::ErrorStatus addVertexAt(int index, const AcGePoint2d& point, double bulge = 0, double startWidth = -1,
                                  double endWidth = -1);
    Acad::ErrorStatus removeVertexAt(int index);
    // Keeps the first `count` vertices when `reuse` is set, and else none.
    Acad::ErrorStatus reset(bool reuse, int count);

    host::FlatPath path() const override { return path_; }
    Acad::ErrorStatus setPath(host::FlatPath path) override { return assign(path_, std::move(path)); }
    void describe(host::GroupFiler& filer) override;

private:
    std::unique_ptr<AcDbFlatPolyline> createSibling() const override { return std::make_unique<AcDbPolyline>(); }
    Acad::ErrorStatus applyTransform(const AcGeMatrix3d& matrix) override { return transformPath(path_, matrix); }
    bool hasVertex(int index) const { return index >= 0 && index < numVerts(); }
    Acad::ErrorStatus getArc(int index, const AcGeVector3d& normal, host::Segment& arc) const;

    host::FlatPath path_;
    bool continuousLinetype_ = false;
};

namespace AcDb {
enum Poly3dType { k3dSimplePoly = 0, k3dQuadSplinePoly = 1, k3dCubicSplinePoly = 2 };
}

class AcDbVertex : public AcDbEntity {
    HOST_ABSTRACT_CLASS(AcDbVertex)

    // In the polyline's own plane for a 2-D vertex, and else in the world.
    AcGePoint3d position() const { return position_; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& position) { return assign(position_, position); }
    // It shapes a spline-fitted polyline, which does not pass through it.
    bool isControlPoint() const;

protected:
    explicit AcDbVertex(int flags, const AcGePoint3d& position = {}) : position_(position), flags_(flags) {}

    void describeVertex(host::GroupFiler& filer, const wchar_t* subclass);
    void describePlace(host::GroupFiler& filer);

    AcGePoint3d position_;
    int flags_;
};

class AcDb2dVertex : public AcDbVertex {
    HOST_CLASS(AcDb2dVertex)

    AcDb2dVertex() : AcDbVertex(0) {}

    double bulge() const { return bulge_; }

    // The rest is for the host.

    // A width that the vertex does not give is the polyline's.
    host::FlatVertex flatVertex(double usualStartWidth, double usualEndWidth) const;
    Acad::ErrorStatus setFlatVertex(const host::FlatVertex& vertex, double elevation);
    void describe(host::GroupFiler& filer) override;

private:
    static constexpr double kUsualWidth = -1;

    double bulge_ = 0;
    double startWidth_ = kUsualWidth;
    double endWidth_ = kUsualWidth;
};

class AcDb3dPolylineVertex : public AcDbVertex {
    HOST_CLASS(AcDb3dPolylineVertex)

    explicit AcDb3dPolylineVertex(const AcGePoint3d& position = {});

    void describe(host::GroupFiler& filer) override;
};

// The host does not understand meshes, but tells their parts from other entities.
class AcDbPolygonMeshVertex : public AcDbVertex {
    HOST_CLASS(AcDbPolygonMeshVertex)

    AcDbPolygonMeshVertex() : AcDbVertex(0) {}
    void describe(host::GroupFiler& filer) override { describeVertex(filer, L"AcDbPolygonMeshVertex"); }
};

class AcDbPolyFaceMeshVertex : public AcDbVertex {
    HOST_CLASS(AcDbPolyFaceMeshVertex)

    AcDbPolyFaceMeshVertex() : AcDbVertex(0) {}
    void describe(host::GroupFiler& filer) override { describeVertex(filer, L"AcDbPolyFaceMeshVertex"); }
};

class AcDbFaceRecord : public AcDbVertex {
    HOST_CLASS(AcDbFaceRecord)

    AcDbFaceRecord() : AcDbVertex(0) {}
    void describe(host::GroupFiler& filer) override;
};

class AcDb2dPolyline : public AcDbFlatPolyline {
    HOST_CLASS(AcDb2dPolyline)

    AcDb2dPolyline();

    bool isClosed() const override;
    double elevation() const { return elevation_; }
    // Where the vertex lies in the world: its position is in the polyline's own plane.
    AcGePoint3d vertexPosition(const AcDb2dVertex& vertex) const;
    // The vertices have ids only while the polyline is in a drawing.
    AcDbObjectIterator* vertexIterator() const;
    Acad::ErrorStatus openVertex(AcDb2dVertex*& vertex, AcDbObjectId id, AcDb::OpenMode mode) const
    {
        return acdbOpenObject(vertex, id, mode);
    }

    host::FlatPath path() const override;
    Acad::ErrorStatus setPath(host::FlatPath path) override;
    void describe(host::GroupFiler& filer) override;
    using AcDbEntity::subEntities;
    host::SubEntities* subEntities() override { return vertices_.get(); }

private:
    std::unique_ptr<AcDbFlatPolyline> createSibling() const override { return std::make_unique<AcDb2dPolyline>(); }
    Acad::ErrorStatus applyTransform(const AcGeMatrix3d& matrix) override;
    // Reads and writes the vertices with these indices.
    host::FlatPath pathThrough(const std::vector<std::size_t>& indices) const;
    void store(const host::FlatPath& path, const std::vector<std::size_t>& indices);

    host::Indirect<host::SubEntities> vertices_;
    double elevation_ = 0;
    double startWidth_ = 0;
    double endWidth_ = 0;
    int flags_ = 0;
};

class AcDb3dPolyline : public AcDbCurve {
    HOST_CLASS(AcDb3dPolyline)

    AcDb3dPolyline();
    // The host fits no splines: whatever the type, the polyline runs straight through the points.
    AcDb3dPolyline(AcDb::Poly3dType type, const AcGePoint3dArray& points, bool closed = false);

    bool isClosed() const override;
    // The vertices have ids only while the polyline is in a drawing.
    AcDbObjectIterator* vertexIterator() const;
    Acad::ErrorStatus openVertex(AcDb3dPolylineVertex*& vertex, AcDbObjectId id, AcDb::OpenMode mode) const
    {
        return acdbOpenObject(vertex, id, mode);
    }

    Acad::ErrorStatus getOffsetCurves(double, AcDbVoidPtrArray&) const override { return Acad::eNotApplicable; }
    Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const override;
    // Into lines.
    Acad::ErrorStatus explode(AcDbVoidPtrArray& pieces) const override { return explodeIntoSegments(pieces); }

    host::Chain chain() const override;
    Acad::ErrorStatus setSegment(int index, const host::Segment& segment) override;
    void describe(host::GroupFiler& filer) override;
    using AcDbEntity::subEntities;
    host::SubEntities* subEntities() override { return vertices_.get(); }

private:
    std::unique_ptr<AcDbCurve> pieceOf(const host::Chain& shape, const host::Stretch& stretch) const override;
    Acad::ErrorStatus applyTransform(const AcGeMatrix3d& matrix) override;

    host::Indirect<host::SubEntities> vertices_;
    int flags_;
};
