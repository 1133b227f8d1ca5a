// CVykGeo: points along curves, and cutting a curve of the drawing at them.
#include "wrap/geometry/CVykGeo.h"

#include "wrap/OwnedEntities.h"
#include "wrap/curves/CVykCurve.h"
#include "wrap/geometry/SortByKey.h"

#include <host/Curves.h>

namespace CVykGeo {

// The point counts as on the curve when the curve's closest point to it equals it within tol. The
// && keeps closest from being read unless the search succeeded, so a failed search answers false.
bool isPointOnCurveId(AcDbObjectId curveId, const AcGePoint3d& point, const AcGeTol& tol)
{
    AcGePoint3d closest;
    return succeeded(CVykCurve(curveId).getClosestPointTo(point, closest)) && closest.isEqualTo(point, tol);
}

void sortPointsAlongCurve(AcGePoint3dArray& points, const AcDbCurve& curve, bool increasing)
{
    sortByKey(points, [&](const AcGePoint3d& point) {
        // The status of getDistAtPoint is not looked at; the 0 gives the key a defined start.
        // Negating the distance reverses the order: distances 2 and 5 become -2 and -5.
        double dist = 0;
        curve.getDistAtPoint(point, dist);
        return increasing ? dist : -dist;
    });
}

VykResultCode intersectCurves(AcDbObjectId firstId, AcDbObjectId secondId, AcDb::Intersect mode,
                              AcGePoint3dArray& points)
{
    const Opened<AcDbCurve> pFirst(firstId);
    const Opened<AcDbCurve> pSecond(secondId);
    if (!pFirst || !pSecond)
        return VykResultCode::Failed;
    return toResult(pFirst->intersectWith(pSecond.get(), mode, points));
}

VykResultCode splitCurveAtPoints(AcDbObjectId curveId, const AcGePoint3dArray& points, AcDbObjectIdArray& pieceIds)
{
    const Opened<AcDbCurve> pCurve(curveId);
    if (!pCurve)
        return VykResultCode::Failed;
    // getSplitCurves hands over new curves that belong to the caller, so they need an owner before
    // the status is tested. The source curve stays in the drawing; removing it is left to the
    // caller.
    OwnedEntities pieces;
    if (const VykResultCode result = toResult(pCurve->getSplitCurves(points, pieces.array())); failed(result))
        return result;
    return CVykEntity::appendAll(pieces, pieceIds);
}

} // namespace CVykGeo
