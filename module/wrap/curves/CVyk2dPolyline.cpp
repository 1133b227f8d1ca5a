#include "wrap/curves/CVyk2dPolyline.h"

#include "wrap/curves/VertexObjects.h"

VykResultCode CVyk2dPolyline::attach(AcDbObjectId id)
{
    return attachExactly<AcDb2dPolyline>(id, [this](const AcDb2dPolyline& polyline) {
        m_vertices.removeAll();
        m_bulges.removeAll();
        forEachVertex<AcDb2dVertex>(polyline, [this](const AcDb2dVertex& vertex) {
            m_vertices.append(vertex.position());
            m_bulges.append(vertex.bulge());
        });
    });
}

AcGePoint3dArray CVyk2dPolyline::getEntityVertices() const
{
    return vertexPositions<AcDb2dVertex, AcDb2dPolyline>(id());
}

VykResultCode CVyk2dPolyline::isClosed(bool& closed) const
{
    return readObject<AcDb2dPolyline>(id(), [&](const AcDb2dPolyline& polyline) { closed = polyline.isClosed(); });
}

VykResultCode CVyk2dPolyline::getArea(double& area) const
{
    area = 0;
    return readObject<AcDb2dPolyline>(id(), [&](const AcDb2dPolyline& polyline) { return polyline.getArea(area); });
}
