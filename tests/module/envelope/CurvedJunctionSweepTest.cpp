// Junctions of curved walls with straight and curved ones, cleaned by window in frames turned and moved by a seeded
// generator, each compared with the outline that the walls must make: for an L, each arm's sides run on to where they
// meet the same side of the other arm; for a T, the stem's strip reaches the through wall's far side.
#include "CornerArms.h"

#include "resources/wall/resource.h"

#include <optional>
#include <random>

namespace {

using namespace support;
using namespace testing;
using Wall = EnvelopeTest::Wall;

struct CurvedSweep : EnvelopeTest {
    std::mt19937 random{1717};
    bool sidesAsPolylines = false; ///< the walls' sides drawn as polylines of one segment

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
            draw(frame, *pWall, true, kLayer, sidesAsPolylines);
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
                    sidesAsPolylines = !sidesAsPolylines;
                    SCOPED_TRACE(testing::Message()
                                 << angle << " degrees, " << through << "/" << stem << ", past " << past << ", radii "
                                 << throughRadius << "/" << stemRadius << ", " << PrintToString(frame)
                                 << (sidesAsPolylines ? ", sides as polylines" : ""));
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
