#include "walls/column/GridCrossings.h"

#include "common/geometry/PointLists.h"
#include "wrap/curves/CVykCurve.h"
#include "wrap/geometry/CVykGeo.h"

#include <vector>

namespace {

struct GridCurve {
    CVykCurve curve;
    AcDbExtents box;
};

bool boxesMeet(const AcDbExtents& a, const AcDbExtents& b)
{
    const double margin = kGeoTolerance;
    return a.minPoint().x <= b.maxPoint().x + margin && b.minPoint().x <= a.maxPoint().x + margin &&
           a.minPoint().y <= b.maxPoint().y + margin && b.minPoint().y <= a.maxPoint().y + margin;
}

} // namespace

// A pair whose boxes are apart has no crossing, so only the others are intersected; and each pair only once, which
// finds every crossing in the same order as going through both orders would.
AcGePoint3dArray gridCrossings(const AcDbObjectIdArray& ids)
{
    std::vector<GridCurve> curves;
    for (const AcDbObjectId id : ids) {
        GridCurve grid;
        if (succeeded(grid.curve.attach(id)) && succeeded(grid.curve.getExtents(grid.box)))
            curves.push_back(std::move(grid));
    }

    AcGePoint3dArray crossings;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        for (std::size_t j = i + 1; j < curves.size(); ++j) {
            if (boxesMeet(curves[i].box, curves[j].box))
                curves[i].curve.intersectWith(curves[j].curve, crossings, AcDb::kOnBothOperands);
        }
    }
    removeDuplicatePoints(crossings);
    return crossings;
}
