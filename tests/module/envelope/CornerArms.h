// What two arms that meet at the origin, straight or curved, must become where they make a corner, worked out with a
// geometry of the tests' own: each side runs on to where it meets the same side of the other arm.
#pragma once

#include "EnvelopeTest.h"

#include <optional>

namespace support {

inline constexpr double kArm = 3000;
// How far an arm's strip runs on past the junction: beyond any meeting of its sides with the other wall.
inline constexpr double kReach = 800;

// A side of a wall, as the whole line or circle that it lies on.
struct Side {
    Vec origin, along{}; ///< a line: a point and its direction
    double radius = 0;   ///< a circle about the origin
};

// The points where two sides meet.
inline std::vector<Vec> meetings(const Side& s, const Side& t)
{
    if (s.radius == 0 && t.radius == 0) {
        const double d = (s.along * std::conj(t.along)).imag();
        if (std::abs(d) < 1e-12)
            return {};
        return {s.origin + s.along * (((t.origin - s.origin) * std::conj(t.along)).imag() / d)};
    }
    if (s.radius == 0 || t.radius == 0) {
        const Side& line = s.radius == 0 ? s : t;
        const Side& circle = s.radius == 0 ? t : s;
        const Vec u = line.along / std::abs(line.along),
                  foot = line.origin + u * ((circle.origin - line.origin) * std::conj(u)).real();
        const double apart = std::abs(foot - circle.origin);
        if (apart >= circle.radius)
            return {};
        const double half = std::sqrt(circle.radius * circle.radius - apart * apart);
        return {foot - u * half, foot + u * half};
    }
    const Vec between = t.origin - s.origin;
    const double d = std::abs(between);
    const double a = (s.radius * s.radius - t.radius * t.radius + d * d) / (2 * d);
    const double h2 = s.radius * s.radius - a * a;
    if (d < 1e-9 || h2 <= 0)
        return {};
    const Vec middle = s.origin + between * (a / d), aside = between * Vec(0, 1) * (std::sqrt(h2) / d);
    return {middle + aside, middle - aside};
}

inline std::optional<Vec> meetingNearOrigin(const Side& s, const Side& t)
{
    const std::vector<Vec> all = meetings(s, t);
    if (all.empty())
        return std::nullopt;
    return *std::ranges::min_element(all, {}, [](Vec v) { return std::abs(v); });
}

// One arm at the junction at the origin: the wall as drawn, its strip run on past the origin, and its left and right
// sides, as seen going from the junction outwards.
struct Arm {
    EnvelopeTest::Wall wall;
    std::vector<Point> centre; ///< from the junction outwards: the line's two ends, or three points of the arc
    Area strip;
    Side left, right;
    Vec out;           ///< the way outwards at the origin
    double radius = 0; ///< of the centre line, positive to the left

    // How far behind the origin, along the centre line, the point lies.
    double behind(Vec p) const
    {
        if (radius == 0)
            return -(p * std::conj(out)).real();
        const Vec centre = out * Vec(0, radius);
        return -std::arg((p - centre) / -centre) * radius;
    }
};

// Along the angle from the origin, straight or curving by that radius (positive to the left) through the sweep in
// degrees. It starts `past` behind the origin.
inline Arm leaving(double angle, double thickness, double past, double radius = 0, double reach = kReach,
                   double sweep = 50)
{
    const Vec d = std::polar(1.0, angle * kDegree), n = d * Vec(0, 1);
    const double half = thickness / 2;
    if (radius == 0) {
        return {EnvelopeTest::straight(point(-past * d), point(kArm * d), thickness),
                {point(-past * d), point(kArm * d)},
                straightWall(point(-reach * d), point(kArm * d), thickness),
                Side{n * half, d},
                Side{-n * half, d},
                d};
    }
    const double r = std::abs(radius), back = past / r / kDegree, turn = reach / r / kDegree;
    const Vec centre = n * radius;
    const double at = std::arg(-centre) / kDegree;
    // A left turn runs anticlockwise, so that the centre lies on the left.
    const auto arc = [&](double behind) {
        return radius > 0 ? Arc{point(centre), r, at - behind, at + sweep}
                          : Arc{point(centre), r, at - sweep, at + behind};
    };
    const Side inner{centre, {}, r - half}, outer{centre, {}, r + half};
    const auto on = [&](double angle) { return point(centre + std::polar(r, angle * kDegree)); };
    const double fromJunction = radius > 0 ? -1 : 1; // the way round, in degrees, from the junction outwards
    return {EnvelopeTest::curved(arc(back), thickness),
            {on(at + fromJunction * back), on(at - fromJunction * (sweep - back) / 2), on(at - fromJunction * sweep)},
            arcWall(arc(turn), thickness),
            radius > 0 ? inner : outer,
            radius > 0 ? outer : inner,
            d,
            radius};
}

// The part of an arm's strip on the left of the line from a to b, whose segment becomes an edge. Ahead of both
// meetings along the arm it is all the arm's, since a curved arm may come round past the line again.
inline Area leftOf(const Arm& arm, Vec a, Vec b)
{
    Strokes edges = arm.strip.edges;
    edges.lines.push_back({point(a), point(b)});
    const double ahead = -std::min(arm.behind(a), arm.behind(b));
    return {edges, [arm, a, b, ahead](Point p) {
                return arm.strip.covers(p) &&
                       (((vec(p) - a) * std::conj(b - a)).imag() > 0 || -arm.behind(vec(p)) > ahead);
            }};
}

// The corner of an arm that arrives along the x axis (the first arm, turned half round) and one that leaves at the
// angle: each side runs on to the same side of the other arm, and the line between the two meetings divides them.
// Each strip reaches back to the meeting farther behind, so that the line cuts it there and nowhere else. Nothing when
// a pair of sides never meets.
struct Corner {
    Arm arriving, leaving;
    std::vector<Area> joined;
};

inline std::optional<Corner> cornerOf(double angle, double first, double second, double past, double firstRadius,
                                      double secondRadius)
{
    Corner corner{leaving(180, first, past, firstRadius), leaving(angle, second, past, secondRadius), {}};
    // Arriving, the arm's right side (going outwards) is on the left, facing the leaving arm's left.
    const std::optional<Vec> inner = meetingNearOrigin(corner.arriving.right, corner.leaving.left);
    const std::optional<Vec> outer = meetingNearOrigin(corner.arriving.left, corner.leaving.right);
    if (!inner || !outer)
        return std::nullopt;
    const auto reach = [&](const Arm& arm) { return std::max({arm.behind(*inner), arm.behind(*outer), 0.0}); };
    corner.arriving = leaving(180, first, past, firstRadius, reach(corner.arriving));
    corner.leaving = leaving(angle, second, past, secondRadius, reach(corner.leaving));
    corner.joined = {leftOf(corner.arriving, *outer, *inner), leftOf(corner.leaving, *inner, *outer)};
    return corner;
}

} // namespace support
