/*
 * Turns two picked straight pieces into a cut or closed corner. cornerLegDirections finds where
 * their lines meet in plan and which way each piece runs from there. applyChamfer sets a point on
 * each leg and has both pieces cut back to it, while trimToCorner uses the corner itself for both.
 * Separate entities are cut one by one and a new line is drawn between them. Within one polyline
 * the chamfer becomes a segment of it, except where the polyline returns to its first point by a
 * repeated vertex.
 */
#include "tools/edit/chamfer/ChamferCorner.h"

#include "common/drawing/LockedLayers.h"
#include "common/drawing/TemporaryMarks.h"
#include "common/geometry/CurveEnds.h"
#include "common/geometry/Directions.h"
#include "common/input/Picking.h"
#include "wrap/curves/CVykLine.h"
#include "wrap/curves/CVykPolyline.h"
#include "wrap/geometry/PlaneGeometry.h"

#include <host/Curves.h>
#include <host/Graphics.h>
#include <host/MessageBox.h>
#include <host/Polylines.h>

#include <cmath>
#include <numbers>
#include <optional>

namespace {

// Serves as the distance for coincident points and for the join, and as the threshold of the dot
// products in startIsAtCorner, which are squared lengths.
constexpr double kNear = 1e-6;

enum class PieceKind { Line, Polyline, Other };

PieceKind kindOf(AcDbObjectId id)
{
    const CVykEntity entity(id);
    if (entity.isExactly<AcDbLine>())
        return PieceKind::Line;
    if (entity.isExactly<AcDbPolyline>())
        return PieceKind::Polyline;
    return PieceKind::Other;
}

// Tells which end of the piece is given up to the corner. An end lying on the corner settles it;
// otherwise it is the nearer end, unless the corner falls between the two.
bool startIsAtCorner(const ChamferPiece& piece, const AcGePoint3d& corner, bool hasPick)
{
    const AcGePoint3d a = flat(piece.start), b = flat(piece.end), p = flat(piece.pickPoint);
    if (corner.distanceTo(a) <= kNear)
        return true;
    if (corner.distanceTo(b) <= kNear)
        return false;
    // Ends on the same side of the corner give a positive product. With ends at 0 and 10 on the x
    // axis, a corner at 12 gives 24, and the end at 10 is nearer. A corner at 4 gives -24, so the
    // pick decides: picked at 7 the start goes to the corner and 4 to 10 stays, picked at 2 the
    // part 0 to 4 stays.
    if ((a - corner).dotProduct(b - corner) >= -kNear || !hasPick)
        return b.distanceTo(corner) > a.distanceTo(corner);
    // The corner lies within the piece: the part where it was picked is kept.
    return (p - corner).dotProduct(a - corner) <= -kNear;
}

// Segment i runs from vertex i to vertex i + 1, so segment 3 with its end at the corner gives
// vertex 4.
int cornerVertex(const ChamferPiece& piece, bool startAtCorner)
{
    return startAtCorner ? piece.segmentIndex : piece.segmentIndex + 1;
}

bool moveLineEnd(const ChamferPiece& piece, bool startAtCorner, const AcGePoint3d& to)
{
    return moveCurveEnd(CVykEntity(piece.id), to, startAtCorner ? CurveEnd::Start : CurveEnd::End);
}

// Moves the corner vertex to the point and drops what lies beyond it, towards the corner.
bool cutPolyline(const ChamferPiece& piece, bool startAtCorner, const AcGePoint3d& to)
{
    CVykPolyline polyline;
    // A piece whose start is at the corner keeps the vertices after it, one whose end is there the
    // vertices before it.
    return succeeded(polyline.attach(piece.id)) &&
           cutPolylineAtVertex(polyline, to, cornerVertex(piece, startAtCorner), /*keepStart=*/!startAtCorner);
}

// Whatever is not a line is treated as a polyline, so areSupported must have passed both pieces
// before this is called.
bool cutPiece(const ChamferPiece& piece, bool startAtCorner, const AcGePoint3d& to)
{
    return kindOf(piece.id) == PieceKind::Line ? moveLineEnd(piece, startAtCorner, to)
                                               : cutPolyline(piece, startAtCorner, to);
}

struct Snapshot {
    AcGePoint3dArray points;
    AcGeDoubleArray bulges;
};

// The two pieces lie apart along one polyline: a copy takes the second piece's side, and is joined back on. When the
// join cannot be made the polyline is put back as it was.
bool chamferAcrossPolyline(const ChamferPiece& piece1, const AcGePoint3d& point1, const ChamferPiece& piece2,
                           const AcGePoint3d& point2, const CornerLegs& legs)
{
    CVykPolyline picked;
    if (failed(picked.attach(piece1.id)))
        return false;
    // Must be read before the first cut, as it is the only way back when the join fails.
    Snapshot before;
    picked.getVerticesAndBulges(before.points, before.bulges);
    AcDbObjectId copyId;
    // The copy is made while the polyline is still whole, because cutting the original drops the
    // very side the copy has to supply.
    if (failed(picked.copy(copyId)))
        return false;
    CVykPolyline copy;
    if (failed(copy.attach(copyId))) {
        // Without this a full duplicate would stay in the drawing on top of the original.
        CVykEntity(copyId).erase();
        return false;
    }
    cutPolyline(piece1, legs.start1, point1);
    // The copy has the same vertices, so the second piece's segment index holds for it too.
    const ChamferPiece onCopy{copyId, piece2.start, piece2.end, piece2.segmentIndex, piece2.pickPoint};
    cutPolyline(onCopy, legs.start2, point2);
    // The cut went through another wrapper of the same entity; the vertex count read below must be
    // that of the shortened polyline.
    picked.attach(piece1.id);
    // When the first piece comes earlier in the polyline, the joint is taken at the last vertex,
    // otherwise at the first. Segments 1 and 4 give the end, 4 and 1 the start.
    const bool atEnd = piece1.segmentIndex < piece2.segmentIndex;
    AcGePoint3d joint;
    picked.getVertexAt(atEnd ? picked.getVertexCount() - 1 : 0, joint);
    // The added vertex creates the chamfer's edge and ends it at the point to which the copy was
    // cut, so that the join finds coinciding ends.
    if (flat(joint).distanceTo(flat(point2)) > kNear) // a corner without chamfer has its joint there already
        picked.addVertexAt(atEnd ? picked.getVertexCount() : 0, point2, 0);
    AcGeTol tolerance;
    tolerance.setEqualPoint(kNear);
    const bool joined = succeeded(picked.join(copy, tolerance));
    if (!joined)
        picked.setVerticesAndBulges(before.points, before.bulges);
    // The copy goes either way: its side is now part of the picked polyline, or the whole cut has
    // been withdrawn.
    copy.erase();
    return joined;
}

// `last` is the index of the last vertex, so the last drawn segment is one less: vertices 0 to 4
// have segments 0 to 3. The order of picking does not matter.
bool areFirstAndLastSegments(const ChamferPiece& piece1, const ChamferPiece& piece2, int last)
{
    const int low = std::min(piece1.segmentIndex, piece2.segmentIndex);
    const int high = std::max(piece1.segmentIndex, piece2.segmentIndex);
    return low == 0 && high == last - 1;
}

// No means that the chamfer already exists as a polyline segment, Yes that the caller has to draw
// it. A failed cut is told by an empty optional instead.
enum class LineNeeded { Yes, No };

// Both pieces are segments of one polyline.
std::optional<LineNeeded> chamferOnePolyline(const ChamferPiece& piece1, const AcGePoint3d& point1,
                                             const ChamferPiece& piece2, const AcGePoint3d& point2,
                                             const CornerLegs& legs)
{
    CVykPolyline polyline;
    if (failed(polyline.attach(piece1.id)))
        return std::nullopt;
    const int i1 = piece1.segmentIndex, i2 = piece2.segmentIndex;
    const int last = polyline.getVertexCount() - 1;
    AcGePoint3d first, final;
    polyline.getVertexAt(0, first);
    polyline.getVertexAt(last, final);
    const auto done = [](bool ok) { return ok ? std::optional(LineNeeded::No) : std::nullopt; };

    // The outline ends on a repeated first point, so this corner has two vertices, one at each end
    // of the list. Each moves to its own point, which opens the outline there and leaves the gap
    // for a separate line.
    if (flat(first).distanceTo(flat(final)) <= kNear && areFirstAndLastSegments(piece1, piece2, last)) {
        const bool moved = succeeded(polyline.setVertexAt(cornerVertex(piece1, legs.start1), point1, 0)) &&
                           succeeded(polyline.setVertexAt(cornerVertex(piece2, legs.start2), point2, 0));
        return moved ? std::optional(LineNeeded::Yes) : std::nullopt;
    }
    // Neighbours share one vertex, which becomes the first point, and the second is inserted after
    // it. For segments 1 and 2, vertex 2 moves to point1 and point2 becomes vertex 3. The bulge of
    // 0 keeps the new edge straight.
    if (i1 + 1 == i2)
        return done(succeeded(polyline.setVertexAt(i2, point1, 0)) &&
                    succeeded(polyline.addVertexAt(i2 + 1, point2, 0)));
    // The same with the picks reversed: the points change places so that they still follow the
    // polyline's direction.
    if (i1 == i2 + 1)
        return done(succeeded(polyline.setVertexAt(i1, point2, 0)) &&
                    succeeded(polyline.addVertexAt(i1 + 1, point1, 0)));
    // A segment with index `last` is the closing one, running from the last vertex back to vertex
    // 0. Vertex 0 is moved first and the other point then inserted before it; inserting first
    // would shift the index.
    if (i1 == 0 && i2 == last)
        return done(succeeded(polyline.setVertexAt(0, point1, 0)) && succeeded(polyline.addVertexAt(0, point2, 0)));
    if (i1 == last && i2 == 0)
        return done(succeeded(polyline.setVertexAt(0, point2, 0)) && succeeded(polyline.addVertexAt(0, point1, 0)));
    return done(chamferAcrossPolyline(piece1, point1, piece2, point2, legs));
}

// Cuts both pieces to their points; whether a chamfer line is wanted, or nothing when a cut failed.
std::optional<LineNeeded> cutBoth(const ChamferPiece& piece1, const AcGePoint3d& point1, const ChamferPiece& piece2,
                                  const AcGePoint3d& point2, const CornerLegs& legs)
{
    if (piece1.id == piece2.id && kindOf(piece1.id) == PieceKind::Polyline)
        return chamferOnePolyline(piece1, point1, piece2, point2, legs);
    if (!cutPiece(piece1, legs.start1, point1) || !cutPiece(piece2, legs.start2, point2))
        return std::nullopt;
    return LineNeeded::Yes;
}

// One line picked twice has no two legs to cut, whereas one polyline can supply two segments.
bool areSupported(const ChamferPiece& piece1, const ChamferPiece& piece2)
{
    return kindOf(piece1.id) != PieceKind::Other && kindOf(piece2.id) != PieceKind::Other &&
           (piece1.id != piece2.id || kindOf(piece1.id) == PieceKind::Polyline);
}

// Marking and unmarking draw the same segment, with colour 7 and highlight or with colour 0 and
// none. Unmarking therefore needs the ends as they were picked, not as they are after the cut.
void markPiece(const ChamferPiece& piece, int colorIndex, bool highlight)
{
    drawTemporaryPolyline({piece.start, piece.end}, colorIndex, highlight, false);
}

VykUiResult pickPiece(ChamferPiece& piece, const ACHAR* prompt)
{
    return pickStraightSegment(piece.id, prompt, &piece.pickPoint, &piece.start, &piece.end, &piece.segmentIndex,
                               /*allowEmpty=*/true);
}

} // namespace

bool cornerLegDirections(const ChamferPiece& piece1, const ChamferPiece& piece2, CornerLegs& legs)
{
    double x = 0, y = 0;
    // The lines are taken as endless, so the pieces need not touch. Only x and y count, and the
    // corner gets z 0.
    if (intersectLines2d(piece1.start.x, piece1.start.y, piece1.end.x, piece1.end.y, piece2.start.x, piece2.start.y,
                         piece2.end.x, piece2.end.y, x, y) == LineMeeting::Parallel)
        return false;
    legs.corner = {x, y, 0};
    legs.start1 = startIsAtCorner(piece1, legs.corner, true);
    legs.start2 = startIsAtCorner(piece2, legs.corner, true);
    const auto leg = [](const ChamferPiece& piece, bool start) {
        const AcGeVector3d along = flat(piece.end) - flat(piece.start);
        // Points away from the corner whichever way the piece was drawn: with the corner at 0, a
        // piece from 2 to 10 and one from 10 to 2 on the x axis both give (1, 0).
        return (start ? along : -along).normal();
    };
    legs.direction1 = leg(piece1, legs.start1);
    legs.direction2 = leg(piece2, legs.start2);
    return true;
}

bool applyChamfer(const ChamferPiece& piece1, double distance1, const ChamferPiece& piece2, double distance2,
                  const CString& layer, AcDbObjectId* pLineId)
{
    CornerLegs legs;
    // All refusals come before the first change. The lock check stands last, so a parallel pair
    // never reaches it.
    if (!Opened<AcDbCurve>(piece1.id) || !Opened<AcDbCurve>(piece2.id) || !cornerLegDirections(piece1, piece2, legs) ||
        refuseLockedObjects({piece1.id, piece2.id}))
        return false;
    if (!areSupported(piece1, piece2)) {
        AfxMessageBox(L"対象外図形");
        return false;
    }
    const AcGePoint3d point1 = legs.corner + legs.direction1 * distance1;
    const AcGePoint3d point2 = legs.corner + legs.direction2 * distance2;
    const std::optional<LineNeeded> cut = cutBoth(piece1, point1, piece2, point2, legs);
    if (!cut)
        return false;
    // The polyline holds the chamfer itself, so no line is made and *pLineId keeps the value it
    // had.
    if (*cut == LineNeeded::No)
        return true;
    const AcDbObjectId lineId = createLineOnLayer(point1, point2, layer);
    if (lineId.isNull())
        return false;
    if (pLineId)
        *pLineId = lineId;
    return true;
}

bool trimToCorner(const ChamferPiece& piece1, const ChamferPiece& piece2)
{
    CornerLegs legs;
    if (!areSupported(piece1, piece2) || !cornerLegDirections(piece1, piece2, legs) ||
        refuseLockedObjects({piece1.id, piece2.id}))
        return false;
    // After areSupported, equal ids can only mean one polyline. With the corner as both points, no
    // edge is added.
    if (piece1.id == piece2.id)
        return chamferAcrossPolyline(piece1, legs.corner, piece2, legs.corner, legs);
    return cutPiece(piece1, legs.start1, legs.corner) && cutPiece(piece2, legs.start2, legs.corner);
}

VykUiResult pickTwoLines(ChamferPiece& piece1, ChamferPiece& piece2, const ACHAR* prompt1, const ACHAR* prompt2)
{
    if (const VykUiResult result = pickPiece(piece1, prompt1 ? prompt1 : L"\n1本目の線を選択して下さい");
        result != VykUiResult::Normal)
        return result;
    markPiece(piece1, 7, true);
    if (const VykUiResult result = pickPiece(piece2, prompt2 ? prompt2 : L"\n2本目の線を選択して下さい");
        result != VykUiResult::Normal) {
        // The caller gets no pair to unmark in this case, so the first mark has to go here.
        markPiece(piece1, 0, false);
        acedUpdateDisplay();
        return result;
    }
    markPiece(piece2, 7, true);
    return VykUiResult::Normal;
}

void unmarkPieces(const ChamferPiece& piece1, const ChamferPiece& piece2)
{
    markPiece(piece1, 0, false);
    markPiece(piece2, 0, false);
    acedUpdateDisplay();
}

// The two equal legs and the edge form an isosceles triangle; half the edge is the leg times the
// sine of half the opening.
std::optional<double> cornerCutLeg(const ChamferPiece& piece1, const ChamferPiece& piece2, double edgeLength)
{
    CornerLegs legs;
    if (!cornerLegDirections(piece1, piece2, legs))
        return std::nullopt;
    double a1 = 0, a2 = 0;
    vectorAngle2d(legs.direction1.x, legs.direction1.y, a1);
    vectorAngle2d(legs.direction2.x, legs.direction2.y, a2);
    double opening = a2 - a1;
    // Brings a difference across the zero direction back into range: 20° minus 350° is -330° and
    // becomes 30°.
    if (opening < 0)
        opening += 2 * std::numbers::pi;
    // Takes the smaller of the two angles between the legs, so 270° becomes 90°.
    if (opening >= std::numbers::pi)
        opening = 2 * std::numbers::pi - opening;
    // An edge of 10 gives legs of 5 / sin 45° = 7.07 at a right angle, and of 10 at 60°.
    return (edgeLength / 2) / std::sin(opening / 2);
}
