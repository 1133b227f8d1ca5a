// Junctions at every angle in steps of 15 degrees, of walls of several thicknesses that end short of the other wall,
// on it or past it, in frames turned and moved by a seeded generator, each compared with the outline that the walls
// must make: the union of their bands, or of the closed corner's two halves.
#include "EnvelopeTest.h"
#include "resources/wall/resource.h"

#include <optional>
#include <random>

namespace {

using namespace support;
using namespace testing;
using Wall = EnvelopeTest::Wall;

constexpr double kArm = 3000;

// Where the line through a along u meets the line through b along v.
Point meeting(Vec a, Vec u, Vec b, Vec v)
{
    const double t = ((b - a) * std::conj(v)).imag() / (u * std::conj(v)).imag();
    return point(a + t * u);
}

// Of two segments, where they cross, ends included.
bool cross(const Line& s, const Line& t, Vec& at)
{
    const Vec p = vec(s.from), r = vec(s.to) - p, q = vec(t.from), w = vec(t.to) - q;
    const double d = (r * std::conj(w)).imag();
    if (std::abs(d) < 1e-12)
        return false;
    const double a = ((q - p) * std::conj(w)).imag() / d, b = ((q - p) * std::conj(r)).imag() / d;
    at = p + a * r;
    return a >= -1e-9 && a <= 1 + 1e-9 && b >= -1e-9 && b <= 1 + 1e-9;
}

// How many of the other wall's sides the side crosses away from its own ends.
int crossings(const Line& side, const Wall& other)
{
    int count = 0;
    for (const Line& line : {other.side1, other.side2}) {
        Vec at;
        if (cross(side, line, at) && std::abs(at - vec(side.from)) > 1e-6 && std::abs(at - vec(side.to)) > 1e-6)
            ++count;
    }
    return count;
}

bool meetAsDrawn(const Wall& wall, const Wall& other)
{
    Vec at;
    for (const Line& side : {wall.side1, wall.side2}) {
        for (const Line& line : {other.side1, other.side2}) {
            if (cross(side, line, at))
                return true;
        }
    }
    return false;
}

bool runsOnPast(const Wall& wall, const Wall& other)
{
    return crossings(wall.side1, other) > 1 || crossings(wall.side2, other) > 1;
}

// The corner question of a partly overlapping corner goes to the wall whose crossing line the other's free line,
// extended, reaches.
std::pair<bool, bool> cornerQuestions(const Wall& first, const Wall& second)
{
    const int first1 = crossings(first.side1, second), first2 = crossings(first.side2, second);
    const int second1 = crossings(second.side1, first), second2 = crossings(second.side2, first);
    if (first1 + first2 != 1 || second1 + second2 != 1)
        return {false, false};
    const Line& freeFirst = first1 ? first.side2 : first.side1;
    const Line& crossingFirst = first1 ? first.side1 : first.side2;
    const Line& freeSecond = second1 ? second.side2 : second.side1;
    const Line& crossingSecond = second1 ? second.side1 : second.side2;
    const auto reaches = [](const Line& free, const Line& target) {
        const Vec u = vec(free.to) - vec(free.from);
        Vec at;
        return cross({point(vec(free.from) - 1e7 * u), point(vec(free.from) + 1e7 * u)}, target, at);
    };
    if (reaches(freeFirst, crossingSecond))
        return {false, true};
    if (reaches(freeSecond, crossingFirst))
        return {true, false};
    return {false, false};
}

struct Sweep : EnvelopeTest {
    std::mt19937 random{17};

    Frame anyFrame() { return anyFarFrame(random); }

    void drawBoth(const Frame& frame, const Wall& first, const Wall& second)
    {
        startAfresh();
        draw(frame, first);
        draw(frame, second);
    }

    // A window round the junction leaves the outline, and a second window changes nothing.
    void expectTheWindowToLeave(const std::vector<Area>& outline, const Frame& frame, const Wall& first,
                                const Wall& second, double half)
    {
        drawBoth(frame, first, second);
        play(windowRound(frame, half));
        EXPECT_THAT(strokesIn(frame), OutlineOfUnion(outline)) << "by window";
        expectUnchangedBy(windowRound(frame, half));
    }
};

struct Thicknesses {
    double first, second;
};
constexpr Thicknesses kThicknesses[] = {{150, 150}, {200, 100}, {100, 200}, {180, 120}};

std::string caseOf(int angle, Thicknesses t, double past, const Frame& frame)
{
    return (testing::Message() << angle << " degrees, " << t.first << "/" << t.second << ", past " << past << ", "
                               << PrintToString(frame))
        .GetString();
}

// The first arm comes in along the x axis to the origin, where the second leaves at the angle; each ends `past` beyond
// the meeting of the centre lines (before it when negative).
struct Corner {
    Wall first, second;
    std::vector<Area> closed;
};

Corner cornerOf(double angle, Thicknesses t, double past)
{
    const Vec d = std::polar(1.0, angle * kDegree), n = d * Vec(0, 1);
    // Inner sides face the other arm.
    const Point inner = meeting({0, t.first / 2}, 1, n * (t.second / 2), d);
    const Point outer = meeting({0, -t.first / 2}, 1, -n * (t.second / 2), d);
    return {
        EnvelopeTest::straight({-kArm, 0}, {past, 0}, t.first),
        EnvelopeTest::straight(point(-past * d), point(kArm * d), t.second),
        {std::vector<Point>{{-kArm, -t.first / 2}, outer, inner, {-kArm, t.first / 2}},
         std::vector<Point>{outer, point(kArm * d - n * (t.second / 2)), point(kArm * d + n * (t.second / 2)), inner}}};
}

TEST_F(Sweep, LCornersCloseByWindowAndByPicks)
{
    for (int angle = 30; angle <= 150; angle += 15) {
        for (const Thicknesses t : kThicknesses) {
            for (const double past : {-40.0, 0.0, 200.0}) {
                const Corner corner = cornerOf(angle, t, past);
                const Frame frame = anyFrame();
                SCOPED_TRACE(caseOf(angle, t, past, frame));
                expectTheWindowToLeave(corner.closed, frame, corner.first, corner.second, 600);

                // The picked sides must meet as drawn; else the command says so.
                if (past < 0 || !meetAsDrawn(corner.first, corner.second))
                    continue;
                auto [askFirst, askSecond] = cornerQuestions(corner.first, corner.second);
                askFirst = askFirst || runsOnPast(corner.first, corner.second);
                askSecond = askSecond || runsOnPast(corner.second, corner.first);
                drawBoth(frame, corner.first, corner.second);
                play("VORNENVEL", pickSides(frame, corner.first, 0.2), pickSides(frame, corner.second, 0.8),
                     askFirst ? Steps(frame(corner.first.onSide1(0.1))) : Steps{},
                     askSecond ? Steps(frame(corner.second.onSide1(0.9))) : Steps{});
                EXPECT_THAT(strokesIn(frame), OutlineOfUnion(corner.closed)) << "by picks";
                expectUnchangedBy(windowRound(frame, 600));
                if (HasFailure())
                    return;
            }
        }
    }
}

// The through wall runs along the x axis; the stem comes in from below at the angle and ends `past` beyond the
// through wall's centre line, measured along the stem. A stem reaches to the far side and no further.
struct Tee {
    Wall through, stem;
    std::vector<Area> joined;
};

Tee teeOf(double angle, Thicknesses t, double past)
{
    const Vec d = std::polar(1.0, angle * kDegree), n = d * Vec(0, 1);
    const Vec far = {0, t.first / 2};
    const Point left = meeting(n * (t.second / 2), d, far, 1), right = meeting(-n * (t.second / 2), d, far, 1);
    return {
        EnvelopeTest::straight({-kArm, 0}, {kArm, 0}, t.first),
        EnvelopeTest::straight(point(kArm * d), point(-past * d), t.second),
        {Box{-kArm, -t.first / 2, kArm, t.first / 2},
         std::vector<Point>{point(kArm * d + n * (t.second / 2)), left, right, point(kArm * d - n * (t.second / 2))}}};
}

TEST_F(Sweep, TJunctionsOpenByWindowAndByPicks)
{
    for (int angle = -165; angle <= -15; angle += 15) {
        for (const Thicknesses t : kThicknesses) {
            for (const double past : {-300.0, 0.0, 400.0}) {
                const Tee tee = teeOf(angle, t, past);
                const Frame frame = anyFrame();
                SCOPED_TRACE(caseOf(angle, t, past, frame));
                expectTheWindowToLeave(tee.joined, frame, tee.through, tee.stem, 700);

                if (past < 0 || !meetAsDrawn(tee.through, tee.stem))
                    continue;
                const bool asked = runsOnPast(tee.through, tee.stem) && runsOnPast(tee.stem, tee.through);
                for (const bool stemFirst : {false, true}) {
                    const Wall& first = stemFirst ? tee.stem : tee.through;
                    const Wall& second = stemFirst ? tee.through : tee.stem;
                    drawBoth(frame, first, second);
                    play("VORNENVET", pickSides(frame, first, 0.2), pickSides(frame, second, 0.2),
                         asked ? Steps(frame(tee.stem.onSide1(0.05))) : Steps{});
                    EXPECT_THAT(strokesIn(frame), OutlineOfUnion(tee.joined)) << "by picks";
                    expectUnchangedBy(windowRound(frame, 700));
                }
                if (HasFailure())
                    return;
            }
        }
    }
}

TEST_F(Sweep, CrossingWallsOpenIntoEachOther)
{
    for (int angle = 15; angle < 180; angle += 15) {
        for (const Thicknesses t : kThicknesses) {
            const Vec d = std::polar(1.0, angle * kDegree);
            const Wall one = straight({-kArm, 0}, {kArm, 0}, t.first);
            const Wall other = straight(point(-kArm * d), point(kArm * d), t.second);
            const Frame frame = anyFrame();
            SCOPED_TRACE(caseOf(angle, t, 0, frame));
            expectTheWindowToLeave({one.area, other.area}, frame, one, other, 600);
            drawBoth(frame, one, other);
            play("VORNENVECROSS", pickSides(frame, one), pickSides(frame, other));
            EXPECT_THAT(strokesIn(frame), OutlineOfUnion({one.area, other.area})) << "by picks";
            expectUnchangedBy(windowRound(frame, 600));
            if (HasFailure())
                return;
        }
    }
}

// The junctions that were found left open, with walls drawn as four lines each and the shipped settings.
TEST_F(Sweep, TheCasesFoundOpenAreClosed)
{
    const Tee thinThrough = teeOf(-45, {100, 200}, 0);
    const Wall shortArm = straight({65, -210}, {65, 90}, 130);
    const Wall endingWall = straight({-3000, 90}, {65, 90}, 180);
    const std::vector<Area> shortL{std::vector<Point>{{-3000, 0}, {0, 0}, {130, 180}, {-3000, 180}},
                                   std::vector<Point>{{0, 0}, {0, -210}, {130, -210}, {130, 180}}};
    struct Row {
        const char* name;
        Wall first, second;
        Steps steps;
        std::vector<Area> result;
    };
    const Corner smallest = cornerOf(135, {180, 120}, 0);
    const Row rows[] = {
        {"thick L at 135 degrees by window", smallest.first, smallest.second, windowRound({}, 600), smallest.closed},
        {"slanted stem into a thinner wall by window", thinThrough.through, thinThrough.stem, windowRound({}, 600),
         thinThrough.joined},
        {"slanted stem into a thinner wall by picks",
         thinThrough.through,
         thinThrough.stem,
         {"VORNENVET", pickSides({}, thinThrough.through), pickSides({}, thinThrough.stem, 0.2)},
         thinThrough.joined},
        {"short arm wholly in the window", endingWall, shortArm, windowRound({}, 500), shortL},
        {"short arm, the other way round", shortArm, endingWall, windowRound({}, 500), shortL},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        drawBoth({}, row.first, row.second);
        play(row.steps);
        EXPECT_THAT(strokes(), OutlineOfUnion(row.result));
        // A second run over its own result changes nothing.
        const Strokes once = strokes();
        play(windowRound({}, 600));
        EXPECT_THAT(strokes(), OutlineOfUnion(row.result)) << "again";
        EXPECT_EQ(strokes().lines.size(), once.lines.size()) << "again";
    }
}

// A wall drawn as the closed figure of these corners: the sides run from the first to the second corner and from the
// third to the fourth.
Wall wallOfCorners(Point a, Point b, Point c, Point d)
{
    return {{a, b}, {c, d}, {{b, c}, {d, a}}, {}, std::vector<Point>{a, b, c, d}};
}

// Where the line of the segment meets the line of the other.
Point meetingOf(const Line& s, const Line& t)
{
    return meeting(vec(s.from), vec(s.to) - vec(s.from), vec(t.from), vec(t.to) - vec(t.from));
}

// The end of the side farther from the line.
Point endAwayFrom(const Line& side, const Line& line)
{
    const Vec u = vec(line.to) - vec(line.from);
    const auto off = [&](Point p) { return std::abs(((vec(p) - vec(line.from)) * std::conj(u)).imag()); };
    return off(side.from) > off(side.to) ? side.from : side.to;
}

// A stem made to run from its far end to the line, the through wall's far side.
Area stemTo(const Wall& stem, const Line& farSide)
{
    return std::vector<Point>{endAwayFrom(stem.side1, farSide), meetingOf(stem.side1, farSide),
                              meetingOf(stem.side2, farSide), endAwayFrom(stem.side2, farSide)};
}

// The junctions that a window was found to clean wrongly, with walls drawn as four lines each and the shipped
// settings; each comes out as the walls' one outline, and a second window over it changes nothing.
TEST_F(Sweep, TheWindowCasesFoundWrongAreClean)
{
    const Wall across = wallOfCorners({-2000, 0}, {2000, 0}, {2000, 180}, {-2000, 180});
    const Wall longArms = wallOfCorners({0, -300}, {130, -300}, {130, 420}, {0, 420});
    const Wall equalArms = wallOfCorners({0, -20}, {130, -20}, {130, 200}, {0, 200});
    const Wall thin = wallOfCorners({-2000, 0}, {2000, 0}, {2000, 80}, {-2000, 80});
    const Wall wideStem = wallOfCorners({0, -190}, {330, -190}, {330, 80}, {0, 80});
    const Wall ending = wallOfCorners({-3356.6, 25.35}, {263.9, 25.35}, {263.9, -25.35}, {-3356.6, -25.35});
    const Wall acute = wallOfCorners({294.609, 255.203}, {47.345, -268.124}, {-237.193, -133.684}, {10.070, 389.642});
    const Wall slanted =
        wallOfCorners({-4401.467, -4077.832}, {4346.156, 4136.733}, {4401.467, 4077.832}, {-4346.156, -4136.733});
    const Wall stemOne =
        wallOfCorners({3371.230, -1173.812}, {-60.232, -95.168}, {5.050, 112.514}, {3436.513, -966.131});
    const Wall stemTwo =
        wallOfCorners({4603.118, 921.893}, {1084.976, 901.630}, {1083.949, 1079.927}, {4602.091, 1100.190});
    const Wall shortStem = wallOfCorners({40, -160}, {170, -160}, {170, 90}, {40, 90});
    struct Row {
        const char* name;
        std::vector<Wall> walls;
        Box window;
        std::vector<Area> result;
    };
    const Row rows[] = {
        {"a crossing wall wholly in the window keeps both arms",
         {across, longArms},
         {-200, -450, 330, 570},
         {across.area, longArms.area}},
        {"a crossing wall of equal arms wholly in the window",
         {across, equalArms},
         {-200, -200, 330, 380},
         {across.area, equalArms.area}},
        {"a short stem wholly in the window",
         {across, shortStem},
         {-100, -300, 300, 300},
         {across.area, shortStem.area}},
        {"a stem wider than long ends on the far side",
         {thin, wideStem},
         {-150, -340, 480, 230},
         {thin.area, wideStem.area}},
        {"a wall ending past one wholly in the window",
         {ending, acute},
         {-387.192978, -418.123643, 444.608667, 539.642361},
         {acute.area, stemTo(ending, acute.side1)}},
        {"two skew stems of one through wall",
         {slanted, stemOne, stemTwo},
         {-210.232173, -245.167685, 1234.975868, 1229.926962},
         {slanted.area, stemTo(stemOne, slanted.side1), stemTo(stemTwo, slanted.side1)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const bool reversed : {false, true}) {
            startAfresh();
            std::vector<Wall> walls = row.walls;
            if (reversed)
                std::reverse(walls.begin(), walls.end());
            for (const Wall& wall : walls)
                draw({}, wall);
            const Steps window{"VORNERECT", Point{row.window.left, row.window.bottom},
                               Point{row.window.right, row.window.top}, enter};
            play(window);
            EXPECT_THAT(strokes(), OutlineOfUnion(row.result)) << (reversed ? "drawn the other way round" : "");
            expectUnchangedBy(window);
        }
    }
}

// The upright box round the points, grown by the margin.
Box boxRound(const std::vector<Point>& points, double margin)
{
    Box box{1e300, 1e300, -1e300, -1e300};
    for (const Point& p : points)
        box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x), std::max(box.top, p.y)};
    return {box.left - margin, box.bottom - margin, box.right + margin, box.top + margin};
}

Steps windowOver(const Frame& frame, const Box& local)
{
    const Box box = boxRound(frame(local.corners()), 0);
    return {"VORNERECT", Point{box.left, box.bottom}, Point{box.right, box.top}, enter};
}

// A wall that lies wholly in the window and crosses one that runs out of it keeps both arms, however short either
// is, at any slant and thickness; a stem wider than it is long, wholly in the window, opens the through wall.
TEST_F(Sweep, WallsWhollyInTheWindowKeepTheirArms)
{
    std::uniform_real_distribution<double> slant(25, 155), arm(20, 800), thick(50, 400), shift(-200, 200), unit(0, 1);
    for (int trial = 0; trial < 40; ++trial) {
        const double t1 = thick(random), t2 = thick(random), angle = slant(random);
        const Vec d = std::polar(1.0, angle * kDegree);
        const Wall through = straight({-4000, 0}, {4000, 0}, t1);
        // Each arm reaches past the through wall's side by at least its own length, at either side of the wall.
        const double across = t1 / 2 / std::abs(d.imag()) + t2 / 2 / std::abs(std::tan(angle * kDegree));
        const Vec at{shift(random), 0};
        const Point from = point(at - (across + arm(random)) * d), to = point(at + (across + arm(random)) * d);
        const Wall crossing = straight(from, to, t2);
        const Frame frame = anyFrame();
        SCOPED_TRACE(testing::Message() << "crossing at " << angle << " degrees, " << t1 << "/" << t2 << ", "
                                        << PrintToString(crossing.area.edges) << ", " << PrintToString(frame));
        const Steps window = windowOver(frame, boxRound({from, to}, t2));
        for (const bool crossingFirst : {false, true}) {
            startAfresh();
            draw(frame, crossingFirst ? crossing : through);
            draw(frame, crossingFirst ? through : crossing);
            play(window);
            EXPECT_THAT(strokesIn(frame), OutlineOfUnion({through.area, crossing.area}));
            expectUnchangedBy(window);
        }

        // Square to the through wall, ending between its sides or on the far one.
        const double end = unit(random) < 0.5 ? t1 / 2 : t1 * (unit(random) - 0.5);
        // It comes out of the near side by 50 at least.
        const double length = std::max(100 + 300 * unit(random), end + t1 / 2 + 50);
        const double width = length * (1.1 + unit(random));
        const Wall wide = straight({at.real(), end - length}, {at.real(), end}, width);
        startAfresh();
        draw(frame, through);
        draw(frame, wide);
        const Steps round = windowOver(frame, boxRound({{at.real(), end - length}, {at.real(), end}}, width));
        play(round);
        EXPECT_THAT(strokesIn(frame), OutlineOfUnion({through.area, stemTo(wide, through.side1)})) << "wide stem";
        expectUnchangedBy(round);
        if (HasFailure())
            return;
    }
}

// Lines on the wall layer that pair into no walls, a triangle and a star through it, stay as they are drawn.
TEST_F(Sweep, LinesThatMakeNoWallsAreLeftAsDrawn)
{
    for (int trial = 0; trial < 5; ++trial) {
        const Frame frame = anyFrame();
        SCOPED_TRACE(PrintToString(frame));
        startAfresh();
        add(frame(sidesOf({{-900, -600}, {1000, -500}, {100, 900}})), kLayer);
        for (const double angle : {10.0, 70.0, 130.0}) {
            const Vec d = std::polar(1200.0, angle * kDegree);
            add(frame(Line{point(-d), point(d)}), kLayer);
        }
        expectUnchangedBy(windowOver(frame, {-1500, -1500, 1500, 1500}));
    }
}

// Stems from either side of a through wall and a wall that crosses it, all in one window that they run out of or lie
// in: each junction is cleaned with its own walls, and windows of any size over the result change nothing.
TEST_F(Sweep, EveryJunctionInOneWindowIsCleaned)
{
    std::uniform_real_distribution<double> slant(60, 120), thick(80, 250), reach(300, 700), unit(0, 1);
    for (int trial = 0; trial < 20; ++trial) {
        const double t1 = thick(random);
        const Wall through = straight({-5000, 0}, {5000, 0}, t1);
        std::vector<Wall> walls{through};
        std::vector<Area> outline{through.area};
        const int count = 2 + static_cast<int>(unit(random) * 2);
        for (int i = 0; i < count; ++i) {
            // On alternate sides, far enough apart never to meet; the crossing wall runs out of the window at both
            // ends, else the window takes it for one that ends there.
            const Vec d = std::polar(1.0, slant(random) * kDegree) * (i % 2 ? -1.0 : 1.0);
            const double t2 = std::min(thick(random), 0.9 * t1 / std::abs(d.real()));
            const Point meets{-2400 + 1600 * i + 400 * unit(random), 0};
            if (i == 0 && trial % 2 == 0) {
                walls.push_back(straight(point(vec(meets) - (600 + reach(random)) * d),
                                         point(vec(meets) + (600 + reach(random)) * d), t2));
                outline.push_back(walls.back().area);
                continue;
            }
            walls.push_back(straight(point(vec(meets) + reach(random) * d), meets, t2));
            outline.push_back(stemTo(walls.back(), d.imag() > 0 ? through.side2 : through.side1));
        }
        // Turned by right angles only, so that the window is the box that it is drawn round and the crossing wall
        // runs out of it.
        const Frame frame{anyFrame().origin, 90.0 * (trial % 4)};
        SCOPED_TRACE(testing::Message() << "trial " << trial << ", " << PrintToString(frame));
        startAfresh();
        for (const Wall& wall : walls)
            draw(frame, wall);
        const Steps window = windowOver(frame, {-2900, -500, 2400, 500});
        play(window);
        EXPECT_THAT(strokesIn(frame), OutlineOfUnion(outline));
        expectUnchangedBy(window);
        for (int again = 0; again < 3; ++again) {
            const Point centre{(unit(random) - 0.5) * 5000, (unit(random) - 0.5) * 1500};
            expectUnchangedBy(windowRound({frame(centre), frame.angle}, 100 + 2500 * unit(random)));
        }
        if (HasFailure())
            return;
    }
}

// A plan: a rectangle of walls split into rooms by walls at random places and slants, which run from one side of the
// rectangle to the other, one of them curved, and one that runs across them all. Every wall ends on the centre line
// of the walls that it meets, so the plan's outline is the union of the bands, the rectangle's corners closed by
// running its walls on by half their thickness.
struct Plan {
    struct CentreLine {
        Point from, to;
        double thickness;
    };
    std::vector<Point> corners;
    std::vector<CentreLine> walls; ///< the rectangle's four first
    std::optional<Arc> curved;
    double curvedThickness = 0;
    std::vector<Area> outline;
    double half = 0; ///< of a square round the plan

    // The start, a point between and the end of the curved wall.
    std::vector<Point> curvedPoints() const
    {
        const Arc& arc = *curved;
        std::vector<Point> points;
        for (const double angle : {arc.startAngle, (arc.startAngle + arc.endAngle) / 2, arc.endAngle})
            points.push_back(Frame{arc.centre, angle}(arc.radius, 0));
        return points;
    }
};

// With `oneThickness`, every wall has the thickness of the rectangle's.
Plan planOf(std::mt19937& random, bool oneThickness)
{
    std::uniform_real_distribution<double> width(7000, 12000), height(5000, 9000), thick(100, 220), unit(0, 1);
    // Thicknesses in whole millimetres, as the wall dialog takes them.
    const double w = width(random), h = height(random), outer = std::round(thick(random));
    const auto thickness = [&] { return oneThickness ? outer : std::round(thick(random)); };
    Plan plan;
    plan.half = std::max(w, h) / 2 + 1000;
    plan.corners = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    const auto add = [&](Point from, Point to, double t, double runOn) {
        plan.walls.push_back({from, to, t});
        const Vec u = (vec(to) - vec(from)) / std::abs(vec(to) - vec(from));
        plan.outline.push_back(straightWall(point(vec(from) - runOn * u), point(vec(to) + runOn * u), t));
    };
    for (int i = 0; i < 4; ++i)
        add(plan.corners[i], plan.corners[(i + 1) % 4], outer, outer / 2);
    // Two to four walls from the bottom to the top, each in a slot of its own so that they never meet; the one in the
    // last slot bows to the right, along a circle of twice the plan's height.
    const int count = 2 + static_cast<int>(unit(random) * 3);
    const double step = (w - 2000) / count;
    for (int i = 0; i < count; ++i) {
        const double slot = -w / 2 + 1000 + step * i;
        if (i + 1 == count) {
            const double radius = 2 * h, half = std::asin(h / 2 / radius) / kDegree;
            const double bow = radius - std::sqrt(radius * radius - h * h / 4);
            const double middle = slot + 0.2 * step + bow + unit(random) * (0.6 * step - bow);
            plan.curved = Arc{{middle - radius, 0}, radius, -half, half};
            plan.curvedThickness = thickness();
            plan.outline.push_back(arcWall(*plan.curved, plan.curvedThickness));
            continue;
        }
        add({slot + step * (0.2 + 0.6 * unit(random)), -h / 2}, {slot + step * (0.2 + 0.6 * unit(random)), h / 2},
            thickness(), 0);
    }
    // One from the left to the right, across them.
    add({-w / 2, h * (0.3 * unit(random) - 0.15)}, {w / 2, h * (0.3 * unit(random) - 0.15)}, thickness(), 0);
    return plan;
}

struct PlanSweep : Sweep {
    // The dialog of the wall command on that kind of wall and thickness, with or without its clean-up.
    static Steps wallCommand(int kind, double thickness, bool cleanUp)
    {
        return {"VORNADDWALL",
                tab(0),
                click(kind),
                check(IDC_KABESET_CLEAN_UP, cleanUp),
                tab(1),
                click(IDC_KABESIZE_SPLIT),
                set(IDC_KABESIZE_THICKNESS, thickness)};
    }

    static Steps curvedWall(const Frame& frame, const Plan& plan, bool cleanUp)
    {
        return {wallCommand(IDC_KABESET_ARC, plan.curvedThickness, cleanUp),
                tab(0),
                select(IDC_KABESET_ARC_METHOD, "3点指定"),
                ok,
                frame(plan.curvedPoints()),
                enter};
    }

    // The plan's walls each drawn as four lines.
    void drawAsLines(const Frame& frame, const Plan& plan)
    {
        for (const Plan::CentreLine& wall : plan.walls)
            draw(frame, straight(wall.from, wall.to, wall.thickness));
        draw(frame, curved(*plan.curved, plan.curvedThickness));
    }

    // Each wall by a command of its own, so each of its thickness.
    void drawWallByWall(const Frame& frame, const Plan& plan, bool cleanUp)
    {
        for (const Plan::CentreLine& wall : plan.walls)
            play(wallCommand(IDC_KABESET_STRAIGHT, wall.thickness, cleanUp), ok, frame(wall.from), frame(wall.to),
                 enter);
        play(curvedWall(frame, plan, cleanUp));
    }

    // The straight walls as one run of the wall command, wall by wall or the rectangle as a continuous run.
    void drawInRuns(const Frame& frame, const Plan& plan, bool continuous, bool cleanUp)
    {
        const double thickness = plan.walls.front().thickness;
        std::vector<Point> ends;
        for (std::size_t i = continuous ? 4 : 0; i < plan.walls.size(); ++i)
            ends.insert(ends.end(), {plan.walls[i].from, plan.walls[i].to});
        if (continuous)
            play(wallCommand(IDC_KABESET_CONTINUOUS, thickness, cleanUp), ok, frame(plan.corners),
                 frame(plan.corners.back()), frame(plan.corners.front()), enter);
        play(wallCommand(IDC_KABESET_STRAIGHT, thickness, cleanUp), ok, frame(ends), enter);
        play(curvedWall(frame, plan, cleanUp));
    }
};

// Plans drawn in every way that a person draws them and cleaned by one window over the whole, which leaves their
// outline; windows of any size anywhere over the result then change nothing.
TEST_F(PlanSweep, APlanCleanedByOneWindowIsItsOutline)
{
    std::uniform_real_distribution<double> unit(0, 1);
    enum class Way {
        AsLines,
        WallByWall,
        WallByWallCleaned,
        InOneRun,
        InOneRunCleaned,
        ContinuousRun,
        ContinuousCleaned
    };
    const std::pair<Way, const char*> ways[] = {
        {Way::AsLines, "four lines a wall"},
        {Way::WallByWall, "wall by wall"},
        {Way::WallByWallCleaned, "wall by wall with the clean-up"},
        {Way::InOneRun, "in one run"},
        {Way::InOneRunCleaned, "in one run with the clean-up"},
        {Way::ContinuousRun, "the rectangle as a continuous run"},
        {Way::ContinuousCleaned, "the rectangle as a continuous run with the clean-up"},
    };
    for (int trial = 0; trial < 3; ++trial) {
        for (const auto& [way, name] : ways) {
            const bool inRuns = way != Way::AsLines && way != Way::WallByWall && way != Way::WallByWallCleaned;
            const Plan plan = planOf(random, inRuns);
            const Frame frame = anyFrame();
            SCOPED_TRACE(testing::Message() << name << ", plan " << trial << ", " << PrintToString(frame));
            startAfresh();
            switch (way) {
            case Way::AsLines:
                drawAsLines(frame, plan);
                break;
            case Way::WallByWall:
            case Way::WallByWallCleaned:
                drawWallByWall(frame, plan, way == Way::WallByWallCleaned);
                break;
            default:
                drawInRuns(frame, plan, way == Way::ContinuousRun || way == Way::ContinuousCleaned,
                           way == Way::InOneRunCleaned || way == Way::ContinuousCleaned);
            }
            play(windowRound(frame, plan.half));
            EXPECT_THAT(strokesIn(frame), OutlineOfUnion(plan.outline));
            for (int window = 0; window < 4; ++window) {
                const Point centre{(unit(random) - 0.5) * 2 * plan.half, (unit(random) - 0.5) * 2 * plan.half};
                expectUnchangedBy(windowRound({frame(centre), frame.angle}, 200 + 3000 * unit(random)));
            }
            if (HasFailure())
                return;
        }
    }
}

TEST_F(Sweep, TwoStemsAtOnePlaceOfAThroughWallLeaveNothingInside)
{
    const Wall through = straight({-1500, 90}, {800, 90}, 180);
    const Wall above = straight({65, 2600}, {65, 180}, 130), below = straight({65, -2600}, {65, 0}, 130);
    for (const double pieceAt : {-1000.0, 500.0}) {
        SCOPED_TRACE(pieceAt);
        startAfresh();
        for (const Wall& wall : {through, above, below})
            draw({}, wall);
        play("VORNENVET", pickSides({}, through), pickSides({}, above));
        play("VORNENVET", Point{pieceAt, 180}, Point{pieceAt, 0}, enter, pickSides({}, below));
        EXPECT_THAT(strokes(), OutlineOfUnion({through.area, above.area, below.area}));
    }
}

// Two stems at slants of their own meet a through wall at one place from either side, each cleaned by picks; the
// second picks the through wall by the one piece of its opened side that it likes.
TEST_F(Sweep, ASecondStemOpensAThroughWallThatTheFirstOpened)
{
    std::uniform_real_distribution<double> angle(25, 155), thick(100, 250), shift(-60, 60);
    for (int trial = 0; trial < 30; ++trial) {
        const double throughThickness = thick(random);
        const Wall through = straight({-3000, 0}, {3000, 0}, throughThickness);
        const Vec up = std::polar(1.0, angle(random) * kDegree), down = std::polar(1.0, -angle(random) * kDegree);
        const Point meetingAbove{shift(random), 0}, meetingBelow{shift(random), 0};
        // Thin enough that neither stem's end, on the through wall's centre line, lies past its far side: no side
        // runs on past the junction, so nothing is asked.
        const auto stemThickness = [&](Vec along) {
            return std::min(thick(random), 0.9 * throughThickness / std::abs(along.real()));
        };
        const Wall above = straight(point(vec(meetingAbove) + 2500.0 * up), meetingAbove, stemThickness(up));
        const Wall below = straight(point(vec(meetingBelow) + 2500.0 * down), meetingBelow, stemThickness(down));
        const Frame frame = anyFrame();
        for (const double pieceAt : {-1800.0, 1800.0}) {
            SCOPED_TRACE(testing::Message()
                         << "trial " << trial << ", piece at " << pieceAt << ", " << PrintToString(frame));
            startAfresh();
            draw(frame, through);
            draw(frame, above);
            play("VORNENVET", pickSides(frame, through), pickSides(frame, above));
            // A stem reaches to the far side of the through wall, and no further.
            const Area aboveJoined = stemTo(above, through.side2), belowJoined = stemTo(below, through.side1);
            EXPECT_THAT(strokesIn(frame), OutlineOfUnion({through.area, aboveJoined})) << "the first";
            draw(frame, below);
            play("VORNENVET", frame(Point{pieceAt, throughThickness / 2}), frame(Point{pieceAt, -throughThickness / 2}),
                 enter, pickSides(frame, below));
            EXPECT_THAT(strokesIn(frame), OutlineOfUnion({through.area, aboveJoined, belowJoined}));
            if (HasFailure())
                return;
        }
    }
}

TEST_F(Sweep, AnLAlreadyCleanedPartlyIsClosedWithNothingInside)
{
    // What the clean-up of walls drawn one after the other leaves: each wall cut back to the other's outline, and
    // the halves of the caps that lay in the other wall's band but not in its own.
    const std::vector<Line> left{{{0, 9382.3}, {4600.2, 9382.3}},
                                 {{0, 9532.3}, {4600.2, 9532.3}},
                                 {{0, 9382.3}, {0, 9532.3}},
                                 {{4675.2, 9457.3}, {4675.2, 9532.3}}};
    const std::vector<Line> up{{{4600.2, 9532.3}, {4600.2, 12000}},
                               {{4750.2, 9532.3}, {4750.2, 12000}},
                               {{4600.2, 12000}, {4750.2, 12000}},
                               {{4600.2, 9457.3}, {4675.2, 9457.3}}};
    add(left, kLayer);
    add(up, kLayer);
    play("VORNENVEL", Point{2000, 9382.3}, Point{2000, 9532.3}, enter, Point{4600.2, 11000}, Point{4750.2, 11000},
         enter);
    EXPECT_THAT(strokes(), OutlineOfUnion({Box{0, 9382.3, 4750.2, 9532.3}, Box{4600.2, 9382.3, 4750.2, 12000}}));
}

TEST_F(Sweep, ARingOfCleanedWallsKeepsItsColumns)
{
    constexpr const char* kColumnLayer = "柱";
    addLayer(kColumnLayer);
    writeSetting("HashiraSet", "CreateLayer", kColumnLayer);
    writeSetting("KabeSet", "CreateLayer", kLayer);
    const Box outer{-75, -75, 5535, 3715}, inner{75, 75, 5385, 3565};
    add(sidesOf(outer.corners()), kLayer);
    add(sidesOf(inner.corners()), kLayer);
    std::vector<Area> areas{Box{}};
    for (const Point corner : Box{0, 0, 5460, 3640}.corners()) {
        const Box column{corner.x - 150, corner.y - 150, corner.x + 150, corner.y + 150};
        add(sidesOf(column.corners()), kColumnLayer);
        areas.push_back(column);
    }
    const Box free{2580, 1670, 2880, 1970};
    add(sidesOf(free.corners()), kColumnLayer);
    play("VORNENVEWC", "ALL", enter, enter, "ALL", enter, enter);

    const std::vector<Line> freeSides = sidesOf(free.corners());
    EXPECT_THAT(strokes(kColumnLayer).lines, IsSupersetOf(freeSides)) << "the free column stays";
    // The room is no wall: the columns keep what lies inside it.
    Strokes all = strokes();
    std::erase_if(all.lines, [&](const Line& line) { return std::ranges::count(freeSides, line) > 0; });
    std::vector<Area> walls{Box{-75, -75, 5535, 75}, Box{-75, 3565, 5535, 3715}, Box{-75, -75, 75, 3715},
                            Box{5385, -75, 5535, 3715}};
    walls.insert(walls.end(), areas.begin() + 1, areas.end());
    EXPECT_THAT(all, OutlineOfUnion(walls));
}

} // namespace
