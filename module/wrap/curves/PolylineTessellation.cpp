// CVykPolyline: the polyline as a list of points.
#include "wrap/curves/CVykPolyline.h"

#include "wrap/curves/PolylineVertices.h"
#include "wrap/geometry/CVykGeo.h"

#include <cmath>

namespace {

// A sweep that overruns a whole number of steps by less than a hundredth of one gets no point for the rest.
constexpr double kRoundUp = 0.99;

/// How many points an arc gets: `count`, or as many as its sweep needs at `step`.
struct Density {
    bool byCount;
    int count;
    double step;

    // The steps are rounded up and one point is added for the start. A sweep of 1.5708 at step 0.5
    // gives 3.14 + 0.99 = 4.13, cut to 4 steps, so 5 points. The step must be above zero.
    int pointsFor(double sweep) const { return byCount ? count : static_cast<int>(sweep / step + kRoundUp) + 1; }
};

AcGePoint3dArray pointsOnArc(const AcGePoint2d& from, const AcGePoint2d& to, double bulge, const Density& density)
{
    const AcGeVector2d chord = to - from;
    // The centre lies on the chord's perpendicular bisector. From (0,0) to (2,0) with bulge 0.4142
    // the factor is 0.5, which gives the centre (1,1) and a sweep of a quarter circle; bulge 1
    // gives factor 0 and a half circle about (1,0). A zero bulge would divide by zero, so the
    // caller sorts those out.
    const AcGePoint2d center = from + chord / 2 + chord.perpVector() * ((1 - bulge * bulge) / (4 * bulge));
    const double sweep = 4 * std::atan(std::abs(bulge));
    const bool clockwise = bulge < 0;
    // The points are requested with rising angles. A clockwise arc is therefore built from its far
    // end and reversed afterwards.
    const double startAngle = ((clockwise ? to : from) - center).angle();

    AcGePoint3dArray points;
    CVykGeo::getArcPoints(AcGePoint3d(center), center.distanceTo(from), startAngle, startAngle + sweep,
                          density.pointsFor(sweep), points);
    if (clockwise)
        points.reverse();
    return points;
}

VykResultCode appendTessellation(const AcDbPolyline& polyline, const Density& density, AcGePoint3dArray& points)
{
    if (!density.byCount && density.step <= 0)
        return VykResultCode::InvalidInput;
    // A new polyline faces along Z, so this gives world X and Y, with the bulges negated for a
    // source that faces down.
    const PolylineVertices vertices = verticesInPlaneOf(AcDbPolyline(), polyline);
    const std::size_t count = vertices.size();
    for (std::size_t i = 0; i < count; ++i) {
        const PolylineVertex& vertex = vertices[i];
        const AcGePoint2d next = vertices[(i + 1) % count].point;
        // The last vertex of an open polyline starts no segment, so a bulge stored there is
        // ignored.
        const bool leadsOn = i + 1 < count || polyline.isClosed();
        if (leadsOn && !isZeroTol(vertex.bulge, kGeoTolerance)) {
            points.append(pointsOnArc(vertex.point, next, vertex.bulge, density));
            continue;
        }
        points.append(AcGePoint3d(vertex.point));
        // A straight last segment adds its end here, and the last pass adds it again: an open A,
        // B, C gives A, B, C, C.
        if (i + 2 == count)
            points.append(AcGePoint3d(next));
    }
    return VykResultCode::Ok;
}

} // namespace

AcGePoint3dArray CVykPolyline::tessellate(bool byCount, int count, double step) const
{
    AcGePoint3dArray points;
    // The result code is dropped, so a step of zero or less simply gives an empty list.
    if (const Opened<AcDbPolyline> pPolyline(id()); pPolyline)
        appendTessellation(*pPolyline, {byCount, count, step}, points);
    return points;
}

VykResultCode CVykPolyline::appendTessellationByStep(double step, AcGePoint3dArray& points) const
{
    return readObject<AcDbPolyline>(id(), [&](const AcDbPolyline& polyline) {
        return appendTessellation(polyline, {false, 0, step}, points);
    });
}
