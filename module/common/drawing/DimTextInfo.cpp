/*
 * Reads the points of aligned and rotated dimensions, derives directions and a length from them,
 * and finds or moves the dimension's text. The two readers share one template, to which the
 * overloads of rotationOf supply the angle. The direction and length methods do not open the
 * dimension: they use the points stored in the struct, and are only as current as those.
 */
#include "common/drawing/DimTextInfo.h"

#include "wrap/annotation/CVykDimension.h"
#include "wrap/database/Tables.h"

#include <host/Dimensions.h>
#include <host/Texts.h>

#include <cmath>

namespace {

double rotationOf(const AcDbAlignedDimension&)
{
    return 0;
}

double rotationOf(const AcDbRotatedDimension& dimension)
{
    return dimension.rotation();
}

template <class Dimension>
bool readDimension(AcDbObjectId id, AcGePoint3d& xLine1, AcGePoint3d& xLine2, AcGePoint3d& dimLine, AcGePoint3d& text,
                   double* pRotation)
{
    return succeeded(readObject<Dimension>(id, [&](const Dimension& dimension) {
        xLine1 = dimension.xLine1Point();
        xLine2 = dimension.xLine2Point();
        dimLine = dimension.dimLinePoint();
        text = dimension.textPosition();
        if (pRotation)
            *pRotation = rotationOf(dimension);
    }));
}

} // namespace

bool DimTextInfo::readAlignedDimension(AcGePoint3d& xLine1, AcGePoint3d& xLine2, AcGePoint3d& dimLine,
                                       AcGePoint3d& text, double* pRotation) const
{
    return readDimension<AcDbAlignedDimension>(dimensionId, xLine1, xLine2, dimLine, text, pRotation);
}

bool DimTextInfo::readRotatedDimension(AcGePoint3d& xLine1, AcGePoint3d& xLine2, AcGePoint3d& dimLine,
                                       AcGePoint3d& text, double* pRotation) const
{
    return readDimension<AcDbRotatedDimension>(dimensionId, xLine1, xLine2, dimLine, text, pRotation);
}

AcGeVector3d DimTextInfo::extensionDirection() const
{
    // Z is dropped before the vector is normalised, so a difference in height does not shorten the
    // result. From (10, 0, 0) to a dimension line point (10, 5, 0) it is (0, 1, 0), and
    // dimLineDirection then gives (-1, 0, 0).
    const AcGeVector2d direction = (dimLinePoint - xLine2Point).convert2d().normal();
    return {direction.x, direction.y, 0};
}

AcGeVector3d DimTextInfo::dimLineDirection() const
{
    return AcGeVector3d::kZAxis.crossProduct(extensionDirection());
}

double DimTextInfo::measuredLength() const
{
    // Only the part along the dimension line counts: with that direction, (0, 3, 0) and (10, 0, 0)
    // measure 10. The sign depends on the side on which the dimension line lies, hence the
    // absolute value.
    return std::abs((xLine1Point - xLine2Point).dotProduct(dimLineDirection()));
}

AcDbObjectId getDimensionMTextId(const DimTextInfo& info)
{
    // Looked up from the dimension's present block and not taken from info.textId, which a change
    // of the dimension makes out of date.
    AcDbObjectId blockId;
    readObject<AcDbDimension>(info.dimensionId, [&](const auto& dimension) { blockId = dimension.dimBlockId(); });
    AcDbObjectIdArray parts;
    appendEntityIds(blockId, parts);
    for (AcDbObjectId id : parts) {
        if (CVykEntity(id).isExactly<AcDbMText>())
            return id;
    }
    return {};
}

bool setDimensionTextPosition(AcDbObjectId dimensionId, const AcGePoint3d& position)
{
    CVykDimension dimension;
    return succeeded(dimension.attachEntity(CVykEntity(dimensionId))) && succeeded(dimension.setTextPosition(position));
}
