/*
 * Derives the curves of a wall by offsetting the centre half the thickness to each side and
 * closing the two results with caps. A failed offset is a null pointer, which has to be caught
 * before the sides are closed, because that step dereferences both.
 */
#include "walls/wall/WallGeometry.h"

#include "base/Tolerance.h"
#include "wrap/OwnedEntities.h"
#include "wrap/geometry/Comparisons.h"

namespace {

// Beyond this a double no longer tells apart points that are g_dTolerance apart.
constexpr double kLargestCoordinate = 1e12;

CurvePtr offsetOf(const AcDbCurve& curve, double distance)
{
    OwnedEntities offsets;
    if (curve.getOffsetCurves(distance, offsets.array()) != Acad::eOk || offsets.length() != 1)
        return nullptr;
    // Ownership passes from the offset list to the returned pointer.
    return CurvePtr(static_cast<AcDbCurve*>(offsets.take(0).release()));
}

bool isWithinReach(const AcDbCurve* pCurve)
{
    AcDbExtents extents;
    return pCurve && pCurve->getGeomExtents(extents) == Acad::eOk &&
           extents.minPoint().asVector().length() < kLargestCoordinate &&
           extents.maxPoint().asVector().length() < kLargestCoordinate;
}

} // namespace

bool offsetCurveInPlace(CurvePtr& pCurve, double distance)
{
    if (isZeroTol(distance, g_dTolerance))
        return true;
    CurvePtr pMoved = offsetOf(*pCurve, distance);
    if (!pMoved)
        return false;
    pCurve = std::move(pMoved);
    return true;
}

bool liesOnPositiveSide(const AcDbCurve& curve, const AcGePoint3d& point)
{
    AcGePoint3d closest;
    AcGeVector3d tangent;
    curve.getClosestPointTo(point, closest);
    curve.getFirstDeriv(closest, tangent);
    const AcDbArc* pArc = AcDbArc::cast(&curve);
    // The left of a counter-clockwise arc faces its centre, but a positive offset goes outward, so
    // an arc is measured along its radius instead.
    const AcGeVector3d normal = pArc ? closest - pArc->center() : tangent.perpVector();
    return !isNegativeTol((point - closest).dotProduct(normal), g_dTolerance);
}

LooseCurves wallCurvesOf(CurvePtr pSide1, CurvePtr pSide2)
{
    AcGePoint3d start1, end1, start2, end2;
    pSide1->getStartPoint(start1);
    pSide1->getEndPoint(end1);
    pSide2->getStartPoint(start2);
    pSide2->getEndPoint(end2);

    // The four lines match WallCurve: first side, end cap, second side run backwards, start cap.
    // For arcs, the lines at 0 and 2 are chords and give way to the arcs themselves, while the
    // caps stay.
    LooseCurves curves = linesThrough({start1, end1, end2, start2, start1}, /*closed=*/false);
    if (!AcDbLine::cast(pSide1.get())) {
        curves[kFirstSide] = std::move(pSide1);
        curves[kSecondSide] = std::move(pSide2);
    }
    return curves;
}

LooseCurves wallCurvesAround(const AcDbCurve& center, double thickness)
{
    CurvePtr pSide1 = offsetOf(center, thickness / 2);
    CurvePtr pSide2 = offsetOf(center, -thickness / 2);
    // Checks for null as well as for distance, so both sides exist from here on.
    if (!isWithinReach(pSide1.get()) || !isWithinReach(pSide2.get()))
        return {};
    return wallCurvesOf(std::move(pSide1), std::move(pSide2));
}
