// A flat area, with holes or in several parts.
#pragma once

#include <host/Entity.h>

#include <vector>

namespace AcDb {
enum BoolOperType { kBoolUnite = 0, kBoolIntersect = 1, kBoolSubtract = 2 };
}

namespace host {
struct Chain;
}

// It lives in memory only: a file receives its boundary polylines instead.
class AcDbRegion : public AcDbEntity {
    HOST_CLASS(AcDbRegion)

    // Appends a new region (AcDbEntity*), which the caller owns, for each closed curve and for each loop that the open
    // ones form end to end. The curves are AcDbEntity* too. eInvalidInput when they enclose nothing.
    static Acad::ErrorStatus createFromCurves(const AcDbVoidPtrArray& curves, AcDbVoidPtrArray& regions);

    // 0 for a region that an operation has left empty.
    Acad::ErrorStatus getArea(double& area) const;
    bool isNull() const { return loops_ == nullptr; }
    // This region becomes the result, and the other one empty. Both must lie in one horizontal plane
    // (eNonPlanarEntity).
    Acad::ErrorStatus booleanOper(AcDb::BoolOperType operation, AcDbRegion* other);

    // Into lines, arcs, circles and ellipses.
    Acad::ErrorStatus explode(AcDbVoidPtrArray& pieces) const override;

    // The rest is for the host.

    // A closed polyline for each loop, with the region's properties; the first has its extended data too.
    std::vector<std::unique_ptr<AcDbEntity>> boundaryPolylines() const;
    void draw(host::Canvas& canvas) const override;

private:
    Acad::ErrorStatus applyTransform(const AcGeMatrix3d& matrix) override;
    const std::vector<host::Chain>& loops() const;
    Acad::ErrorStatus setLoops(std::vector<host::Chain> loops);

    // Never changed in place, so copies may share them.
    std::shared_ptr<const std::vector<host::Chain>> loops_;
};
