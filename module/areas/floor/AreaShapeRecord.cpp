#include "areas/floor/AreaShapeRecord.h"

#include "common/geometry/Directions.h"
#include "common/geometry/PointLists.h"
#include "wrap/database/CVykXList.h"
#include "wrap/entities/CVykEntity.h"
#include "wrap/geometry/Angles.h"
#include "wrap/geometry/CVykGeo.h"

#include <host/GeCurves.h>

#include <cmath>

namespace {

constexpr double kTol = 1e-6;

bool coincide(const AcGePoint3d& a, const AcGePoint3d& b)
{
    return CVykGeo::distance2dTol(a.x, a.y, b.x, b.y) <= kTol;
}

// The foot of `point` on the line through `a` and `b`, at the point's own Z.
bool footOn(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& point, AcGePoint3d& foot)
{
    if (coincide(a, b))
        return false;
    double param = 0;
    if (failed(CVykGeo::perpendicularFoot(a, b, point, foot, param)))
        return false;
    foot.z = point.z;
    return true;
}

} // namespace

AcGePoint3d ShapeArc::pointAt(double angle) const
{
    return {center.x + radius * std::cos(angle), center.y + radius * std::sin(angle), 0};
}

double ShapeArc::sweepDegrees() const
{
    return radiansToDegrees(sweepAngle(startAngle, endAngle, kTol, /*rejectStraight=*/false));
}

bool AreaShapeRecord::arcCenter(AcGePoint3d& center) const
{
    const AcGeVector3d a = flat(p2) - flat(p1);
    const AcGeVector3d b = flat(p3) - flat(p1);
    const double cross = planCross(a, b);
    if (std::abs(cross) <= kTol)
        return false;
    const double aa = a.x * a.x + a.y * a.y;
    const double bb = b.x * b.x + b.y * b.y;
    center = {p1.x + (b.y * aa - a.y * bb) / (2 * cross), p1.y + (a.x * bb - b.x * aa) / (2 * cross), 0};
    return true;
}

bool AreaShapeRecord::getRectangleDiagonals(ShapeLine& first, ShapeLine& second) const
{
    if (getRectangleFromThreePoints(p1, p2, p3).isEmpty())
        return false;
    first = {p1, p3};
    second = {p2, p1 + (p3 - p2)};
    return true;
}

bool AreaShapeRecord::getTrapezoidHeightLine(ShapeLine& height) const
{
    height.from = p4;
    return footOn(p1, p2, p4, height.to);
}

bool AreaShapeRecord::getRadiusLine(ShapeLine& radius) const
{
    radius = {p1, p2};
    return true;
}

bool AreaShapeRecord::getAngleArc(double radius, ShapeArc& arc) const
{
    AcGePoint3d center;
    if (!arcCenter(center))
        return false;
    arc = {center, radius, lineAngle2d(center.x, center.y, p1.x, p1.y), lineAngle2d(center.x, center.y, p3.x, p3.y)};
    return true;
}

bool AreaShapeRecord::getBowLines(double radius, BowLines& lines) const
{
    if (coincide(p1, p3) || !getAngleArc(radius, lines.angleArc))
        return false;
    lines.chord = {p1, p3};
    lines.centreToChord.from = lines.angleArc.center;
    return footOn(p1, p3, lines.angleArc.center, lines.centreToChord.to);
}

bool AreaShapeRecord::getTriangleHeightLine(ShapeLine& height) const
{
    height.from = p1;
    return footOn(p2, p3, p1, height.to);
}

bool writeAreaShape(const AreaShapeRecord& record, AcDbObjectId id)
{
    if (id.isNull())
        return false;
    CVykXDataList list;
    list.setAppName(kAreaShapeApp);
    list.addInt16(record.type);
    for (const AcGePoint3d& point : {record.p1, record.p2, record.p3, record.p4})
        list.addPoint(point);
    return succeeded(CVykEntity(id).setXData(list));
}

bool readAreaShape(AreaShapeRecord& record, AcDbObjectId id)
{
    CVykXDataList list;
    if (id.isNull() || failed(CVykEntity(id).getXData(kAreaShapeApp, list)))
        return false;
    list.getInt16(0, record.type);
    AcGePoint3d* const points[] = {&record.p1, &record.p2, &record.p3, &record.p4};
    for (int i = 0; i < 4; ++i)
        list.getPoint(i + 1, *points[i]);
    return true;
}
