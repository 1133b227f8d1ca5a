#include "database/PlaneFrame.h"

#include "geometry/Angles.h"

namespace host {
namespace {

constexpr int kNormalCode = 210;

} // namespace

PlaneFrame PlaneFrame::along(const AcGeVector3d& xAxis, const AcGeVector3d& normal)
{
    return {normal, (AcGeMatrix3d::worldToPlane(normal) * xAxis).convert2d().angle()};
}

AcGeVector3d PlaneFrame::xAxis() const
{
    const AcGeVector2d direction = directionAt(rotation);
    return AcGeMatrix3d::planeToWorld(normal) * AcGeVector3d(direction.x, direction.y, 0);
}

AcGeMatrix3d PlaneFrame::at(const AcGePoint3d& origin) const
{
    const AcGeVector3d x = xAxis();
    return AcGeMatrix3d().setCoordSystem(origin, x, normal.crossProduct(x), normal);
}

MappedFrame::MappedFrame(const PlaneFrame& before, const AcGeMatrix3d& matrix)
{
    const AcGeVector3d x = matrix * before.xAxis();
    const AcGeVector3d y = matrix * before.yAxis();
    frame = PlaneFrame::along(x, x.normal().crossProduct(y.normal()).normal());
    xScale = x.length();
    yScale = y.dotProduct(frame.yAxis());
    skew = y.dotProduct(frame.xAxis());

    // Moving and turning must not wear round sizes down.
    constexpr double kNoise = 1e-13;
    for (double* scale : {&xScale, &yScale}) {
        if (std::abs(*scale - 1) < kNoise)
            *scale = 1;
    }
    if (std::abs(yScale - xScale) < kNoise * xScale)
        yScale = xScale;
    if (std::abs(skew) < kNoise * yScale)
        skew = 0;
}

void readNormal(GroupFiler& filer, AcGeVector3d& normal)
{
    if (const Group* group = filer.take(kNormalCode)) {
        const AcGeVector3d given = group->point().asVector();
        normal = given.isZeroLength() ? AcGeVector3d::kZAxis : given.normal();
    }
}

void writeNormal(GroupFiler& filer, const AcGeVector3d& normal)
{
    if (normal != AcGeVector3d::kZAxis)
        filer.put(kNormalCode, normal);
}

void describePlanePoint(GroupFiler& filer, int code, const AcGeVector3d& normal, AcGePoint3d& point)
{
    if (!filer.reading())
        filer.put(code, AcGeMatrix3d::worldToPlane(normal) * point);
    else if (const Group* group = filer.take(code))
        point = AcGeMatrix3d::planeToWorld(normal) * group->point();
}

} // namespace host
