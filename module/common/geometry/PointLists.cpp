#include "common/geometry/PointLists.h"

#include "common/geometry/Directions.h"
#include "wrap/curves/CVyk2dPolyline.h"
#include "wrap/curves/CVyk3dPolyline.h"
#include "wrap/curves/CVykPolyline.h"
#include "wrap/geometry/CVykGeo.h"
#include "wrap/geometry/PlaneGeometry.h"

#include <algorithm>

namespace {

AcGePoint3dArray rectangle(double left, double bottom, double right, double top, double z, bool closed)
{
    AcGePoint3dArray corners{{left, bottom, z}, {right, bottom, z}, {right, top, z}, {left, top, z}};
    if (closed)
        corners.append(corners.first());
    return corners;
}

template <class Polyline>
bool readOutline(AcDbObjectId id, AcGePoint3dArray& points)
{
    Polyline polyline;
    if (failed(polyline.attach(id)))
        return false;
    polyline.getVertices(points);
    bool closed = false;
    polyline.isClosed(closed);
    if (closed && !points.isEmpty())
        points.append(points.first());
    return true;
}

bool isAnEndOf(const AcGePoint3d& from, const AcGePoint3d& to, double x, double y)
{
    double param = 0;
    perpendicularParam2d(from.x, from.y, to.x, to.y, x, y, param);
    return isZeroTol(param, kGeoTolerance) || isEqualTol(param, 1, kGeoTolerance);
}

bool sidesCross(const AcGePoint3d& a1, const AcGePoint3d& a2, const AcGePoint3d& b1, const AcGePoint3d& b2)
{
    double x = 0, y = 0;
    return intersectLines2d(a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y, x, y) == LineMeeting::WithinBoth &&
           !(isAnEndOf(a1, a2, x, y) && isAnEndOf(b1, b2, x, y));
}

template <class T, class Key>
void sortByKey(AcArray<T>& items, bool ascending, Key key)
{
    std::stable_sort(items.begin(), items.end(),
                     [&](const T& a, const T& b) { return ascending ? key(a) < key(b) : key(b) < key(a); });
}

} // namespace

AcGePoint3dArray getRectangleFromThreePoints(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                                             CString* pMessage)
{
    const bool square = isZeroTol((p1 - p2).convert2d().dotProduct((p3 - p2).convert2d()), kGeoTolerance);
    if (pMessage)
        *pMessage = square ? L"" : L"\n辺が直交していません";
    if (!square)
        return {};
    return {p1, p2, p3, p1 + (p3 - p2)};
}

AcGePoint3dArray getRectangleCorners(const AcGePoint3d& p1, const AcGePoint3d& p2, bool closed, double elevation)
{
    const auto [left, right] = std::minmax(p1.x, p2.x);
    const auto [bottom, top] = std::minmax(p1.y, p2.y);
    return rectangle(left, bottom, right, top, elevation, closed);
}

AcGePoint3dArray getRectanglePointsWithMargin(const AcGePoint3d& lowerLeft, const AcGePoint3d& upperRight,
                                              double margin, bool closed)
{
    return rectangle(lowerLeft.x - margin, lowerLeft.y - margin, upperRight.x + margin, upperRight.y + margin, 0,
                     closed);
}

bool containsPoint(const AcGePoint3dArray& points, const AcGePoint3d& point)
{
    return std::any_of(points.begin(), points.end(),
                       [&](const AcGePoint3d& other) { return CVykGeo::isEqualPoint(other, point); });
}

void removeDuplicatePoints(AcGePoint3dArray& points)
{
    CVykGeo::removeDuplicatePoints(points);
}

AcGePoint3dArray removeConsecutiveDuplicatePoints(const AcGePoint3dArray& points, bool use2d)
{
    const auto distance = [use2d](const AcGePoint3d& a, const AcGePoint3d& b) {
        return use2d ? planDistance(a, b) : a.distanceTo(b);
    };
    AcGePoint3dArray kept;
    for (const AcGePoint3d& point : points) {
        if (kept.isEmpty() || distance(kept.last(), point) > kGeoTolerance)
            kept.append(point);
    }
    return kept;
}

AcGePoint3dArray closePointList(const AcGePoint3dArray& points)
{
    AcGePoint3dArray closed = points;
    if (!points.isEmpty() && points.last().distanceTo(points.first()) > kGeoTolerance)
        closed.append(points.first());
    return closed;
}

AcGePoint3dArray getPolylinePointsById(AcDbObjectId id)
{
    AcGePoint3dArray points;
    if (CVykPolyline polyline; succeeded(polyline.attach(id)))
        polyline.getVertices(points);
    return points;
}

AcGePoint3dArray getOutlinePoints(AcDbObjectId id)
{
    AcGePoint3dArray points;
    if (!readOutline<CVyk3dPolyline>(id, points) && !readOutline<CVyk2dPolyline>(id, points))
        readOutline<CVykPolyline>(id, points);
    return points;
}

bool isSelfIntersecting(const AcGePoint3dArray& points)
{
    // Neighbouring sides can only meet at their common corner.
    for (int a = 0; a + 1 < points.length(); ++a) {
        for (int b = a + 2; b + 1 < points.length(); ++b) {
            if (sidesCross(points[a], points[a + 1], points[b], points[b + 1]))
                return true;
        }
    }
    return false;
}

void sortPointsAlongCurve(const AcDbCurve& curve, AcGePoint3dArray& points, bool ascending)
{
    CVykGeo::sortPointsAlongCurve(points, curve, ascending);
}

void sortPointsAlongDirection(AcGePoint3dArray& points, const AcGeVector3d& direction, bool ascending)
{
    sortByKey(points, ascending, [&](const AcGePoint3d& point) { return point.asVector().dotProduct(direction); });
}

int sortDoubles(AcGeDoubleArray& values, bool ascending)
{
    sortByKey(values, ascending, [](double value) { return value; });
    return values.length();
}
