// A 3-D polyline. Its vertices are cached: createPolyline() builds from them, attach() fills them.
#pragma once

#include "wrap/entities/CVykEntity.h"

#include <host/Polylines.h>

class CVyk3dPolyline : public CVykEntity {
public:
    /// Adds a polyline through the cached points, and binds to it. Mind the flag: true is OPEN.
    VykResultCode createPolyline(bool open, AcDb::Poly3dType type, int colorIndex = kByLayer);
    /// Failed, with nothing changed, for any other class.
    VykResultCode attach(AcDbObjectId id);
    VykResultCode attachEntity(const CVykEntity& other) { return attach(other.id()); }

    int getVertexCount() const { return m_vertices.length(); }
    /// Failed for an index out of range.
    VykResultCode getVertexAt(int index, AcGePoint3d& point) const;
    void getVertices(AcGePoint3dArray& points) const { points = m_vertices; }
    void setVertices(const AcGePoint3dArray& points) { m_vertices = points; }

    /// The vertices as they are in the drawing now; empty on failure.
    AcGePoint3dArray getEntityVertices() const;
    VykResultCode isClosed(bool& closed) const;
    /// 0 on failure.
    VykResultCode getArea(double& area) const;

private:
    AcGePoint3dArray m_vertices;
};
