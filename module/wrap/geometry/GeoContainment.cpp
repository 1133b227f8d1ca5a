// CVykGeo: whether a point lies inside a closed outline or a closed curve.
#include "wrap/geometry/CVykGeo.h"

#include "wrap/curves/CVykPolyline.h"
#include "wrap/geometry/Angles.h"

#include <host/Curves.h>
#include <host/Polylines.h>

#include <algorithm>
#include <optional>

namespace CVykGeo {
namespace {

constexpr double kTouchProbe = 2e-6; // how far, in parameter, to look before and after a hit
constexpr int kMaxDodges = 360;
constexpr double kDodgeStep = kFullTurn / kMaxDodges;
constexpr double kSecondRayTurn = kQuarterTurn / 2;

Heading headingAt(const AcDbCurve& curve, double param, const AcGeVector3d& ray, const AcGeVector3d& normal,
                  const AcGeTol& bendingTol)
{
    const auto pointsLeft = [&](const AcGeVector3d& vector) { return vector.crossProduct(ray).dotProduct(normal) < 0; };

    AcGeVector3d tangent;
    curve.getFirstDeriv(param, tangent);
    if (tangent.isZeroLength())
        return Heading::NoTangent;
    if (!tangent.isParallelTo(ray))
        return pointsLeft(tangent) ? Heading::Left : Heading::Right;

    // A curve that bends to the left here arrives heading right.
    AcGeVector3d bending;
    curve.getSecondDeriv(param, bending);
    if (bending.isZeroLength(bendingTol) || bending.isParallelTo(ray, bendingTol))
        return Heading::Along;
    return pointsLeft(bending) ? Heading::Right : Heading::Left;
}

/// Counts how often rays from a point that is off a closed curve cross it.
class RayTest {
public:
    RayTest(const AcDbCurve& curve, const AcGePoint3d& origin, const AcGeVector3d& normal)
        : m_curve(curve), m_origin(origin), m_normal(normal), m_ray(normal.perpVector())
    {
        AcGeDoubleArray bulges;
        CVykPolyline::getPolylineVertices(AcDbPolyline::cast(&curve), m_vertices, bulges);
    }

    bool isInside()
    {
        if (hitsAlong(m_ray).isEmpty() || hitsAlong(-m_ray).isEmpty())
            return false;
        for (const double turn : {0.0, kSecondRayTurn}) {
            m_ray.rotateBy(turn, m_normal);
            const std::optional<AcGePoint3dArray> hits = hitsClearOfVertices();
            if (!hits)
                return true;
            if (hits->isEmpty())
                return false;
            const auto crossings = std::count_if(hits->begin(), hits->end(),
                                                 [this](const AcGePoint3d& hit) { return !onlyTouchesAt(hit); });
            if (crossings % 2 != 0)
                return true;
        }
        return false;
    }

private:
    AcGePoint3dArray hitsAlong(const AcGeVector3d& direction) const
    {
        const AcDbLine line(m_origin, m_origin + direction);
        AcGePoint3dArray onLine;
        m_curve.intersectWith(&line, AcDb::kExtendArg, onLine);
        AcGePoint3dArray ahead;
        for (const AcGePoint3d& hit : onLine) {
            if (isNonNegativeTol((hit - m_origin).dotProduct(direction), kGeoTolerance))
                ahead.append(hit);
        }
        return uniquePoints(ahead);
    }

    /// Turns the ray until it misses every vertex. Nothing when vertices hem the point in on all sides.
    std::optional<AcGePoint3dArray> hitsClearOfVertices()
    {
        const auto areEqual = [](const AcGePoint3d& a, const AcGePoint3d& b) { return isEqualPoint(a, b); };
        for (int dodges = 0; dodges <= kMaxDodges; ++dodges) {
            m_ray.rotateBy(dodges * kDodgeStep, m_normal);
            AcGePoint3dArray hits = hitsAlong(m_ray);
            if (std::find_first_of(hits.begin(), hits.end(), m_vertices.begin(), m_vertices.end(), areEqual) ==
                hits.end())
                return hits;
        }
        return std::nullopt;
    }

    bool onlyTouchesAt(const AcGePoint3d& hit) const
    {
        double param = 0;
        if (m_curve.getParamAtPoint(hit, param) != Acad::eOk)
            return false;
        const Heading before = curveSideAtParam(m_curve, param - kTouchProbe, m_ray, m_normal);
        const Heading after = curveSideAtParam(m_curve, param + kTouchProbe, m_ray, m_normal);
        return (before == Heading::Left && after == Heading::Right) ||
               (before == Heading::Right && after == Heading::Left);
    }

    const AcDbCurve& m_curve;
    AcGePoint3d m_origin;
    AcGeVector3d m_normal;
    AcGeVector3d m_ray;
    AcGePoint3dArray m_vertices; // of a lightweight polyline; other curves list none
};

} // namespace

Containment pointInPolygon(const AcGePoint3d& point, const AcGePoint3dArray& outline)
{
    bool inside = false;
    for (int i = 0; i + 1 < outline.length(); ++i) {
        const AcGePoint3d a(outline[i].x - point.x, outline[i].y - point.y, 0);
        const AcGePoint3d b(outline[i + 1].x - point.x, outline[i + 1].y - point.y, 0);
        if (isPointOnSegment(a, b, AcGePoint3d::kOrigin) == OnSegment::On)
            return Containment::OnOutline;
        // A vertex on the upward ray counts as left of it, so a passing outline crosses once and a turning one evenly.
        const bool straddles = (a.x > 0) != (b.x > 0);
        if (straddles && a.y + (b.y - a.y) * a.x / (a.x - b.x) > 0)
            inside = !inside;
    }
    return inside ? Containment::Inside : Containment::Outside;
}

bool isPointInside(const AcDbCurve* pCurve, const AcGePoint3d& point)
{
    if (!pCurve || !pCurve->isClosed())
        return false;
    AcGePoint3d closest;
    if (pCurve->getClosestPointTo(point, closest, false) == Acad::eOk && isEqualPoint(closest, point))
        return true;
    AcGePlane plane;
    AcDb::Planarity planarity = AcDb::kNonPlanar;
    if (pCurve->getPlane(plane, planarity) != Acad::eOk || planarity != AcDb::kPlanar)
        return false;
    return RayTest(*pCurve, point, plane.normal()).isInside();
}

Heading curveSideAtParam(const AcDbCurve& curve, double param, const AcGeVector3d& ray, const AcGeVector3d& normal)
{
    return headingAt(curve, param, ray, normal, AcGeContext::gTol);
}

Heading curveSideAtParamTol(const AcDbCurve& curve, double param, const AcGeVector3d& ray, const AcGeVector3d& normal)
{
    AcGeTol tol;
    tol.setEqualPoint(kGeoTolerance);
    tol.setEqualVector(kGeoTolerance);
    return headingAt(curve, param, ray, normal, tol);
}

} // namespace CVykGeo
