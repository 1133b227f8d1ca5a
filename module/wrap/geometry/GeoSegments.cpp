// CVykGeo: points against segments and lines, and segments against each other.
#include "wrap/geometry/CVykGeo.h"

#include "wrap/geometry/PlaneGeometry.h"

#include <host/GeCurves.h>

#include <algorithm>
#include <cmath>

namespace CVykGeo {
namespace {

// The cross product is the distance from the line times the length of direction, so the band read
// as On narrows as the direction gets longer. For the unit vector of sideOfDirection it is the
// distance itself.
Side sideOf(const AcGeVector2d& direction, const AcGeVector3d& offset)
{
    const double cross = direction.crossProduct(offset.convert2d());
    if (isPositiveTol(cross, kGeoTolerance))
        return Side::Left;
    return isNegativeTol(cross, kGeoTolerance) ? Side::Right : Side::On;
}

} // namespace

VykResultCode perpendicularFoot(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& point, AcGePoint3d& foot,
                                double& param)
{
    if (perpendicularParam2d(a.x, a.y, b.x, b.y, point.x, point.y, param) != PlaneResult::Ok)
        return VykResultCode::Failed;
    // Only X and Y of foot are written; its Z stays as the caller set it.
    offsetPoint2d(a, param, (b - a).convert2d(), foot);
    return VykResultCode::Ok;
}

FootPosition perpendicularFootSide(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& point,
                                   AcGePoint3d& foot)
{
    // A segment too short to have a foot leaves param at this 0, so the answer is Within and foot
    // is unchanged.
    double param = 0;
    perpendicularFoot(a, b, point, foot, param);
    // The tolerance applies to the parameter, not to a length, so its reach grows with the
    // segment: 1e-6 on a segment 1000 long is 0.001.
    if (isNegativeTol(param, kGeoTolerance))
        return FootPosition::BeforeStart;
    return isGreaterTol(param, 1, kGeoTolerance) ? FootPosition::BeyondEnd : FootPosition::Within;
}

OnSegment isPointOnSegment(const AcGePoint3d& start, const AcGePoint3d& end, const AcGePoint3d& point)
{
    const AcGeVector3d along = end - start;
    const AcGeVector3d offset = point - start;
    // Clamping picks the nearest point of the segment itself, so one length test covers both the
    // sides and the ends. On (0,0,0) to (10,0,0) the point (12,0,0) gives 1.2, clamped to 1, and
    // lies 2 away: Off. A segment without length is compared as its start point.
    const double param = along.isZeroLength() ? 0 : std::clamp(offset.dotProduct(along) / along.lengthSqrd(), 0.0, 1.0);
    return isZeroTol((offset - along * param).length(), kGeoTolerance) ? OnSegment::On : OnSegment::Off;
}

bool isParallel(const AcGePoint3d& a1, const AcGePoint3d& a2, const AcGePoint3d& b1, const AcGePoint3d& b2)
{
    return (a2 - a1).isParallelTo(b2 - b1);
}

bool segmentsIntersect(const AcGePoint3d& a1, const AcGePoint3d& a2, const AcGePoint3d& b1, const AcGePoint3d& b2)
{
    AcGePoint3d meeting;
    return intersectSegments(a1, a2, b1, b2, meeting);
}

bool intersectSegments(const AcGePoint3d& a1, const AcGePoint3d& a2, const AcGePoint3d& b1, const AcGePoint3d& b2,
                       AcGePoint3d& meeting)
{
    // The unbounded lines are met first, then the point is tested against each segment. That means
    // meeting can be overwritten even when the answer is false.
    return AcGeLine3d(a1, a2).intersectWith(AcGeLine3d(b1, b2), meeting) &&
           isPointOnSegment(a1, a2, meeting) == OnSegment::On && isPointOnSegment(b1, b2, meeting) == OnSegment::On;
}

VykResultCode intersectLineWithSegment(const AcGePoint3d& segmentStart, const AcGePoint3d& segmentEnd,
                                       const AcGePoint3d& line1, const AcGePoint3d& line2, AcGePoint3d& meeting)
{
    // Only the segment is bounded; the line through line1 and line2 may meet it beyond either of
    // those points.
    return okIf(AcGeLine3d(line1, line2).intersectWith(AcGeLineSeg3d(segmentStart, segmentEnd), meeting));
}

Side sideOfDirection(const AcGePoint3d& from, double angle, const AcGePoint3d& point)
{
    return sideOf({std::cos(angle), std::sin(angle)}, point - from);
}

Side sideOfLine(const AcGePoint3d& from, const AcGePoint3d& to, const AcGePoint3d& point)
{
    return sideOf((to - from).convert2d(), point - from);
}

VykResultCode divideSegment(const AcGePoint3d& start, const AcGePoint3d& end, double spacing, AcGePoint3dArray& points)
{
    const AcGeVector2d along = (end - start).convert2d();
    // The length is measured in plan, without Z. A segment without length also fails here, before
    // normal() is asked for a direction that does not exist.
    if (spacing <= 0 || spacing > along.length())
        return VykResultCode::Failed;
    const AcGeVector2d step = along.normal() * spacing;
    const int count = static_cast<int>(along.length() / spacing);
    points.append(start);
    // Multiplying the step by i avoids the rounding error a running sum would build up. A length
    // of 10 with spacing 3 gives points at 0, 3, 6, 9 and 10, the last gap being the remainder.
    // They are added to whatever the array already holds.
    for (int i = 1; i <= count; ++i)
        points.append(AcGePoint3d(start.convert2d() + step * i));
    points.append(end);
    return VykResultCode::Ok;
}

} // namespace CVykGeo
