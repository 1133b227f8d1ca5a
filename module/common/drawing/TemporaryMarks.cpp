#include "common/drawing/TemporaryMarks.h"

#include "wrap/CVykUtil.h"

#include <host/Graphics.h>

namespace {

double pickBoxSize()
{
    constexpr int kViewport = 1;
    int pixels = 8;
    CVykUtil::getSysVarInt(L"PICKBOX", pixels);
    return CVykUtil::pixelsToDrawingUnits(pixels, kViewport);
}

void drawVector(const AcGePoint3d& from, const AcGePoint3d& to, int colorIndex, bool highlight)
{
    const ads_point start{from.x, from.y, from.z};
    const ads_point end{to.x, to.y, to.z};
    acedGrDraw(start, end, colorIndex, highlight);
}

} // namespace

bool drawTemporaryPolyline(const AcGePoint3dArray& points, int colorIndex, bool highlight, bool closed)
{
    if (points.length() < 2)
        return false;
    for (int i = 1; i < points.length(); ++i)
        drawVector(points[i - 1], points[i], colorIndex, highlight);
    if (closed)
        drawVector(points.last(), points.first(), colorIndex, highlight);
    return true;
}

void drawCrossMarker(const AcGePoint3d& point, int colorIndex, double size)
{
    const double half = (size > 0 ? size : pickBoxSize()) / 2;
    drawVector({point.x - half, point.y - half, 0}, {point.x + half, point.y + half, 0}, colorIndex, false);
    drawVector({point.x - half, point.y + half, 0}, {point.x + half, point.y - half, 0}, colorIndex, false);
}

int drawCrossMarkers(const AcGePoint3dArray& points, int colorIndex, double size)
{
    for (const AcGePoint3d& point : points)
        drawCrossMarker(point, colorIndex, size);
    return points.length();
}
