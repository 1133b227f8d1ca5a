#include "common/geometry/Shapes.h"

#include "base/Tolerance.h"
#include "common/geometry/Directions.h"
#include "wrap/curves/CVykRegion.h"
#include "wrap/geometry/Bulge.h"
#include "wrap/geometry/CVykGeo.h"

namespace {

CVykPolyline createOpenPolyline(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges)
{
    CVykPolyline polyline;
    polyline.setVertices(points);
    if (succeeded(polyline.createPolyline(/*open=*/true)))
        polyline.setVerticesAndBulges(points, bulges);
    return polyline;
}

} // namespace

CVykPolyline createRectanglePolyline(double x2, double y2, const CString& layer, const AcGePoint3d& corner)
{
    CVykPolyline rectangle;
    rectangle.setVertices({corner, {x2, corner.y, 0}, {x2, y2, 0}, {corner.x, y2, 0}});
    if (succeeded(rectangle.createPolyline(/*open=*/false)) && !layer.IsEmpty())
        rectangle.setLayer(layer);
    return rectangle;
}

CVykPolyline createCirclePolyline(const AcGePoint3d& center, double radius)
{
    constexpr double kHalfCircle = 1;
    const AcGePoint3d east{center.x + radius, center.y, 0};
    const AcGePoint3d west{center.x - radius, center.y, 0};
    if (CVykGeo::isEqualPoint(east, west))
        return {};
    return createOpenPolyline({east, west, east}, {kHalfCircle, kHalfCircle, 0});
}

CVykPolyline createArcPolyline(const AcGePoint3d& start, const AcGePoint3d& end, const AcGePoint3d& through)
{
    double bulge = 0;
    if (failed(computeBulgeFromThreePoints(start, end, through, bulge)))
        return {};
    return createOpenPolyline({start, end}, {bulge, 0});
}

AcDbObjectId createRegionFromCurve(AcDbObjectId curveId)
{
    AcDbObjectIdArray regionIds;
    CVykRegion::createFromCurves({curveId}, regionIds);
    return regionIds.isEmpty() ? AcDbObjectId() : regionIds.first();
}

std::unique_ptr<AcDbArc> makeArcFromBulge(const AcGePoint3d& start, const AcGePoint3d& end, double bulge)
{
    if (std::abs(bulge) <= g_dTolerance || CVykGeo::isEqualPoint(start, end))
        return nullptr;

    // The centre's distance from the chord, c / (2 tan(θ/2)) with bulge = tan(θ/4), is exactly 0 for a half circle.
    const double chord = start.distanceTo(end);
    const double toCenter = chord * (1 - bulge * bulge) / (4 * bulge);
    const double radius = chord * (1 + bulge * bulge) / (4 * std::abs(bulge));
    const AcGePoint3d center = start + (end - start) / 2 + perpendicularDirection(start, end) * toCenter;

    double startAngle = (start - center).convert2d().angle();
    double endAngle = (end - center).convert2d().angle();
    if (bulge < 0)
        std::swap(startAngle, endAngle);
    return std::make_unique<AcDbArc>(center, AcGeVector3d::kZAxis, radius, startAngle, endAngle);
}

std::unique_ptr<AcDbArc> makeArcThroughPoint(const AcGePoint3d& start, const AcGePoint3d& end,
                                             const AcGePoint3d& through)
{
    double bulge = 0;
    computeBulgeFromThreePoints(start, end, through, bulge);
    return makeArcFromBulge(start, end, bulge);
}
