// The construction segments of an outline that is being built: long lines through its edges, and arcs. Each new one
// is cut where it meets the one before, and keeps the side on which its reference point lies.
//
// All of it lies in the XY plane, and is compared against g_dTolerance.
#pragma once

#include "wrap/VykUiResult.h"
#include "wrap/geometry/PlaneGeometry.h"

#include <host/ObjectId.h>

#include <span>
#include <vector>

struct LoopSegment {
    enum class Kind { Line = 0, Arc = 1 };

    Kind kind = Kind::Line;
    PlanePoint start, end; // of a line
    PlanePoint centre;     // of an arc, which runs counter-clockwise
    double radius = 0;
    double startAngle = 0; // radians, in [0, 2π)
    double endAngle = 0;
    PlanePoint reference; // on the part that stays when the segment is cut
    AcDbObjectId entity;  // the line or arc that shows it while the outline is open

    static LoopSegment line(PlanePoint start, PlanePoint end, PlanePoint reference);
    static LoopSegment arc(PlanePoint centre, double radius, double startAngle, double endAngle, PlanePoint reference);

    bool isLine() const { return kind == Kind::Line; }
    // Makes a line 200000 long about its middle, and turns it round. False, leaving it, when it has no direction.
    bool extend();
    // Cuts both at their meeting point; false, changing neither, where they do not meet. Two arcs are left as they are.
    static bool trimWith(LoopSegment& a, LoopSegment& b);
};

enum class LinePosition { BeyondEnd = -1, Within = 0, BeforeStart = 1 };

// The foot of Q on the line AB, and where it lies along A to B, within the tolerance.
LinePosition projectPointOnLine(PlanePoint q, PlanePoint a, PlanePoint b, PlanePoint& foot);
bool linesNotParallel(PlanePoint a1, PlanePoint a2, PlanePoint b1, PlanePoint b2);
// The middle of a line; the point half way along an arc.
PlanePoint segmentMidPoint(const LoopSegment& segment);

// Where the line AB meets the circle: the points inside the box of A and B first, and `inBox` of them.
std::vector<PlanePoint> intersectLineWithCircle(PlanePoint a, PlanePoint b, PlanePoint centre, double radius,
                                                int& inBox);
// The same, but only points within the arc, which is taken 9° longer at either end.
std::vector<PlanePoint> intersectLineWithArc(const LoopSegment& line, const LoopSegment& arc);

// The segment half way between two parallel lines, or two arcs about one centre. Refuses, after saying why, with
// Error; the caller sets the reference point.
VykUiResult centreLineOf(const LoopSegment& a, const LoopSegment& b, LoopSegment& centre);
// Moved by `distance` towards P, square to itself; false where P lies on the line.
bool offsetLineTowards(PlanePoint start, PlanePoint end, PlanePoint p, double distance, PlanePoint& movedStart,
                       PlanePoint& movedEnd);

// Of several parallel lines, the two farthest apart; of several arcs about one centre, the two whose radii differ
// most. False when one is not parallel, or not about that centre.
bool pickFarthestLines(std::span<const LoopSegment> lines, LoopSegment& first, LoopSegment& second);
bool pickFarthestArcs(std::span<const LoopSegment> arcs, LoopSegment& first, LoopSegment& second);
