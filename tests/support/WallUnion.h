// The oracle for junctions: cleanly joined walls and columns look like the outline of the area that they cover
// together. It has a geometry of its own, and shares none with the code that it judges.
//
//     EXPECT_THAT(strokes(), OutlineOfUnion({straightWall({0, 0}, {900, 0}, 150), Box{-300, -300, 300, 300}}));
//
// It compares every stroke with every other, so it suits a few hundred of them.
#pragma once

#include "support/AnyText.h"
#include "support/Shapes.h"

#include <gmock/gmock.h>

#include <functional>

namespace support {

struct Strokes {
    std::vector<Line> lines;
    std::vector<Arc> arcs{}; ///< Equal angles make a whole circle.
};

std::ostream& operator<<(std::ostream& out, const Strokes& strokes);

/// The lines, arcs, circles and segments of polylines in the drawing, or on one layer.
Strokes strokes(const AnyText& layer = {});
/// The same in a frame's own axes, in which the expected areas can then be given.
Strokes strokesIn(const Frame& frame, const AnyText& layer = {});

/// A part of the plane.
struct Area {
    Area(const std::vector<Point>& corners);
    Area(const Box& box) : Area(box.corners()) {}
    Area(const Circle& circle);
    Area(Strokes border, std::function<bool(Point)> test) : edges(std::move(border)), covers(std::move(test)) {}

    Strokes edges;
    std::function<bool(Point)> covers;
};

/// Half the thickness lies on either side of the centre line or arc.
Area straightWall(Point from, Point to, double thickness);
Area arcWall(const Arc& centre, double thickness);

/// Straight walls along the centre lines, where each pair of walls that both end at one place is closed into a corner:
/// each side runs on or back to where it meets the same side of the other wall. Two walls end at one place when the
/// cap of each meets the other's band, at one pair of ends only, and they are not parallel; unless a third wall's band
/// holds the place between their ends, where they make a T or a crossing with it.
std::vector<Area> wallsClosedAtCorners(const std::vector<Line>& centres, const std::vector<double>& thicknesses);
bool endAtOnePlace(const Line& one, double oneThickness, const Line& other, double otherThickness);

/// Every stretch of the union's outline is drawn exactly once, however it is cut into strokes, and nothing else is.
/// A failure lists the stretches that are missing, doubled or out of place.
testing::Matcher<const Strokes&> OutlineOfUnion(std::vector<Area> areas);

} // namespace support
