// CVykGeo: making, measuring, thinning and sorting lists of points.
#include "wrap/geometry/CVykGeo.h"

#include "wrap/geometry/Angles.h"
#include "wrap/geometry/SortByKey.h"

#include <cmath>
#include <map>
#include <utility>

namespace CVykGeo {
namespace {

/// Points filed by narrow column and then by Y, so that a look-up compares only near neighbours.
class PointIndex {
public:
    void add(const AcGePoint3d& point) { m_points.emplace(std::pair(columnOf(point), point.y), point); }

    bool holdsEqual(const AcGePoint3d& point) const
    {
        // Equal points differ in X by at most one tolerance, half a column, so they lie in the
        // same column or in adjoining ones. With a tolerance of 1e-6, X values 1.9e-6 and 2.1e-6
        // are equal but fall in columns 0 and 1, which is why both neighbours are searched.
        const double own = columnOf(point);
        for (const double column : {own - 1, own, own + 1}) {
            const auto last = m_points.upper_bound({column, point.y + kReach});
            for (auto it = m_points.lower_bound({column, point.y - kReach}); it != last; ++it) {
                if (isEqualPoint(it->second, point))
                    return true;
            }
        }
        return false;
    }

private:
    // Twice the tolerance, used both as column width and as the margin in Y. The margin only has
    // to be wide enough to miss no equal point, since isEqualPoint makes the final decision.
    static constexpr double kReach = 2 * kGeoTolerance;

    // The column stays a double because its number can outgrow an int: X = 10000 already gives
    // about 5e9.
    static double columnOf(const AcGePoint3d& point) { return std::floor(point.x / kReach); }

    std::multimap<std::pair<double, double>, AcGePoint3d> m_points;
};

AcDbExtents extentsOf(const AcGePoint3dArray& points)
{
    AcDbExtents extents;
    for (const AcGePoint3d& point : points)
        extents.addPoint(point);
    return extents;
}

// Ties go to the later axis: equal spans in X and Y give Y, and a Z span that matches the wider of
// them gives Z.
int widestAxis(const AcGePoint3dArray& points)
{
    enum Axis { X, Y, Z };
    const AcDbExtents extents = extentsOf(points);
    const AcGeVector3d span = extents.maxPoint() - extents.minPoint();
    const Axis inPlane = span.x > span.y ? X : Y;
    return span[inPlane] > span.z ? inPlane : Z;
}

} // namespace

void getArcPoints(const AcGePoint3d& center, double radius, double startAngle, double endAngle, int count,
                  AcGePoint3dArray& points)
{
    // An end angle not greater than the start has a full turn added, so the arc runs
    // counterclockwise through zero: from 350° to 10° sweeps 20°. Equal angles give a whole
    // circle, whose last point falls on its first.
    const double sweep = endAngle - startAngle + (endAngle > startAngle ? 0 : kFullTurn);
    points.setLogicalLength(0);
    for (int i = 0; i < std::max(count, 1); ++i) {
        AcGePoint3d point;
        // Both ends are included, so count points make count - 1 steps: five points over 180° lie
        // 45° apart. The test for i == 0 also keeps a single point from dividing by zero.
        polarPoint(center, radius, i == 0 ? startAngle : startAngle + sweep * i / (count - 1), point);
        points.append(point);
    }
}

VykResultCode getBoundingBox(const AcGePoint3dArray& points, AcGePoint3d& minPoint, AcGePoint3d& maxPoint)
{
    if (points.isEmpty())
        return VykResultCode::Failed;
    const AcDbExtents extents = extentsOf(points);
    // The box is flat: both corners take the Z of the first point, whatever the heights of the
    // others.
    minPoint = AcGePoint3d(extents.minPoint().convert2d(), points.first().z);
    maxPoint = AcGePoint3d(extents.maxPoint().convert2d(), points.first().z);
    return VykResultCode::Ok;
}

VykResultCode getNormal(const AcGePoint3dArray& points, AcGeVector3d& normal)
{
    constexpr int kCorner = 3;
    if (points.length() <= kCorner)
        return VykResultCode::Failed;
    // The edges into and out of the fourth point give the normal, so four points are the minimum
    // and the second is never read. The result is not scaled to unit length. The square (0,0),
    // (1,0), (1,1), (0,1) gives +Z, so a counterclockwise outline faces up.
    normal = (points[kCorner] - points[kCorner - 1]).crossProduct(points.first() - points[kCorner]);
    return VykResultCode::Ok;
}

Orientation getArea(const AcGePoint3dArray& outline, double& area)
{
    // The outline must be closed by repeating its first point, since the last entry is left out of
    // the sum. A unit square has five entries and four corners; its two triangles add 1 each to
    // twiceArea, giving an area of 1. Fewer than four entries give 0 and Counterclockwise.
    const int corners = outline.length() - 1;
    double twiceArea = 0;
    for (int i = 1; i + 1 < corners; ++i)
        twiceArea += (outline[i] - outline.first()).crossProduct(outline[i + 1] - outline.first()).z;
    area = std::abs(twiceArea) / 2;
    return isNegativeTol(twiceArea, kGeoTolerance) ? Orientation::Clockwise : Orientation::Counterclockwise;
}

void reversePoints(AcGePoint3dArray& points)
{
    points.reverse();
}

void removeDuplicatePoints(AcGePoint3dArray& points)
{
    points = uniquePoints(points);
}

AcGePoint3dArray uniquePoints(const AcGePoint3dArray& points)
{
    AcGePoint3dArray unique;
    PointIndex kept;
    // The first of several equal points is kept and the order is preserved. Points are compared
    // only with those kept, so in a chain of X values 0, 0.8e-6 and 1.6e-6 the second is dropped
    // and the third stays.
    for (const AcGePoint3d& point : points) {
        if (!kept.holdsEqual(point)) {
            kept.add(point);
            unique.append(point);
        }
    }
    return unique;
}

void sortPointsByExtent(AcGePoint3dArray& points)
{
    const int axis = widestAxis(points);
    sortByKey(points, [axis](const AcGePoint3d& point) { return point[axis]; });
}

void sortPointsCounterclockwise(AcGePoint3dArray& points, const AcGePoint3d& center)
{
    sortPointsByExtent(points);
    if (!points.isEmpty() && (points.last() - center).crossProduct(points.first() - center).z < 0)
        points.reverse();
}

AcGePoint3dArray sortPointsAlongDirection(const AcGePoint3dArray& points, const AcGePoint3d& origin,
                                          const AcGeVector3d& direction, std::vector<int>* pIndices, bool dropBehind)
{
    // Without a usable direction no point is ahead or behind, so each gets the key 0 and
    // dropBehind drops nothing.
    const bool keepOrder = points.length() < 2 || direction.isZeroLength();
    std::vector<SortPair> pairs;
    for (int i = 0; i < points.length(); ++i) {
        const AcGeVector3d offset = points[i] - origin;
        if (keepOrder)
            pairs.push_back({i, 0});
        else if (direction.dotProduct(offset) > 0)
            pairs.push_back({i, offset.length()});
        else if (!dropBehind)
            pairs.push_back({i, -offset.length()});
    }
    AcGePoint3dArray sorted = orderedBy(pairs, points);
    if (pIndices) {
        pIndices->clear();
        for (const SortPair& pair : pairs)
            pIndices->push_back(pair.index);
    }
    return sorted;
}

} // namespace CVykGeo
