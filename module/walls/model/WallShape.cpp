/*
 * Turns two side curves into a wall shape with two caps and a closed four-cornered outline,
 * whichever way each side was drawn. The pairing of ends made in WallShape::of is what the cap
 * tests and the outline build on. Curvature is carried as bulges: a side takes its own from its
 * middle point, and a cap takes one from a neighbour's side that it lies along.
 */
#include "walls/model/WallShape.h"

#include "base/Tolerance.h"
#include "walls/model/CurveQueries.h"
#include "wrap/geometry/Bulge.h"
#include "wrap/geometry/CVykGeo.h"

#include <algorithm>
#include <cmath>

namespace {

// The sign of a bulge follows the direction of travel, so swapping the two ends turns the arc to
// the other side. Zero is a straight segment.
double bulgeThrough(const AcGePoint3d& from, const AcGePoint3d& to, const AcGePoint3d& through)
{
    double bulge = 0;
    computeBulgeFromThreePoints(from, to, through, bulge);
    return bulge;
}

// Of the part of the side between two of its points; 0 when that part is not within one segment.
double bulgeAlong(const CVykCurve& side, const AcGePoint3d& from, const AcGePoint3d& to)
{
    double fromParam = 0, toParam = 0;
    if (failed(side.getParamAtPoint(from, fromParam)) || failed(side.getParamAtPoint(to, toParam)))
        return 0;
    if (side.isExactly<AcDbPolyline>() && !isEqualTol(std::ceil(fromParam), std::ceil(toParam), g_dTolerance))
        return 0;
    AcGePoint3d middle;
    // The point halfway by parameter lies between the two, and three points are enough to fix the
    // arc.
    return succeeded(side.getPointAtParam((fromParam + toParam) / 2, middle)) ? bulgeThrough(from, to, middle) : 0;
}

// A cap is straight unless both its ends lie on one arc or polyline side of the neighbour; then it
// follows that side, so that the two outlines share the edge. Lines are passed over, as they could
// only give zero.
double capBulge(const AcGePoint3d& from, const AcGePoint3d& to, const WallShape* pNeighbour)
{
    if (!pNeighbour)
        return 0;
    for (const CVykCurve* pSide : {&pNeighbour->side1, &pNeighbour->side2}) {
        const bool mayBend = pSide->isExactly<AcDbArc>() || pSide->isExactly<AcDbPolyline>();
        if (mayBend && isPointOnCurveById(*pSide, from) && isPointOnCurveById(*pSide, to))
            return bulgeAlong(*pSide, from, to);
    }
    return 0;
}

} // namespace

bool WallCap::holds(const AcGePoint3d& point) const
{
    return CVykGeo::isPointOnSegment(onSide1, onSide2, point) == CVykGeo::OnSegment::On;
}

bool WallCap::holdsAll(const AcGePoint3dArray& points) const
{
    // An empty list counts as held, so isOnOneCap is true for it as well.
    return std::all_of(points.begin(), points.end(), [this](const AcGePoint3d& point) { return holds(point); });
}

std::optional<WallShape> WallShape::of(const AcDbObjectIdArray& sideIds)
{
    WallShape shape;
    if (sideIds.length() != 2 || failed(shape.side1.attach(sideIds[0])) || failed(shape.side2.attach(sideIds[1])))
        return std::nullopt;
    // Side 2's ends are paired with side 1's the way that keeps the caps short, so that they never cross, even where
    // one side is only a piece of what the other is.
    const AcGePoint3d start1 = startOf(shape.side1), end1 = endOf(shape.side1);
    const AcGePoint3d start2 = startOf(shape.side2), end2 = endOf(shape.side2);
    // Sides from (0,0) to (10,0) and from (10,2) to (0,2) give about 20.4 along and 4 across, so
    // side 2 is reversed and the caps join (0,0) to (0,2) and (10,0) to (10,2). When the sums are
    // equal within the tolerance, the drawn direction stands.
    const double along = start1.distanceTo(start2) + end1.distanceTo(end2);
    const double across = start1.distanceTo(end2) + end1.distanceTo(start2);
    const bool reversed = isLessTol(across, along, g_dTolerance);
    shape.startCap = {start1, reversed ? end2 : start2};
    shape.endCap = {end1, reversed ? start2 : end2};
    return shape;
}

bool WallShape::isOnOneCap(const AcGePoint3dArray& points) const
{
    // All the points must be on the same cap; one on each is not enough.
    return startCap.holdsAll(points) || endCap.holdsAll(points);
}

CVykPolyline::PolylinePtr WallShape::outline(const WallShape* pNeighbour) const
{
    const auto& [start1, start2] = startCap;
    const auto& [end1, end2] = endCap;
    // Each bulge belongs to the segment that leaves the vertex at the same place in the list
    // below, so the two orders must change together. Side 2 is walked from its end back to its
    // start, and its segment closes the outline.
    const AcGeDoubleArray bulges{capBulge(start2, start1, pNeighbour), bulgeThrough(start1, end1, middleOf(side1)),
                                 capBulge(end1, end2, pNeighbour), bulgeThrough(end2, start2, middleOf(side2))};
    CVykPolyline::PolylinePtr pOutline;
    CVykPolyline::buildPolyline(pOutline, {start2, start1, end1, end2}, /*closed=*/true, bulges);
    return pOutline;
}
