// The geometry of a wall as it follows from its two sides. For the inside of CclsCurve, whose header has the picture.
#pragma once

#include "wrap/curves/CVykPolyline.h"

#include <optional>

struct WallCap {
    AcGePoint3d onSide1;
    AcGePoint3d onSide2;

    bool holds(const AcGePoint3d& point) const;
    bool holdsAll(const AcGePoint3dArray& points) const;
};

struct WallShape {
    CVykCurve side1;
    CVykCurve side2;
    WallCap startCap;
    WallCap endCap;

    // None unless the ids are those of exactly two live curves.
    static std::optional<WallShape> of(const AcDbObjectIdArray& sideIds);

    bool isOnOneCap(const AcGePoint3dArray& points) const;
    // The caps are straight, unless they follow a curved side of `pNeighbour`.
    CVykPolyline::PolylinePtr outline(const WallShape* pNeighbour = nullptr) const;
};
