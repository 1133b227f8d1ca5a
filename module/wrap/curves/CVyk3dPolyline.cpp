#include "wrap/curves/CVyk3dPolyline.h"

#include "wrap/curves/VertexObjects.h"

VykResultCode CVyk3dPolyline::createPolyline(bool open, AcDb::Poly3dType type, int colorIndex)
{
    return append(std::make_unique<AcDb3dPolyline>(type, m_vertices, !open), colorIndex);
}

VykResultCode CVyk3dPolyline::attach(AcDbObjectId id)
{
    return attachExactly<AcDb3dPolyline>(id, [this](const AcDb3dPolyline&) { m_vertices = getEntityVertices(); });
}

VykResultCode CVyk3dPolyline::getVertexAt(int index, AcGePoint3d& point) const
{
    if (index < 0 || index >= getVertexCount())
        return VykResultCode::Failed;
    point = m_vertices[index];
    return VykResultCode::Ok;
}

AcGePoint3dArray CVyk3dPolyline::getEntityVertices() const
{
    return vertexPositions<AcDb3dPolylineVertex, AcDb3dPolyline>(id());
}

VykResultCode CVyk3dPolyline::isClosed(bool& closed) const
{
    return readObject<AcDb3dPolyline>(id(), [&](const AcDb3dPolyline& polyline) { closed = polyline.isClosed(); });
}

VykResultCode CVyk3dPolyline::getArea(double& area) const
{
    area = 0;
    return readObject<AcDb3dPolyline>(id(), [&](const AcDb3dPolyline& polyline) { return polyline.getArea(area); });
}
