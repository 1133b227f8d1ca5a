// The grid that the view shows and the grid snap that picked points keep to, as the drawing's variables set them.
#pragma once

#include "editor/Screen.h"

#include <QImage>

namespace window {

/// The points base + i * unitX along the angle + j * unitY across it, for whole i and j.
struct Lattice {
    AcGePoint3d base;
    double angle = 0;
    double unitX = 0;
    double unitY = 0;

    AcGePoint3d at(double i, double j) const;
    /// The nearest point of the lattice, in the point's own plane. Along an axis of no positive unit, the point stays.
    AcGePoint3d nearest(const AcGePoint3d& point) const;
};

/// SNAPUNIT from SNAPBASE at SNAPANG, for as long as SNAPMODE is 1.
bool snapsToGrid();
Lattice snapLattice();
/// GRIDUNIT from SNAPBASE at SNAPANG, for as long as GRIDMODE is 1; a spacing of 0 takes the snap's.
bool showsGrid();
Lattice gridLattice();

inline const QColor kGridColour(120, 128, 140);

/// Marks the grid's points within the view, on the pixels that they fall in, leaving out rows and columns where they
/// would lie closer than a few pixels.
void drawGrid(QImage& picture, const host::View& view);

} // namespace window
