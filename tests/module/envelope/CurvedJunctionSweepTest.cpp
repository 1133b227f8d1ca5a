// Junctions of curved walls with straight and curved ones, cleaned by window in frames turned and moved by a seeded
// generator, each compared with the outline that the walls must make: for an L, each arm's sides run on to where they
// meet the same side of the other arm; for a T, the stem's strip reaches the through wall's far side.
#include "EnvelopeTest.h"

#include "resources/wall/resource.h"

#include <optional>
#include <random>

namespace {

using namespace support;
using namespace testing;
using Wall = EnvelopeTest::Wall;

constexpr double kArm = 3000;
// How far an arm's strip runs on past the junction: beyond any meeting of its sides with the other wall.
constexpr double kReach = 800;

// A side of a wall, as the whole line or circle that it lies on.
struct Side {
    Vec origin, along{}; ///< a line: a point and its direction
    double radius = 0;   ///< a circle about the origin
};

// The points where two sides meet.
std::vector<Vec> meetings(const Side& s, const Side& t)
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

std::optional<Vec> meetingNearOrigin(const Side& s, const Side& t)
{
    const std::vector<Vec> all = meetings(s, t);
    if (all.empty())
        return std::nullopt;
    return *std::ranges::min_element(all, {}, [](Vec v) { return std::abs(v); });
}

// One arm at the junction at the origin: the wall as drawn, its strip run on past the origin, and its left and right
// sides, as seen going from the junction outwards.
struct Arm {
    Wall wall;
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
Arm leaving(double angle, double thickness, double past, double radius = 0, double reach = kReach, double sweep = 50)
{
    const Vec d = std::polar(1.0, angle * kDegree), n = d * Vec(0, 1);
    const double half = thickness / 2;
    if (radius == 0) {
        return {EnvelopeTest::straight(point(-past * d), point(kArm * d), thickness),
                straightWall(point(-reach * d), point(kArm * d), thickness), Side{n * half, d}, Side{-n * half, d}, d};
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
    return {EnvelopeTest::curved(arc(back), thickness),
            arcWall(arc(turn), thickness),
            radius > 0 ? inner : outer,
            radius > 0 ? outer : inner,
            d,
            radius};
}

// The part of an arm's strip on the left of the line from a to b, whose segment becomes an edge. Ahead of both
// meetings along the arm it is all the arm's, since a curved arm may come round past the line again.
Area leftOf(const Arm& arm, Vec a, Vec b)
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

std::optional<Corner> cornerOf(double angle, double first, double second, double past, double firstRadius,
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

struct CurvedSweep : EnvelopeTest {
    std::mt19937 random{1717};

    Frame anyFrame() { return anyFarFrame(random); }

    // The window gives the outline, and a second window over it changes nothing.
    void expectWindowJoins(const Frame& frame, const std::vector<const Wall*>& walls, const std::vector<Area>& outline)
    {
        expectJoinedBy(windowRound(frame, 600), frame, walls, outline, "by window");
    }

    void expectJoinedBy(const Steps& cleanUp, const Frame& frame, const std::vector<const Wall*>& walls,
                        const std::vector<Area>& outline, const char* how)
    {
        startAfresh();
        for (const Wall* pWall : walls)
            draw(frame, *pWall);
        play(cleanUp);
        EXPECT_THAT(strokesIn(frame), OutlineOfUnion(outline)) << how;
        expectUnchangedBy(windowRound(frame, 600));
    }

    // The selection of the wall's two sides, picked on the half away from the junction at the origin.
    static Steps pickAway(const Frame& frame, const Wall& wall)
    {
        if (wall.arcs.empty())
            return {frame(farther(wall.onSide1(0.2), wall.onSide1(0.8))),
                    frame(farther(wall.onSide2(0.2), wall.onSide2(0.8))), enter};
        Steps picks;
        for (const Arc& arc : wall.arcs) {
            const auto at = [&](double f) {
                return point(vec(arc.centre) +
                             std::polar(arc.radius, (arc.startAngle + (arc.endAngle - arc.startAngle) * f) * kDegree));
            };
            picks = {picks, frame(farther(at(0.2), at(0.8)))};
        }
        return {picks, enter};
    }

    static Point farther(Point a, Point b) { return std::abs(vec(a)) > std::abs(vec(b)) ? a : b; }
};

constexpr std::pair<double, double> kThicknesses[] = {{150, 150}, {200, 100}, {100, 200}};

TEST_F(CurvedSweep, LCornersWithACurvedArmClose)
{
    for (int angle = 30; angle <= 150; angle += 30) {
        for (const auto& [first, second] : kThicknesses) {
            for (const double past : {0.0, 200.0}) {
                // The arriving arm curves away from the leaving one; the leaving arm either way, unless it would turn
                // back across the corner.
                for (const auto& [firstRadius, secondRadius] :
                     {std::pair{0.0, 1500.0}, {0.0, -4000.0}, {2000.0, 0.0}, {1500.0, -1500.0}, {4000.0, 2500.0}}) {
                    if (angle + 50 * (secondRadius > 0) >= 165)
                        continue;
                    const std::optional<Corner> corner =
                        cornerOf(angle, first, second, past, firstRadius, secondRadius);
                    if (!corner)
                        continue;
                    const Frame frame = anyFrame();
                    SCOPED_TRACE(testing::Message()
                                 << angle << " degrees, " << first << "/" << second << ", past " << past << ", radii "
                                 << firstRadius << "/" << secondRadius << ", " << PrintToString(frame));
                    expectWindowJoins(frame, {&corner->arriving.wall, &corner->leaving.wall}, corner->joined);
                    if (HasFailure())
                        return;
                }
            }
        }
    }
}

// A wall through the origin along the x axis, straight or curving by that radius (positive: its centre lies above)
// through 50 degrees either way; its upper side as a whole line or circle.
struct Through {
    Wall wall;
    Area area;
    Side upper;
};

Through throughOf(double radius, double thickness)
{
    if (radius == 0) {
        return {EnvelopeTest::straight({-kArm, 0}, {kArm, 0}, thickness),
                straightWall({-kArm, 0}, {kArm, 0}, thickness), Side{{0, thickness / 2}, 1}};
    }
    const double r = std::abs(radius), sweep = 50;
    const Arc centre =
        radius > 0 ? Arc{{0, radius}, r, -90 - sweep, -90 + sweep} : Arc{{0, radius}, r, 90 - sweep, 90 + sweep};
    return {EnvelopeTest::curved(centre, thickness), arcWall(centre, thickness),
            Side{{0, radius}, {}, r + (radius > 0 ? -thickness / 2 : thickness / 2)}};
}

// A stem that ends `past` beyond the through wall's centre line, or short of it, and whose strip reaches the far side.
TEST_F(CurvedSweep, TJunctionsWithACurvedWallOpen)
{
    for (int angle = -150; angle <= -30; angle += 30) {
        for (const auto& [through, stem] : kThicknesses) {
            for (const double past : {-200.0, 0.0, 300.0}) {
                // A curved through wall, bowing towards the stem or away from it, with a straight stem; a straight
                // through wall with a stem curving either way.
                for (const auto& [throughRadius, stemRadius] :
                     {std::pair{1500.0, 0.0}, {-3000.0, 0.0}, {4000.0, 0.0}, {0.0, 2000.0}, {0.0, -3000.0}}) {
                    const Arm stemArm = leaving(angle, stem, past, stemRadius);
                    const Through throughWall = throughOf(throughRadius, through);
                    const Side& farSide = throughWall.upper;
                    // Far from the junction a stem may leave the through wall's circle: it is all the stem's there.
                    const auto nearOfFarSide = [farSide](Point p) {
                        if (farSide.radius == 0)
                            return p.y < farSide.origin.imag();
                        if (std::abs(vec(p)) > 1.5 * kReach)
                            return true;
                        const double from = std::abs(vec(p) - farSide.origin);
                        return farSide.origin.imag() > 0 ? from > farSide.radius : from < farSide.radius;
                    };
                    const Area stemPart{stemArm.strip.edges, [covers = stemArm.strip.covers, nearOfFarSide](Point p) {
                                            return covers(p) && nearOfFarSide(p);
                                        }};
                    const Frame frame = anyFrame();
                    SCOPED_TRACE(testing::Message()
                                 << angle << " degrees, " << through << "/" << stem << ", past " << past << ", radii "
                                 << throughRadius << "/" << stemRadius << ", " << PrintToString(frame));
                    expectWindowJoins(frame, {&throughWall.wall, &stemArm.wall}, {throughWall.area, stemPart});
                    // A stem whose cap lies in the through wall is asked nothing.
                    const Line& cap = std::ranges::min(stemArm.wall.caps, {}, [](const Line& line) {
                        return std::abs(vec(line.from) + vec(line.to));
                    });
                    if (past == 0 && throughWall.area.covers(cap.from) && throughWall.area.covers(cap.to)) {
                        expectJoinedBy({"VORNENVET", pickAway(frame, throughWall.wall), pickAway(frame, stemArm.wall)},
                                       frame, {&throughWall.wall, &stemArm.wall}, {throughWall.area, stemPart},
                                       "by picks");
                    }
                    // A straight stem that runs on through the through wall keeps the side picked on it.
                    if (past > 0 && stemRadius == 0) {
                        const Wall& stemWall = stemArm.wall;
                        expectJoinedBy({"VORNENVET", pickAway(frame, throughWall.wall), pickAway(frame, stemWall),
                                        frame(farther(stemWall.onSide1(0.1), stemWall.onSide1(0.9)))},
                                       frame, {&throughWall.wall, &stemWall}, {throughWall.area, stemPart},
                                       "by picks, kept on the stem");
                    }
                    if (HasFailure())
                        return;
                }
            }
        }
    }
}

// A straight or curved wall crosses a curved one at the origin: each opens where the other crosses it.
TEST_F(CurvedSweep, CrossingsWithACurvedWallOpen)
{
    for (int angle = 30; angle <= 150; angle += 30) {
        for (const auto& [first, second] : kThicknesses) {
            for (const auto& [throughRadius, crossingRadius] :
                 {std::pair{1500.0, 0.0}, {-3000.0, 0.0}, {4000.0, 2500.0}, {-2000.0, -3000.0}}) {
                const Through through = throughOf(throughRadius, first);
                // Turned to the angle, a wall through the origin again.
                const Frame turned{{}, static_cast<double>(angle)};
                Through crossing = throughOf(crossingRadius, second);
                crossing.wall.side1 = turned(crossing.wall.side1);
                crossing.wall.side2 = turned(crossing.wall.side2);
                crossing.wall.caps = turned(crossing.wall.caps);
                crossing.wall.arcs = turned(crossing.wall.arcs);
                const Area crossed{
                    Strokes{turned(crossing.area.edges.lines), turned(crossing.area.edges.arcs)},
                    [covers = crossing.area.covers, turned](Point p) { return covers(turned.inverse()(p)); }};
                const Frame frame = anyFrame();
                SCOPED_TRACE(testing::Message()
                             << angle << " degrees, " << first << "/" << second << ", radii " << throughRadius << "/"
                             << crossingRadius << ", " << PrintToString(frame));
                expectWindowJoins(frame, {&through.wall, &crossing.wall}, {through.area, crossed});
                expectJoinedBy({"VORNENVECROSS", pickAway(frame, through.wall), pickAway(frame, crossing.wall)}, frame,
                               {&through.wall, &crossing.wall}, {through.area, crossed}, "by picks");
                if (HasFailure())
                    return;
            }
        }
    }
}

// Drawn with the wall command's own clean-up on, at 1/50: a straight wall, then a curved one from its end, through a
// point and back, both 150 thick. Cleaned by picks, keeping the straight wall's side, or by a window over the corner.
TEST_F(CurvedSweep, AStraightWallDrawnEndToEndWithACurvedOneClosesTheCorner)
{
    const Point start{4675.2, 3997.3}, corner{12865.2, 3997.3}, through{14475.73, 6727.34}, end{12865.2, 9457.3};
    // The centre of the circle through the three points, from the corner.
    const Vec b = vec(through) - vec(corner), c = vec(end) - vec(corner);
    const Vec centre = (b * std::norm(c) - c * std::norm(b)) / (2.0 * Vec(0, 1) * (b * std::conj(c)).imag());
    const double radius = std::abs(centre);
    const double out = std::arg(centre * Vec(0, -1)) / kDegree;
    const double sweep = 2 * std::abs(std::arg(-centre)) / kDegree;
    const Frame frame{corner};
    const Arm straightArm = leaving(180, 150, 0, 0, 0), curvedArm = leaving(out, 150, 0, radius, 0, sweep);
    const Vec inner = *meetingNearOrigin(straightArm.right, curvedArm.left);
    const Vec outer = *meetingNearOrigin(straightArm.left, curvedArm.right);
    const std::vector<Area> closed{
        std::vector<Point>{{start.x - corner.x, -75}, point(outer), point(inner), {start.x - corner.x, 75}},
        leftOf(leaving(out, 150, 0, radius, std::max({curvedArm.behind(inner), curvedArm.behind(outer), 0.0}), sweep),
               inner, outer)};

    const Steps drawn{// clang-format off
                      "VORNADDWALL", click(IDC_KABESET_STRAIGHT), check(IDC_KABESET_CLEAN_UP), ok, start, corner, enter,
                      "VORNADDWALL", click(IDC_KABESET_ARC), select(IDC_KABESET_ARC_METHOD, "3点指定"),
                      check(IDC_KABESET_CLEAN_UP), ok, corner, through, end, enter};
    // clang-format on
    const Point onCurved = point(centre + vec(corner) + std::polar(radius + 75, std::arg(-centre) + 0.4));
    const Point onCurvedInner = point(centre + vec(corner) + std::polar(radius - 75, std::arg(-centre) + 0.4));
    const Steps byPicks{"VORNENVEL", Point{8000, 4072.3}, Point{8000, 3922.3}, enter, onCurved, onCurvedInner,
                        enter,       Point{8000, 4072.3}};
    const Steps byWindow{"VORNERECT", Point{12300, 3500}, Point{13400, 4600}, enter};
    for (const Steps& cleanUp : {byPicks, byWindow}) {
        SCOPED_TRACE(&cleanUp == &byPicks ? "by picks" : "by window");
        startAfresh();
        setUpDrawing(50);
        play(drawn);
        play(cleanUp);
        EXPECT_THAT(strokesIn(frame), OutlineOfUnion(closed));
        expectUnchangedBy(byWindow);
    }
}

} // namespace
