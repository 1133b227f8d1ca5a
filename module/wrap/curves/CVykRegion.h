// A region: its area, and its combination with another.
#pragma once

#include "wrap/entities/CVykEntity.h"

#include <host/Region.h>

class CVykRegion : public CVykEntity {
public:
    /// Failed, with nothing changed, for any other class.
    VykResultCode attach(AcDbObjectId id);
    VykResultCode attachEntity(const CVykEntity& other) { return attach(other.id()); }

    // The wrapper does not read a region's outline or plane. Callers fall back on its extents.
    VykResultCode getPoints(AcGePoint3dArray& /*points*/) const { return VykResultCode::NotFound; }
    void getNormal(AcGeVector3d& normal) const { normal = AcGeVector3d(); }

    VykResultCode getArea(double& area) const;
    /// Combines copies of the two regions. The result is in no drawing.
    VykResultCode booleanOper(AcDbObjectId otherId, AcDb::BoolOperType operation,
                              std::unique_ptr<AcDbRegion>& pResult) const;
    // Present for yes; Absent for no, and for any failure.
    VykResultCode isInsideOf(AcDbObjectId otherId) const;
    VykResultCode overlaps(AcDbObjectId otherId) const;

    /// Adds the regions that the curves enclose to model space, ByLayer, and appends their ids. The curves stay; ids of
    /// anything else are skipped.
    static VykResultCode createFromCurves(const AcDbObjectIdArray& curveIds, AcDbObjectIdArray& regionIds);

private:
    bool measureOverlap(AcDbObjectId otherId, double& ownArea, double& sharedArea) const;
};
