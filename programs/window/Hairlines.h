// Solid lines one pixel wide, written straight into an image's pixels: what a painter does for them, without its cost
// for each line, which dominates the picture of a large plan.
#pragma once

#include <QImage>
#include <QLineF>
#include <QVector>

namespace window {

/// Into an image of 32-bit pixels, each end on the pixel that it falls in; what lies outside the image is left out.
void drawHairlines(QImage& image, const QVector<QLineF>& lines, QRgb colour);

} // namespace window
