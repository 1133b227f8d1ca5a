// A lightweight polyline. Its vertices are cached: createPolyline() builds from them; attach() and this wrapper's own
// edits fill them.
#pragma once

#include "wrap/curves/CVykCurve.h"

#include <host/Polylines.h>

class CVykPolyline : public CVykCurve {
public:
    using PolylinePtr = std::unique_ptr<AcDbPolyline>;

    /// Adds a polyline of straight segments through the cached X and Y, and binds to it. Mind the flag: true is OPEN.
    VykResultCode createPolyline(bool open, int colorIndex = kByLayer);
    /// Failed, with nothing changed, for any other class.
    VykResultCode attach(AcDbObjectId id);
    VykResultCode attachEntity(const CVykEntity& other) { return attach(other.id()); }

    // The cache.
    int getVertexCount() const { return m_vertices.length(); }
    /// Failed for an index out of range.
    VykResultCode getVertexAt(int index, AcGePoint3d& point) const;
    void getVertices(AcGePoint3dArray& points) const { points = m_vertices; }
    void setVertices(const AcGePoint3dArray& points) { m_vertices = points; }
    void getThickness(double& thickness) const { thickness = m_thickness; }
    void getElevation(double& elevation) const { elevation = m_elevation; }

    // The polyline as it is in the drawing.
    VykResultCode isClosed(bool& closed) const override;
    VykResultCode getArea(double& area) const;
    bool hasBulges() const;
    /// Appends to both.
    VykResultCode getVerticesAndBulges(AcGePoint3dArray& points, AcGeDoubleArray& bulges) const;
    /// The same vertices (in X and Y) and bulges, in the same order. Closedness is not compared.
    bool isEqualTo(AcDbObjectId otherId) const;

    // Edits: NullObjectId when unbound, Failed when it cannot be written, InvalidInput for a bad index.
    VykResultCode setVertexAt(int index, const AcGePoint3d& point, double bulge);
    /// The vertex count as index appends.
    VykResultCode addVertexAt(int index, const AcGePoint3d& point, double bulge);
    VykResultCode removeVertexAt(int index);
    /// Keeps the closed flag, and the widths of the vertices that remain. Needs a bulge for every point.
    VykResultCode setVerticesAndBulges(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges);

    // The polyline as points at Z = 0, each arc replaced by `count` points on it or by points at most about `step`
    // radians apart, its ends included. Vertices can come twice in a row. Empty on failure.
    AcGePoint3dArray tessellate(bool byCount, int count, double step) const;
    AcGePoint3dArray tessellateByCount(int count) const { return tessellate(true, count, 0); }
    AcGePoint3dArray tessellateByStep(double step) const { return tessellate(false, 0, step); }
    VykResultCode appendTessellationByStep(double step, AcGePoint3dArray& points) const;

    // Joining at ends that meet: Failed, with the drawing unchanged, when none do or either polyline is closed.
    // Two that meet at both ends give a closed polyline.
    /// The bound polyline takes the joined shape; the other stays as it is.
    VykResultCode join(const CVykEntity& other, const AcGeTol& tol);
    /// The joined shape becomes a new polyline with the bound one's properties; both sources stay.
    VykResultCode joinToNew(const CVykEntity& other, CVykPolyline& joined, const AcGeTol& tol) const;
    /// The other polyline takes the joined shape; the bound one stays as it is.
    VykResultCode joinIntoOther(const CVykEntity& other, const AcGeTol& tol);

    // Cutting off the part before or after a place strictly between the ends (else InvalidInput). Failed when closed.
    VykResultCode trimAtPoint(const AcGePoint3d& point, bool removeStart);
    VykResultCode trimAtParam(double param, bool removeStart);

    // Polylines that are in no drawing.
    /// Takes X and Y of the points. Mind the flag: here true is CLOSED. Failed when the lists differ in length.
    static VykResultCode buildPolyline(PolylinePtr& pPolyline, const AcGePoint3dArray& points, bool closed,
                                       const AcGeDoubleArray& bulges);
    static VykResultCode buildPolylineFromPoints(PolylinePtr& pPolyline, const AcGePoint3dArray& points, bool closed);
    /// Appends to both; Failed for null.
    static VykResultCode getPolylineVertices(const AcDbPolyline* pPolyline, AcGePoint3dArray& points,
                                             AcGeDoubleArray& bulges);
    /// NullEntityPointer for null or for one polyline given twice.
    static VykResultCode joinPolylines(const AcDbPolyline* pFirst, const AcDbPolyline* pSecond, PolylinePtr& pJoined,
                                       const AcGeTol& tol);
    // Copies with the source's plane and properties; null for null. The reversed one has no widths.
    static PolylinePtr copyPolyline(const AcDbPolyline* pSource);
    static PolylinePtr copyPolylineReversed(const AcDbPolyline* pSource);

private:
    template <class Edit>
    VykResultCode edit(Edit&& change);
    VykResultCode joinedWith(const CVykEntity& other, PolylinePtr& pJoined, const AcGeTol& tol) const;
    void loadCache(const AcDbPolyline& polyline);

    AcGePoint3dArray m_vertices;
    double m_thickness = 0;
    double m_elevation = 0;
};
