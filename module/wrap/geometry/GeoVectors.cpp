// CVykGeo: comparisons, vectors and means of points.
#include "wrap/geometry/CVykGeo.h"

#include "wrap/geometry/PlaneGeometry.h"

#include <cmath>

namespace CVykGeo {

// Each axis is compared by itself, so points that differ in several axes can be slightly further
// apart than the tolerance and still be equal.
bool isEqualPoint(const AcGePoint3d& a, const AcGePoint3d& b, bool withZ)
{
    return isEqualTol(a.x, b.x, kGeoTolerance) && isEqualTol(a.y, b.y, kGeoTolerance) &&
           (!withZ || isEqualTol(a.z, b.z, kGeoTolerance));
}

double cross2d(double ax, double ay, double bx, double by)
{
    return crossProduct2d(ax, ay, bx, by);
}

double dot2d(double ax, double ay, double bx, double by)
{
    return dotProduct2d(ax, ay, bx, by);
}

double distance2dTol(double x1, double y1, double x2, double y2)
{
    // The squared length meets the tolerance of 1e-6, so distances below about 0.001 read as 0:
    // 0.0005 squares to 2.5e-7 and vanishes, while 0.002 squares to 4e-6 and is kept.
    const double squared = AcGeVector2d(x2 - x1, y2 - y1).lengthSqrd();
    return isZeroTol(squared, kGeoTolerance) ? 0 : std::sqrt(squared);
}

void angleVector(double angle, AcGeVector3d& unit)
{
    unit.set(std::cos(angle), std::sin(angle), 0);
}

void vectorBetween(const AcGePoint3d& from, const AcGePoint3d& to, AcGeVector3d& vector)
{
    vector = to - from;
}

void vector2dBetween(const AcGePoint2d& from, const AcGePoint2d& to, AcGeVector2d& vector)
{
    vector = to - from;
}

void addVector(const AcGePoint3d& point, const AcGeVector3d& vector, AcGePoint3d& sum)
{
    sum = point + vector;
}

// The Z of moved is not touched, so a caller with a fresh point must set it. This carries over to
// offsetPoint2d, polarPoint and the functions built on them. Point and moved may be the same
// object, since each coordinate is read before it is written.
void translate2d(const AcGePoint3d& point, const AcGeVector2d& vector, AcGePoint3d& moved)
{
    moved.x = point.x + vector.x;
    moved.y = point.y + vector.y;
}

void scale2d(const AcGeVector2d& vector, double factor, AcGeVector2d& scaled)
{
    scaled = vector * factor;
}

void rotate90(const AcGeVector2d& vector, AcGeVector2d& turned)
{
    turned = vector.perpVector();
}

void rotateMinus90(const AcGeVector2d& vector, AcGeVector2d& turned)
{
    turned = -vector.perpVector();
}

void getAngle(const AcGePoint3d& from, const AcGePoint3d& to, double& angle)
{
    angle = (to - from).convert2d().angle();
}

void polarPoint(const AcGePoint3d& from, double distance, double angle, AcGePoint3d& point)
{
    // The direction has unit length, so the factor is the distance itself, and a negative distance
    // goes the opposite way.
    offsetPoint2d(from, distance, {std::cos(angle), std::sin(angle)}, point);
}

void offsetPoint2d(const AcGePoint3d& from, double factor, const AcGeVector2d& vector, AcGePoint3d& point)
{
    translate2d(from, vector * factor, point);
}

// This is the mean of the listed points, not the centre of the area they enclose: a closing point
// that repeats the first is counted twice and pulls the result towards it. An empty list gives the
// origin, which also avoids dividing by zero. With flat, Z is 0 instead of the mean height.
AcGePoint3d centroid(const AcGePoint3dArray& points, bool flat)
{
    if (points.isEmpty())
        return AcGePoint3d::kOrigin;
    AcGePoint3d sum;
    for (const AcGePoint3d& point : points)
        sum += point.asVector();
    if (flat)
        sum.z = 0;
    return sum / points.length();
}

AcGePoint3d midPoint(const AcGePoint3d& a, const AcGePoint3d& b, bool flat)
{
    return centroid({a, b}, flat);
}

AcGePoint3d extentsCenter(const AcDbExtents& extents, bool flat)
{
    return midPoint(extents.minPoint(), extents.maxPoint(), flat);
}

VykResultCode midPoint3d(const AcGePoint3d& a, const AcGePoint3d& b, AcGePoint3d& middle)
{
    // Equal points are refused here and leave middle unchanged, whereas midPoint accepts them.
    if (isEqualPoint(a, b))
        return VykResultCode::Failed;
    middle = midPoint(a, b, false);
    return VykResultCode::Ok;
}

} // namespace CVykGeo
