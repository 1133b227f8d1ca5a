/*
 * Reads dimensions and text widths back from the drawing as plain values, so tests can compare
 * them without touching database objects.
 */
#include "GridTest.h"

#include "database/Access.h"

#include <host/Texts.h>

namespace support {

std::vector<GridTest::Dimension> GridTest::dimensions(const AnyText& layer)
{
    std::vector<Dimension> found;
    for (const AcDbObjectId id : entitiesOf(AcDbAlignedDimension::desc(), layer)) {
        const AcDbAlignedDimension* pDimension = host::peek<AcDbAlignedDimension>(id);
        // The measurement comes back through this argument, while the three points are taken from
        // the dimension's own definition.
        double measured = 0;
        pDimension->measurement(measured);
        found.push_back({pDimension->xLine1Point(), pDimension->xLine2Point(), pDimension->dimLinePoint(), measured});
    }
    return found;
}

std::vector<double> GridTest::widthFactors(const AnyText& layer)
{
    std::vector<double> factors;
    for (const AcDbObjectId id : entitiesOf(AcDbText::desc(), layer))
        factors.push_back(host::peek<AcDbText>(id)->widthFactor());
    return factors;
}

} // namespace support
