/*
 * Each line is cut to the image first and its ends are then turned into pixel positions, so that
 * the walk between them can write to memory without testing every step. Lines go in the order
 * given, a later one replacing what is under it without blending. An image with no pixels is left
 * alone.
 */
#include "window/Hairlines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace window {
namespace {

// Cuts the line to the box from (0, 0) to (right, bottom), by its parameter along it. False when nothing is left.
bool clip(QPointF& from, QPointF& to, double right, double bottom)
{
    double enter = 0;
    double leave = 1;
    const QPointF along = to - from;
    // Keeps the stretch where towards * t <= room, for one side of the box at a time. With the
    // right side at 10, a line from x = -5 to x = 15 enters at 5 / 20 = 0.25 and leaves at 15 / 20
    // = 0.75.
    const auto bound = [&](double towards, double room) {
        if (towards == 0)
            return room >= 0;
        const double at = room / towards;
        if (towards < 0)
            enter = std::max(enter, at);
        else
            leave = std::min(leave, at);
        return enter <= leave;
    };
    if (!bound(-along.x(), from.x()) || !bound(along.x(), right - from.x()) || !bound(-along.y(), from.y()) ||
        !bound(along.y(), bottom - from.y()))
        return false;
    const QPointF start = from;
    from = start + along * enter;
    to = start + along * leave;
    return true;
}

// The clamp takes up rounding in the clipped ends, which could otherwise index just outside the
// image.
int pixelOf(double coordinate, int last)
{
    return std::clamp(static_cast<int>(std::floor(coordinate)), 0, last);
}

} // namespace

void drawHairlines(QImage& image, const QVector<QLineF>& lines, QRgb colour)
{
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    if (right < 0 || bottom < 0)
        return;
    const qsizetype stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    QRgb* const pixels = reinterpret_cast<QRgb*>(image.bits());
    // A pixel covers [x, x + 1): the box ends just short of the next pixel.
    const double width = right + 1 - 1e-9;
    const double height = bottom + 1 - 1e-9;
    for (const QLineF& line : lines) {
        QPointF from = line.p1();
        QPointF to = line.p2();
        if (!clip(from, to, width, height))
            continue;
        // Bresenham's walk from pixel to pixel.
        int x = pixelOf(from.x(), right);
        int y = pixelOf(from.y(), bottom);
        const int endX = pixelOf(to.x(), right);
        const int endY = pixelOf(to.y(), bottom);
        const int dx = std::abs(endX - x);
        const int dy = -std::abs(endY - y);
        const int stepX = x < endX ? 1 : -1;
        const int stepY = y < endY ? 1 : -1;
        // From (0, 0) to (3, 1) the error starts at 3 - 1 = 2, and the pixels marked are (0, 0),
        // (1, 0), (2, 1) and (3, 1).
        int error = dx + dy;
        for (;;) {
            pixels[y * stride + x] = colour;
            if (x == endX && y == endY)
                break;
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                x += stepX;
            }
            if (twice <= dx) {
                error += dx;
                y += stepY;
            }
        }
    }
}

} // namespace window
