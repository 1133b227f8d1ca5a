#include "wrap/curves/CVyk2dPolyline.h"

#include "wrap/curves/VertexObjects.h"

VykResultCode CVyk2dPolyline::attach(AcDbObjectId id)
{
    return attachExactly<AcDb2dPolyline>(id, [this](const AcDb2dPolyline& polyline) {
        m_vertices.removeAll();
        m_bulges.removeAll();
        forEachVertex<AcDb2dVertex>(polyline, [this, &polyline](const AcDb2dVertex& vertex) {
            m_vertices.append(polyline.vertexPosition(vertex));
            m_bulges.append(vertex.bulge());
        });
    });
}

AcGePoint3dArray CVyk2dPolyline::getEntityVertices() const
{
    AcGePoint3dArray positions;
    readObject<AcDb2dPolyline>(id(), [&positions](const AcDb2dPolyline& polyline) {
        forEachVertex<AcDb2dVertex>(
            polyline, [&](const AcDb2dVertex& vertex) { positions.append(polyline.vertexPosition(vertex)); });
    });
    return positions;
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
