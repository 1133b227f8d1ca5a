#include "walls/model/WallShape.h"

#include "base/Tolerance.h"
#include "walls/model/CurveQueries.h"
#include "wrap/geometry/Bulge.h"
#include "wrap/geometry/CVykGeo.h"

#include <algorithm>
#include <cmath>

namespace {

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
    return succeeded(side.getPointAtParam((fromParam + toParam) / 2, middle)) ? bulgeThrough(from, to, middle) : 0;
}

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
    return std::all_of(points.begin(), points.end(), [this](const AcGePoint3d& point) { return holds(point); });
}

std::optional<WallShape> WallShape::of(const AcDbObjectIdArray& sideIds)
{
    WallShape shape;
    if (sideIds.length() != 2 || failed(shape.side1.attach(sideIds[0])) || failed(shape.side2.attach(sideIds[1])))
        return std::nullopt;
    shape.startCap = {startOf(shape.side1), startOf(shape.side2)};
    shape.endCap = {endOf(shape.side1), endOf(shape.side2)};
    if (nearerEnd(shape.side2, shape.startCap.onSide1) == CurveEnd::End)
        std::swap(shape.startCap.onSide2, shape.endCap.onSide2);
    return shape;
}

bool WallShape::isOnOneCap(const AcGePoint3dArray& points) const
{
    return startCap.holdsAll(points) || endCap.holdsAll(points);
}

CVykPolyline::PolylinePtr WallShape::outline(const WallShape* pNeighbour) const
{
    const auto& [start1, start2] = startCap;
    const auto& [end1, end2] = endCap;
    const AcGeDoubleArray bulges{capBulge(start2, start1, pNeighbour), bulgeThrough(start1, end1, middleOf(side1)),
                                 capBulge(end1, end2, pNeighbour), bulgeThrough(end2, start2, middleOf(side2))};
    CVykPolyline::PolylinePtr pOutline;
    CVykPolyline::buildPolyline(pOutline, {start2, start1, end1, end2}, /*closed=*/true, bulges);
    return pOutline;
}
