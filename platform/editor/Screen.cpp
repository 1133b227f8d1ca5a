#include "editor/Screen.h"

#include "database/Access.h"
#include "database/DatabaseParts.h"
#include "editor/Drawing.h"
#include "editor/PerRun.h"
#include "editor/Values.h"
#include "system/Frontend.h"

#include <host/Graphics.h>

#include <algorithm>

namespace host {
namespace {

struct Views {
    View current;
    std::vector<View> earlier;
};

/// A window may have been resized since the view was made.
void show(const View& next)
{
    view().centre = next.centre;
    view().height = next.height;
    regenerate();
}

AcDbExtents limits()
{
    const Header& header = drawing().parts().header;
    return {header.point(L"LIMMIN"), header.point(L"LIMMAX")};
}

void zoomToBox(const AcDbExtents& box)
{
    constexpr double kRoomAround = 1.05;
    View next = view().fittedTo(box.minPoint(), box.maxPoint());
    next.height *= kRoomAround;
    zoomTo(next);
}

void drawVector(const TemporaryVector& vector)
{
    constexpr int kBackgroundInk = 0;
    auto& vectors = overlay().vectors;
    if (vector.colour == kInvertingInk || vector.colour == kBackgroundInk) {
        const auto isUndone = [&](const TemporaryVector& drawn) {
            const bool sameLine = (drawn.from == vector.from && drawn.to == vector.to) ||
                                  (drawn.from == vector.to && drawn.to == vector.from);
            return sameLine && (vector.colour == kBackgroundInk || drawn.colour == kInvertingInk);
        };
        if (std::erase_if(vectors, isUndone) > 0 || vector.colour == kBackgroundInk)
            return;
    }
    vectors.push_back(vector);
}

} // namespace

AcGePoint2d View::toPixel(const AcGePoint3d& point) const
{
    const AcGeVector3d offset = (point - centre) / unitsPerPixel();
    return {pixelsWide / 2.0 + offset.x, pixelsHigh / 2.0 - offset.y};
}

AcGePoint3d View::toWorld(const AcGePoint2d& pixel) const
{
    return centre + AcGeVector3d(pixel.x - pixelsWide / 2.0, pixelsHigh / 2.0 - pixel.y, 0) * unitsPerPixel();
}

View View::fittedTo(const AcGePoint3d& corner, const AcGePoint3d& opposite) const
{
    const AcGeVector3d size = opposite - corner;
    const double needed = std::max(std::abs(size.y), std::abs(size.x) * pixelsHigh / pixelsWide);
    View fitted = *this;
    fitted.centre = {corner.x + size.x / 2, corner.y + size.y / 2, 0};
    if (needed > 0)
        fitted.height = needed;
    return fitted;
}

View& view()
{
    return perRun<Views>().current;
}

void zoomTo(const View& next)
{
    rememberView();
    show(next);
}

void rememberView()
{
    perRun<Views>().earlier.push_back(view());
}

void zoomToExtents()
{
    const AcDbExtents extents = shownExtents(drawing().currentSpaceId());
    zoomToBox(extents.isEmpty() ? limits() : extents);
}

void zoomToAll()
{
    AcDbExtents all = limits();
    all.addExt(shownExtents(drawing().currentSpaceId()));
    zoomToBox(all);
}

bool zoomToPrevious()
{
    auto& earlier = perRun<Views>().earlier;
    if (earlier.empty())
        return false;
    show(earlier.back());
    earlier.pop_back();
    return true;
}

void showNewDrawing()
{
    zoomToExtents();
    perRun<Views>().earlier.clear();
}

void regenerate()
{
    overlay().vectors.clear();
    frontend().redraw();
}

Overlay& overlay()
{
    return perRun<Overlay>();
}

} // namespace host

using namespace host;

int acedGrDraw(const ads_point from, const ads_point to, int colour, int highlighted)
{
    drawVector({toPoint(from), toPoint(to), colour, highlighted != 0});
    return RTNORM;
}

int acedGrVecs(const resbuf* vectors)
{
    int colour = AcCmColor::kForegroundIndex;
    std::optional<AcGePoint3d> start;
    for (const resbuf* item = vectors; item; item = item->rbnext) {
        const auto point = pointIn(*item);
        if (item->restype == RTSHORT)
            colour = item->resval.rint;
        else if (!point)
            return RTERROR;
        else if (start)
            drawVector({*std::exchange(start, std::nullopt), *point, colour});
        else
            start = point;
    }
    return start ? RTERROR : RTNORM;
}

void acedUpdateDisplay()
{
    host::frontend().redraw();
}

int acedRedraw(const ads_name entity, int mode)
{
    if (!entity) {
        regenerate();
        return RTNORM;
    }
    if (!peek<AcDbEntity>(idOf(entity)))
        return RTERROR;
    if (mode == kRedrawHighlight || mode == kRedrawUnhighlight)
        setHighlighted(idOf(entity), mode == kRedrawHighlight);
    return RTNORM;
}

bool acdbUcsMatrix(AcGeMatrix3d& matrix)
{
    matrix.setToIdentity();
    return true;
}

bool acdbUcs2Wcs(const ads_point user, ads_point world, bool)
{
    copyPoint(toPoint(user), world);
    return true;
}
