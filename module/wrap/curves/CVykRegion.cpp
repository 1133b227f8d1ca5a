/*
 * Reads the area of a region and combines it with another by way of copies in memory. Both
 * containment tests go through measureOverlap(), which intersects the two copies with
 * booleanOper() and compares the shared area with the bound region's own. createFromCurves() is
 * apart from this: it opens the curves, lets the host build regions from them and hands those over
 * to the drawing.
 */
#include "wrap/curves/CVykRegion.h"

#include "wrap/OwnedEntities.h"
#include "wrap/geometry/Comparisons.h"

#include <host/Curves.h>

#include <vector>

namespace {

std::unique_ptr<AcDbRegion> copyOfRegion(AcDbObjectId id)
{
    const Opened<AcDbRegion> pRegion(id);
    return std::unique_ptr<AcDbRegion>(pRegion ? AcDbRegion::cast(pRegion->clone()) : nullptr);
}

VykResultCode makeRegions(const AcDbObjectIdArray& curveIds, OwnedEntities& regions)
{
    // The curves have to stay open until createFromCurves() has read the raw pointers, so their
    // holders live as long as this function.
    std::vector<Opened<AcDbCurve>> keptOpen;
    AcDbVoidPtrArray curves;
    for (const AcDbObjectId id : curveIds) {
        // An id that does not open as a curve leaves an empty holder behind and adds no pointer.
        if (const auto& pCurve = keptOpen.emplace_back(id))
            curves.append(pCurve.get());
    }
    return toResult(AcDbRegion::createFromCurves(curves, regions.array()));
}

VykResultCode presentIf(bool yes)
{
    return yes ? VykResultCode::Present : VykResultCode::Absent;
}

} // namespace

VykResultCode CVykRegion::attach(AcDbObjectId id)
{
    return CVykEntity(id).isExactly<AcDbRegion>() ? CVykEntity::attach(id) : VykResultCode::Failed;
}

VykResultCode CVykRegion::getArea(double& area) const
{
    return readObject<AcDbRegion>(id(), [&](const AcDbRegion& region) { return region.getArea(area); });
}

VykResultCode CVykRegion::booleanOper(AcDbObjectId otherId, AcDb::BoolOperType operation,
                                      std::unique_ptr<AcDbRegion>& pResult) const
{
    auto pOwn = copyOfRegion(id());
    const auto pOther = copyOfRegion(otherId);
    if (!pOwn || !pOther)
        return VykResultCode::Failed;
    // The operation changes the region it is called on, here the copy, so that copy is also the
    // result.
    const VykResultCode result = toResult(pOwn->booleanOper(operation, pOther.get()));
    if (succeeded(result))
        pResult = std::move(pOwn);
    return result;
}

bool CVykRegion::measureOverlap(AcDbObjectId otherId, double& ownArea, double& sharedArea) const
{
    std::unique_ptr<AcDbRegion> pShared;
    // The order matters: pShared is set only once booleanOper() has succeeded, and only then may
    // it be read.
    return succeeded(getArea(ownArea)) && succeeded(booleanOper(otherId, AcDb::kBoolIntersect, pShared)) &&
           pShared->getArea(sharedArea) == Acad::eOk;
}

VykResultCode CVykRegion::isInsideOf(AcDbObjectId otherId) const
{
    double own = 0, shared = 0;
    // With an own area of 10, a shared area of 10 means inside, and one of 6 does not.
    return presentIf(measureOverlap(otherId, own, shared) && isEqualTol(own, shared, kGeoTolerance));
}

VykResultCode CVykRegion::overlaps(AcDbObjectId otherId) const
{
    double own = 0, shared = 0;
    // With an own area of 10, a shared area of 6 counts as overlap and 0 does not. A shared area
    // of 10 counts too, so a region that lies wholly inside the other also overlaps it.
    return presentIf(measureOverlap(otherId, own, shared) && !isZeroTol(shared, kGeoTolerance) &&
                     isLessOrEqualTol(shared, own, kGeoTolerance));
}

VykResultCode CVykRegion::createFromCurves(const AcDbObjectIdArray& curveIds, AcDbObjectIdArray& regionIds)
{
    OwnedEntities regions;
    const VykResultCode result = makeRegions(curveIds, regions);
    return failed(result) ? result : appendAll(regions, regionIds);
}
