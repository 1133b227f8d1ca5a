/*
 * Draws the outlines of two steel sections as separate lines and fillet arcs. drawHSection and
 * drawAngleSection only work out coordinates from the sizes, and drawPieces turns each piece into
 * an entity, shifts it by the origin and appends it in list order. The lists go round the outline
 * counter-clockwise, each piece meeting the next, so a changed coordinate has to be changed in
 * both neighbours.
 */
#include "tools/steel/SteelOutlines.h"

#include "wrap/entities/CVykEntity.h"

#include <host/Curves.h>

#include <numbers>
#include <variant>

namespace {

struct Straight {
    double x1, y1, x2, y2;
};
// An arc runs counter-clockwise from the first angle to the second; swapped angles would draw the
// other three quarters of the circle. The radius is the R that drawPieces gets for the whole
// outline.
struct Fillet {
    double cx, cy, fromDegrees, toDegrees;
};
using Piece = std::variant<Straight, Fillet>;

bool drawPieces(const AcGePoint3d& origin, double R, std::initializer_list<Piece> pieces, AcDbObjectIdArray& ids)
{
    // Emptied first, so that a caller's array holds just the entities of this call, even after a
    // failure.
    ids.setLogicalLength(0);
    const AcGeVector3d shift = origin.asVector();
    constexpr double kRadians = std::numbers::pi / 180;
    for (const Piece& piece : pieces) {
        std::unique_ptr<AcDbEntity> entity;
        if (const auto* line = std::get_if<Straight>(&piece))
            entity = std::make_unique<AcDbLine>(AcGePoint3d(line->x1, line->y1, 0) + shift,
                                                AcGePoint3d(line->x2, line->y2, 0) + shift);
        else if (const auto* arc = std::get_if<Fillet>(&piece))
            entity = std::make_unique<AcDbArc>(AcGePoint3d(arc->cx, arc->cy, 0) + shift, R, arc->fromDegrees * kRadians,
                                               arc->toDegrees * kRadians);
        AcDbObjectId id;
        if (failed(CVykEntity::appendToSpace(std::move(entity), id)))
            return false;
        ids.append(id);
    }
    return true;
}

} // namespace

// The left face of the web is two lines that meet at its middle.
bool drawHSection(const AcGePoint3d& origin, double H, double W, double t2, double t1, double R, AcDbObjectIdArray& ids)
{
    // With H 200, W 100, t2 8, t1 6 and R 8: w is 50, h 100, a 3, inner 92 and root 84. The lower
    // left fillet is then centred on (-11, -84) and joins the web at (-3, -84) to the flange at
    // (-11, -92).
    const double w = W / 2, h = H / 2, a = t1 / 2;
    const double inner = h - t2;   // the inner face of a flange
    const double root = inner - R; // where a fillet meets the web
    return drawPieces(origin, R,
                      {Straight{-a, 0, -a, -root}, Fillet{-a - R, -root, 270, 360},
                       Straight{-a - R, -inner, -w, -inner}, Straight{-w, -inner, -w, -h}, Straight{-w, -h, w, -h},
                       Straight{w, -h, w, -inner}, Straight{w, -inner, a + R, -inner}, Fillet{a + R, -root, 180, 270},
                       Straight{a, -root, a, root}, Fillet{a + R, root, 90, 180}, Straight{a + R, inner, w, inner},
                       Straight{w, inner, w, h}, Straight{w, h, -w, h}, Straight{-w, h, -w, inner},
                       Straight{-w, inner, -a - R, inner}, Fillet{-a - R, root, 0, 90}, Straight{-a, root, -a, 0}},
                      ids);
}

// The thicknesses come as t1, t2 here but as t2, t1 in drawHSection; all are doubles, so the
// compiler accepts a swap.
bool drawAngleSection(const AcGePoint3d& origin, double H, double W, double t1, double t2, double R,
                      AcDbObjectIdArray& ids)
{
    // The tips are rounded on their inner edge only: with W 75, t2 9 and R 8 that arc goes from
    // (75, 1) to (67, 9). R must not exceed t1 or t2, or the short edge at a tip would run
    // backwards.
    return drawPieces(origin, R,
                      {Straight{0, 0, W, 0}, Straight{W, 0, W, t2 - R}, Fillet{W - R, t2 - R, 0, 90},
                       Straight{W - R, t2, t1 + R, t2}, Fillet{t1 + R, t2 + R, 180, 270},
                       Straight{t1, t2 + R, t1, H - R}, Fillet{t1 - R, H - R, 0, 90}, Straight{t1 - R, H, 0, H},
                       Straight{0, H, 0, 0}},
                      ids);
}
