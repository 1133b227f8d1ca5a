// An old-style 2-D polyline, whose vertices are objects of their own. Read only.
#pragma once

#include "wrap/entities/CVykEntity.h"

class CVyk2dPolyline : public CVykEntity {
public:
    /// Fills the cache. Failed, with nothing changed, for any other class.
    VykResultCode attach(AcDbObjectId id);
    VykResultCode attachEntity(const CVykEntity& other) { return attach(other.id()); }

    /// In the world, as for the other polylines, whatever the polyline's own plane.
    void getVertices(AcGePoint3dArray& points) const { points = m_vertices; }
    void getBulges(AcGeDoubleArray& bulges) const { bulges = m_bulges; }

    /// The vertices as they are in the drawing now; empty on failure.
    AcGePoint3dArray getEntityVertices() const;
    VykResultCode isClosed(bool& closed) const;
    /// 0 on failure.
    VykResultCode getArea(double& area) const;

private:
    AcGePoint3dArray m_vertices;
    AcGeDoubleArray m_bulges;
};
