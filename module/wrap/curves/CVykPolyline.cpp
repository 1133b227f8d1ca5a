// CVykPolyline: creation, queries and edits of vertices.
#include "wrap/curves/CVykPolyline.h"

#include "wrap/curves/PolylineVertices.h"
#include "wrap/geometry/Bulge.h"
#include "wrap/geometry/CVykGeo.h"

#include <algorithm>
#include <cmath>

namespace {

bool isIndexBelow(int index, int limit)
{
    return index >= 0 && index < limit;
}

/// Keeps what follows `cut`, the point at `param`.
void dropStart(PolylineVertices& vertices, double param, const AcGePoint2d& cut)
{
    const double segment = std::floor(param);
    vertices.erase(vertices.begin(), vertices.begin() + static_cast<int>(segment));
    vertices.front().point = cut;
    vertices.front().bulge = bulgeOfPart(vertices.front().bulge, segment + 1 - param);
}

/// Keeps what leads up to `cut`, the point at `param`.
void dropEnd(PolylineVertices& vertices, double param, const AcGePoint2d& cut)
{
    const int segment = static_cast<int>(std::ceil(param)) - 1;
    vertices.resize(segment + 2);
    vertices.back().point = cut;
    vertices[segment].bulge = bulgeOfPart(vertices[segment].bulge, param - segment);
}

} // namespace

/// Runs `change(AcDbPolyline&)`, which gives a host status, and then refreshes the cache.
template <class Edit>
VykResultCode CVykPolyline::edit(Edit&& change)
{
    if (isNull())
        return VykResultCode::NullObjectId;
    const Opened<AcDbPolyline> pPolyline(id(), AcDb::kForWrite);
    if (!pPolyline)
        return VykResultCode::Failed;
    const VykResultCode result = pPolyline.apply(change);
    loadCache(*pPolyline);
    return result;
}

void CVykPolyline::loadCache(const AcDbPolyline& polyline)
{
    AcGeDoubleArray bulges;
    m_vertices.removeAll();
    getPolylineVertices(&polyline, m_vertices, bulges);
    m_thickness = polyline.thickness();
    m_elevation = polyline.elevation();
}

VykResultCode CVykPolyline::createPolyline(bool open, int colorIndex)
{
    PolylinePtr pPolyline;
    const VykResultCode result = buildPolylineFromPoints(pPolyline, m_vertices, !open);
    return failed(result) ? result : append(std::move(pPolyline), colorIndex);
}

VykResultCode CVykPolyline::attach(AcDbObjectId id)
{
    return attachExactly<AcDbPolyline>(id, [this](const AcDbPolyline& polyline) { loadCache(polyline); });
}

VykResultCode CVykPolyline::getVertexAt(int index, AcGePoint3d& point) const
{
    if (!isIndexBelow(index, getVertexCount()))
        return VykResultCode::Failed;
    point = m_vertices[index];
    return VykResultCode::Ok;
}

VykResultCode CVykPolyline::isClosed(bool& closed) const
{
    return readObject<AcDbPolyline>(id(), [&](const AcDbPolyline& polyline) { closed = polyline.isClosed(); });
}

VykResultCode CVykPolyline::getArea(double& area) const
{
    return readObject<AcDbPolyline>(id(), [&](const AcDbPolyline& polyline) { return polyline.getArea(area); });
}

bool CVykPolyline::hasBulges() const
{
    const Opened<AcDbPolyline> pPolyline(id());
    return pPolyline && pPolyline->hasBulges();
}

VykResultCode CVykPolyline::getVerticesAndBulges(AcGePoint3dArray& points, AcGeDoubleArray& bulges) const
{
    return readObject<AcDbPolyline>(
        id(), [&](const AcDbPolyline& polyline) { return getPolylineVertices(&polyline, points, bulges); });
}

bool CVykPolyline::isEqualTo(AcDbObjectId otherId) const
{
    const Opened<AcDbPolyline> pOwn(id());
    const Opened<AcDbPolyline> pOther(otherId);
    const auto areEqual = [](const PolylineVertex& a, const PolylineVertex& b) {
        return CVykGeo::isEqualPoint(AcGePoint3d(a.point), AcGePoint3d(b.point)) &&
               isEqualTol(a.bulge, b.bulge, kGeoTolerance);
    };
    return pOwn && pOther && std::ranges::equal(verticesOf(*pOwn), verticesInPlaneOf(*pOwn, *pOther), areEqual);
}

VykResultCode CVykPolyline::setVertexAt(int index, const AcGePoint3d& point, double bulge)
{
    return edit([&](AcDbPolyline& polyline) {
        if (!isIndexBelow(index, polyline.numVerts()))
            return Acad::eInvalidInput;
        polyline.setPointAt(index, inPlaneOf(polyline, point));
        return polyline.setBulgeAt(index, bulge);
    });
}

VykResultCode CVykPolyline::addVertexAt(int index, const AcGePoint3d& point, double bulge)
{
    return edit([&](AcDbPolyline& polyline) {
        if (!isIndexBelow(index, polyline.numVerts() + 1))
            return Acad::eInvalidInput;
        return polyline.addVertexAt(index, inPlaneOf(polyline, point), bulge);
    });
}

VykResultCode CVykPolyline::removeVertexAt(int index)
{
    return edit([&](AcDbPolyline& polyline) {
        return isIndexBelow(index, polyline.numVerts()) ? polyline.removeVertexAt(index) : Acad::eInvalidInput;
    });
}

VykResultCode CVykPolyline::setVerticesAndBulges(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges)
{
    return edit([&](AcDbPolyline& polyline) {
        if (bulges.length() < points.length())
            return Acad::eInvalidInput;
        PolylineVertices vertices;
        for (int i = 0; i < points.length(); ++i)
            vertices.push_back({inPlaneOf(polyline, points[i]), bulges[i]});
        replaceVertices(polyline, vertices);
        return Acad::eOk;
    });
}

VykResultCode CVykPolyline::trimAtPoint(const AcGePoint3d& point, bool removeStart)
{
    // A point off the polyline leaves the parameter at the start, which is refused.
    double param = 0;
    getParamAtPoint(point, param);
    return trimAtParam(param, removeStart);
}

VykResultCode CVykPolyline::trimAtParam(double param, bool removeStart)
{
    double endParam = 0;
    getEndParam(endParam);
    if (!(param > 0 && param < endParam))
        return VykResultCode::InvalidInput;
    return writeObject<AcDbPolyline>(id(), [&](AcDbPolyline& polyline) {
        if (polyline.isClosed())
            return VykResultCode::Failed;
        AcGePoint3d cut;
        if (const VykResultCode result = toResult(polyline.getPointAtParam(param, cut)); failed(result))
            return result;
        PolylineVertices vertices = verticesOf(polyline);
        (removeStart ? dropStart : dropEnd)(vertices, param, inPlaneOf(polyline, cut));
        replaceVertices(polyline, vertices);
        loadCache(polyline);
        return VykResultCode::Ok;
    });
}

VykResultCode CVykPolyline::buildPolyline(PolylinePtr& pPolyline, const AcGePoint3dArray& points, bool closed,
                                          const AcGeDoubleArray& bulges)
{
    if (points.length() != bulges.length())
        return VykResultCode::Failed;
    auto pNew = std::make_unique<AcDbPolyline>();
    for (int i = 0; i < points.length(); ++i) {
        if (const VykResultCode result = toResult(pNew->addVertexAt(i, points[i].convert2d(), bulges[i]));
            failed(result))
            return result;
    }
    pNew->setClosed(closed);
    pPolyline = std::move(pNew);
    return VykResultCode::Ok;
}

VykResultCode CVykPolyline::buildPolylineFromPoints(PolylinePtr& pPolyline, const AcGePoint3dArray& points, bool closed)
{
    return buildPolyline(pPolyline, points, closed, AcGeDoubleArray().setLogicalLength(points.length()));
}

VykResultCode CVykPolyline::getPolylineVertices(const AcDbPolyline* pPolyline, AcGePoint3dArray& points,
                                                AcGeDoubleArray& bulges)
{
    if (!pPolyline)
        return VykResultCode::Failed;
    for (int i = 0; i < pPolyline->numVerts(); ++i) {
        AcGePoint3d point;
        double bulge = 0;
        pPolyline->getPointAt(i, point);
        pPolyline->getBulgeAt(i, bulge);
        points.append(point);
        bulges.append(bulge);
    }
    return VykResultCode::Ok;
}
