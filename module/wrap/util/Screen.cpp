// CVykUtil: pixels and temporary vectors.
#include "wrap/CVykUtil.h"

#include <host/AdsPoints.h>
#include <host/Graphics.h>

#include <cmath>

AcGePoint3d CVykUtil::pixelToWorld(int x, int y, int viewport)
{
    ads_point point;
    return acedCoordFromPixelToWorld(viewport, {x, y}, point) ? asPnt3d(point) : AcGePoint3d::kOrigin;
}

void CVykUtil::worldToPixel(const AcGePoint3d& point, int& x, int& y, int viewport)
{
    AcEdPixel pixel;
    if (!acedCoordFromWorldToPixel(viewport, asDblArray(point), pixel))
        pixel = {};
    x = pixel.x;
    y = pixel.y;
}

double CVykUtil::pixelsToDrawingUnits(int pixels, int viewport)
{
    AcGePoint3d min;
    AcGePoint3d max;
    if (failed(getSysVarPoint(L"VSMIN", min)) || failed(getSysVarPoint(L"VSMAX", max)))
        return 0;
    const AcGePoint3d centre = min + (max - min) / 2;
    AcEdPixel pixel;
    if (!acedCoordFromWorldToPixel(viewport, asDblArray(centre), pixel))
        return 0;
    return std::abs(pixelToWorld(pixel.x + pixels, pixel.y, viewport).x - centre.x);
}

VykResultCode CVykUtil::drawTempVectors(const AcGePoint3dArray& points, int colorIndex)
{
    for (int i = 1; i < points.length(); ++i) {
        const ResbufPtr pVector(
            acutBuildList(RTSHORT, colorIndex, RT3DPOINT, points[i - 1], RT3DPOINT, points[i], RTNONE));
        acedGrVecs(pVector.get());
    }
    return VykResultCode::Ok;
}
