#include "window/Grid.h"

#include "editor/SystemVariables.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace window {
namespace {

// Grid points closer than this on the screen are thinned out, every other row or column at a time.
constexpr double kLeastGridGap = 5; // pixels
// A grid of more points than this along one axis of the view is not drawn: it could only be thinned to nothing.
constexpr double kMostGridSteps = 4096;

AcGeVector3d along(double angle)
{
    return {std::cos(angle), std::sin(angle), 0};
}

AcGeVector3d across(double angle)
{
    return {-std::sin(angle), std::cos(angle), 0};
}

double nearestWhole(double coordinate, double unit)
{
    return unit > 0 ? std::round(coordinate / unit) * unit : coordinate;
}

// The smallest power of two of the steps that puts the points far enough apart.
double thinning(double unit, double unitsPerPixel)
{
    double every = 1;
    while (unit * every < kLeastGridGap * unitsPerPixel && every < kMostGridSteps)
        every *= 2;
    return every;
}

} // namespace

AcGePoint3d Lattice::at(double i, double j) const
{
    return base + along(angle) * (i * unitX) + across(angle) * (j * unitY);
}

AcGePoint3d Lattice::nearest(const AcGePoint3d& point) const
{
    const AcGeVector3d offset = point - base;
    const double x = nearestWhole(offset.dotProduct(along(angle)), unitX);
    const double y = nearestWhole(offset.dotProduct(across(angle)), unitY);
    AcGePoint3d snapped = base + along(angle) * x + across(angle) * y;
    snapped.z = point.z;
    return snapped;
}

bool snapsToGrid()
{
    return host::integerVariable(L"SNAPMODE") == 1;
}

Lattice snapLattice()
{
    const AcGePoint3d unit = host::pointVariable(L"SNAPUNIT");
    return {host::pointVariable(L"SNAPBASE"), host::realVariable(L"SNAPANG"), unit.x, unit.y};
}

bool showsGrid()
{
    return host::integerVariable(L"GRIDMODE") == 1;
}

Lattice gridLattice()
{
    Lattice grid = snapLattice();
    const AcGePoint3d unit = host::pointVariable(L"GRIDUNIT");
    grid.unitX = unit.x > 0 ? unit.x : grid.unitX;
    grid.unitY = unit.y > 0 ? unit.y : grid.unitY;
    return grid;
}

void drawGrid(QImage& picture, const host::View& view)
{
    const Lattice grid = gridLattice();
    if (!(grid.unitX > 0 && grid.unitY > 0))
        return;
    const double unitsPerPixel = view.unitsPerPixel();
    const double everyI = thinning(grid.unitX, unitsPerPixel);
    const double everyJ = thinning(grid.unitY, unitsPerPixel);
    // The steps of the grid that the view's corners lie between.
    double lowI = INFINITY, highI = -INFINITY, lowJ = INFINITY, highJ = -INFINITY;
    for (const auto& [x, y] :
         {std::pair{0, 0}, {view.pixelsWide, 0}, {0, view.pixelsHigh}, {view.pixelsWide, view.pixelsHigh}}) {
        const AcGeVector3d offset = view.toWorld(AcGePoint2d(x, y)) - grid.base;
        const double i = offset.dotProduct(along(grid.angle)) / grid.unitX;
        const double j = offset.dotProduct(across(grid.angle)) / grid.unitY;
        lowI = std::min(lowI, i), highI = std::max(highI, i), lowJ = std::min(lowJ, j), highJ = std::max(highJ, j);
    }
    const double firstI = std::ceil(lowI / everyI) * everyI;
    const double firstJ = std::ceil(lowJ / everyJ) * everyJ;
    if ((highI - firstI) / everyI > kMostGridSteps || (highJ - firstJ) / everyJ > kMostGridSteps)
        return;
    QPolygon points;
    for (double i = firstI; i <= highI; i += everyI) {
        for (double j = firstJ; j <= highJ; j += everyJ) {
            const AcGePoint2d pixel = view.toPixel(grid.at(i, j));
            const QPoint at(qRound(pixel.x), qRound(pixel.y));
            if (at.x() >= 0 && at.y() >= 0 && at.x() < view.pixelsWide && at.y() < view.pixelsHigh)
                points.append(at);
        }
    }
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(kGridColour, 0));
    painter.drawPoints(points);
}

} // namespace window
