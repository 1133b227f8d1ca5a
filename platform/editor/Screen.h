// What the editor keeps for whoever shows the drawing: the view, the cursor, and what is drawn over the entities.
#pragma once

#include <host/Geometry.h>
#include <host/ObjectId.h>

#include <vector>

class AcDbEntity;

namespace host {

/// The part of the drawing that is shown. Pixels count from the top left corner.
struct View {
    AcGePoint3d centre{210, 148.5, 0};
    double height = 297; ///< in drawing units
    int pixelsWide = 1280;
    int pixelsHigh = 800;

    double unitsPerPixel() const { return height / pixelsHigh; }
    double width() const { return unitsPerPixel() * pixelsWide; }
    AcGePoint2d toPixel(const AcGePoint3d& point) const;
    AcGePoint3d toWorld(const AcGePoint2d& pixel) const;
    /// The view of the same pixels that just holds the rectangle.
    View fittedTo(const AcGePoint3d& corner, const AcGePoint3d& opposite) const;
};

/// A window changes it directly as it is resized, panned and zoomed.
View& view();
/// Changes the view, remembers the one before, and has the frontend redraw.
void zoomTo(const View& next);
/// Remembers the view as it is, before a window zooms or pans it itself, so that a zoom to the previous view comes
/// back to it.
void rememberView();
/// To everything visible in the current space, or to the limits when there is nothing.
void zoomToExtents();
/// To the extents and the limits together.
void zoomToAll();
/// False when no earlier view is left.
bool zoomToPrevious();
/// Forgets the earlier views, and zooms to the extents.
void showNewDrawing();
/// Clears the temporary vectors, and has the frontend redraw.
void regenerate();

/// Moves the cursor without clicking, and lets a running drag update its preview.
/// A typed distance runs towards it, so a window passes it snapped and made orthogonal.
void moveCursor(const AcGePoint3d& point);
/// It rests on the last point given until it is moved.
AcGePoint3d cursor();

/// At the command prompt: adds the entity at the point to the pick-first selection. False when there is none.
bool pickFirstAt(const AcGePoint3d& point);
/// The same for everything inside a rectangle, or also crossing it.
void pickFirstIn(const AcGePoint3d& corner, const AcGePoint3d& opposite, bool crossing);

/// A line on the screen that is no part of the drawing.
struct TemporaryVector {
    AcGePoint3d from;
    AcGePoint3d to;
    int colour = 0; ///< a colour index, or kInvertingInk
    bool highlighted = false;
};
inline constexpr int kInvertingInk = -1;

/// What follows the cursor. It is valid until the cursor moves again or the prompt is answered.
struct Preview {
    const AcDbEntity* entity = nullptr; ///< in no database; drawn as it is
    std::vector<AcDbObjectId> dragged;  ///< drawn through the transform
    AcGeMatrix3d transform;
};

struct Overlay {
    std::vector<TemporaryVector> vectors; ///< until the next command, zoom or regeneration
    Preview preview;
    /// The pick-first selection, or the selection being made. Shown like the entities that are highlighted.
    std::vector<AcDbObjectId> selected;
};

Overlay& overlay();

} // namespace host
