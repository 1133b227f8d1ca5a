// A linear dimension as the tools that move its text see it.
#pragma once

#include <host/Geometry.h>
#include <host/ObjectId.h>

struct DimTextInfo {
    AcDbObjectId dimensionId;
    AcDbObjectId textId; // the MText in the dimension's block; a new one after every change of the dimension
    AcGePoint3d xLine1Point;
    AcGePoint3d xLine2Point;
    AcGePoint3d dimLinePoint;
    AcGePoint3d textPosition;
    AcDbExtents textFrame; // see getMTextFrameExtents
    bool vertical = false; // the text is nearer to vertical than to horizontal
    double firstKey = 0;   // the text position along the chain: its X, or its Y for a vertical text
    double secondKey = 0;  // its other coordinate

    // These read the dimension `dimensionId`. False, with the outputs untouched, when it is of another kind.
    bool readAlignedDimension(AcGePoint3d& xLine1, AcGePoint3d& xLine2, AcGePoint3d& dimLine, AcGePoint3d& text,
                              double* pRotation = nullptr) const; // the rotation is 0
    bool readRotatedDimension(AcGePoint3d& xLine1, AcGePoint3d& xLine2, AcGePoint3d& dimLine, AcGePoint3d& text,
                              double* pRotation = nullptr) const;

    // Unit vectors in XY: from the second extension-line point to the dimension line, and that turned by +90 degrees.
    AcGeVector3d extensionDirection() const;
    AcGeVector3d dimLineDirection() const;
    // From the first extension-line point to the second extension line; 0 when that line has no length.
    double measuredLength() const;
};

// The first MText of the dimension's block; null when there is none.
AcDbObjectId getDimensionMTextId(const DimTextInfo& info);

bool setDimensionTextPosition(AcDbObjectId dimensionId, const AcGePoint3d& position);
