// The fixture of the envelope commands' tests: walls drawn as their four curves on the wall layer, and the picks that
// take a wall's two sides.
#pragma once

#include "support/ModuleTest.h"
#include "support/WallUnion.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>

namespace support {

/// Points as complex numbers, for the geometry that the sweeps work out for themselves.
using Vec = std::complex<double>;

inline Vec vec(Point p)
{
    return {p.x, p.y};
}

inline Point point(Vec v)
{
    return {v.real(), v.imag()};
}

inline constexpr double kDegree = std::numbers::pi / 180;

struct EnvelopeTest : ModuleTest {
    static constexpr const char* kLayer = "壁";

    /// A wall as drawn: where its sides are, and the area that it covers.
    struct Wall {
        Line side1, side2;
        std::vector<Line> caps;
        std::vector<Arc> arcs{}; ///< the sides of a curved wall, outer first
        Area area;

        /// A point on each side at that fraction of its length.
        Point onSide1(double fraction) const { return at(side1, fraction); }
        Point onSide2(double fraction) const { return at(side2, fraction); }

        static Point at(const Line& line, double fraction)
        {
            return {line.from.x + (line.to.x - line.from.x) * fraction,
                    line.from.y + (line.to.y - line.from.y) * fraction};
        }
    };

    EnvelopeTest() { addLayer(kLayer); }

    void startAfresh()
    {
        newDrawing();
        addLayer(kLayer);
    }

    /// Side 1 lies to the left of the centre line, and the caps close both ends.
    static Wall straight(Point from, Point to, double thickness = 100)
    {
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        const double lx = -(to.y - from.y) / length * thickness / 2, ly = (to.x - from.x) / length * thickness / 2;
        Wall wall{{{from.x + lx, from.y + ly}, {to.x + lx, to.y + ly}},
                  {{from.x - lx, from.y - ly}, {to.x - lx, to.y - ly}},
                  {},
                  {},
                  straightWall(from, to, thickness)};
        wall.caps = {{wall.side1.from, wall.side2.from}, {wall.side1.to, wall.side2.to}};
        return wall;
    }

    /// Along the centre arc: the outer arc is side 1, and the caps are radial.
    static Wall curved(const Arc& centre, double thickness = 200)
    {
        const double outer = centre.radius + thickness / 2, inner = centre.radius - thickness / 2;
        const auto radial = [&](double angle) {
            const Frame turned{centre.centre, angle};
            return Line{turned(inner, 0), turned(outer, 0)};
        };
        Wall wall{radial(centre.startAngle), radial(centre.endAngle), {}, {}, arcWall(centre, thickness)};
        wall.caps = {wall.side1, wall.side2};
        wall.side1 = wall.side2 = {};
        wall.arcs = {{centre.centre, outer, centre.startAngle, centre.endAngle},
                     {centre.centre, inner, centre.startAngle, centre.endAngle}};
        return wall;
    }

    /// What two curved walls of one radius and thickness that end inside each other become, the first wall ending
    /// and the second starting there: each side runs on to where it meets the same side of the other wall, the inner
    /// ones too where they stopped short of each other. The two far caps stay.
    static Strokes closedCorner(const Arc& first, const Arc& second, double thickness = 200)
    {
        // Of the two places where the circles meet, the one on the right of the way from the first centre.
        const auto meeting = [&](double radius) {
            const double dx = second.centre.x - first.centre.x, dy = second.centre.y - first.centre.y;
            const double apart = std::hypot(dx, dy);
            const double aside = std::sqrt(radius * radius - apart * apart / 4) / apart;
            return Point{first.centre.x + dx / 2 + dy * aside, first.centre.y + dy / 2 - dx * aside};
        };
        const auto angleAbout = [](const Point& centre, const Point& point) {
            return std::atan2(point.y - centre.y, point.x - centre.x) / kDegree;
        };
        Strokes corner{{curved(first, thickness).caps[0], curved(second, thickness).caps[1]}};
        for (const double radius : {first.radius + thickness / 2, first.radius - thickness / 2}) {
            const Point met = meeting(radius);
            corner.arcs.push_back({first.centre, radius, first.startAngle, angleAbout(first.centre, met)});
            corner.arcs.push_back({second.centre, radius, angleAbout(second.centre, met), second.endAngle});
        }
        return corner;
    }

    /// Draws the wall in the frame: its sides first, as lines and arcs or as polylines of one segment, then its caps.
    std::vector<AcDbObjectId> draw(const Frame& frame, const Wall& wall, bool withCaps = true,
                                   const AnyText& layer = kLayer, bool sidesAsPolylines = false)
    {
        std::vector<AcDbObjectId> ids;
        if (wall.arcs.empty()) {
            for (const Line& side : {wall.side1, wall.side2})
                ids.push_back(sidesAsPolylines ? add(frame(Polyline{{side.from, side.to}}), layer)
                                               : add(frame(side), layer));
        } else {
            for (const Arc& arc : wall.arcs)
                ids.push_back(sidesAsPolylines ? add(frame(bulged(arc)), layer) : add(frame(arc), layer));
        }
        if (withCaps) {
            for (const Line& cap : wall.caps)
                ids.push_back(add(frame(cap), layer));
        }
        return ids;
    }

    static Polyline bulged(const Arc& arc)
    {
        const auto at = [&](double angle) {
            return Point{arc.centre.x + arc.radius * std::cos(angle * kDegree),
                         arc.centre.y + arc.radius * std::sin(angle * kDegree)};
        };
        return {
            {at(arc.startAngle), at(arc.endAngle)}, false, {std::tan((arc.endAngle - arc.startAngle) * kDegree / 4)}};
    }

    /// A frame turned any way, with its origin anywhere within ten kilometres of the drawing's.
    static Frame anyFarFrame(std::mt19937& random)
    {
        std::uniform_real_distribution<double> far(-1e7, 1e7), turn(0, 360);
        return {{far(random), far(random)}, turn(random)};
    }

    /// An upright window round the square of that half size about the frame's origin.
    static Steps windowRound(const Frame& frame, double half)
    {
        Box upright{1e300, 1e300, -1e300, -1e300};
        for (const Point& corner : frame(Box{-half, -half, half, half}.corners())) {
            upright = {std::min(upright.left, corner.x), std::min(upright.bottom, corner.y),
                       std::max(upright.right, corner.x), std::max(upright.top, corner.y)};
        }
        return {"VORNERECT", Point{upright.left, upright.bottom}, Point{upright.right, upright.top}, enter};
    }

    /// Playing the steps changes no line or arc of the drawing: a clean-up run again over its own result.
    void expectUnchangedBy(const Steps& steps)
    {
        const Strokes once = strokes();
        play(steps);
        const Strokes twice = strokes();
        EXPECT_THAT(twice.lines, testing::UnorderedElementsAreArray(once.lines)) << "again";
        EXPECT_THAT(twice.arcs, testing::UnorderedElementsAreArray(once.arcs)) << "again";
    }

    /// The selection of the wall's two sides, picked at that fraction of their length.
    static Steps pickSides(const Frame& frame, const Wall& wall, double fraction = 0.2)
    {
        return {frame(wall.onSide1(fraction)), frame(wall.onSide2(fraction)), enter};
    }
};

} // namespace support
