// Points and vectors, in the plane and in space.
#include "geometry/Angles.h"

#include <host/Geometry.h>

constinit const AcGeTol AcGeContext::gTol;
constinit const AcGePoint2d AcGePoint2d::kOrigin;
constinit const AcGeVector3d AcGeVector3d::kXAxis{1, 0, 0};
constinit const AcGeVector3d AcGeVector3d::kYAxis{0, 1, 0};
constinit const AcGeVector3d AcGeVector3d::kZAxis{0, 0, 1};
constinit const AcGePoint3d AcGePoint3d::kOrigin;
constinit const AcGePlane AcGePlane::kXYPlane;

AcGeVector2d AcGeVector2d::normal() const
{
    const double size = length();
    return size > 0 ? *this / size : *this;
}

double AcGeVector2d::angle() const
{
    return host::normalizedAngle(std::atan2(y, x));
}

bool AcGePoint2d::isEqualTo(const AcGePoint2d& p, const AcGeTol& tol) const
{
    return distanceTo(p) <= tol.equalPoint();
}

AcGeVector3d& AcGeVector3d::rotateBy(double angle, const AcGeVector3d& axis)
{
    const AcGeVector3d unit = axis.normal();
    const AcGeVector3d along = unit * dotProduct(unit);
    const AcGeVector2d turn = host::directionAt(angle);
    return *this = along + (*this - along) * turn.x + unit.crossProduct(*this) * turn.y;
}

AcGeVector3d& AcGeVector3d::transformBy(const AcGeMatrix3d& matrix)
{
    return *this = matrix * *this;
}

AcGeVector3d AcGeVector3d::normal() const
{
    const double size = length();
    return size > 0 ? *this / size : *this;
}

AcGeVector3d AcGeVector3d::perpVector() const
{
    return x == 0 && y == 0 ? kXAxis : AcGeVector3d(-y, x, 0).normal();
}

double AcGeVector3d::angleTo(const AcGeVector3d& v) const
{
    // Adding zero turns a dot product of -0 into +0, so that a zero vector answers 0 and not pi.
    return std::atan2(crossProduct(v).length(), dotProduct(v) + 0.0);
}

double AcGeVector3d::angleTo(const AcGeVector3d& v, const AcGeVector3d& reference) const
{
    const double angle = angleTo(v);
    return crossProduct(v).dotProduct(reference) < 0 ? host::normalizedAngle(-angle) : angle;
}

AcGeVector2d AcGeVector3d::convert2d(const AcGePlane& plane) const
{
    return (AcGeMatrix3d::worldToPlane(plane.normal()) * *this).convert2d();
}

bool AcGeVector3d::isEqualTo(const AcGeVector3d& v, const AcGeTol& tol) const
{
    return (*this - v).length() <= tol.equalVector();
}

bool AcGeVector3d::isParallelTo(const AcGeVector3d& v, const AcGeTol& tol) const
{
    return !isZeroLength() && !v.isZeroLength() && normal().crossProduct(v.normal()).length() <= tol.equalVector();
}

bool AcGeVector3d::isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol) const
{
    return isParallelTo(v, tol) && dotProduct(v) > 0;
}

AcGePoint3d& AcGePoint3d::transformBy(const AcGeMatrix3d& matrix)
{
    return *this = matrix * *this;
}

AcGePoint2d AcGePoint3d::convert2d(const AcGePlane& plane) const
{
    return AcGePoint2d::kOrigin + (*this - plane.pointOnPlane()).convert2d(plane);
}

bool AcGePoint3d::isEqualTo(const AcGePoint3d& p, const AcGeTol& tol) const
{
    return distanceTo(p) <= tol.equalPoint();
}
