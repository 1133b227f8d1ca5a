#include "WallTest.h"

#include "support/Placements.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace {

using namespace support;
using namespace testing;

constexpr double kThickness = 100;
constexpr double kDegree = 3.14159265358979323846 / 180;

struct WallRuns : WallTest {
    const Steps straight{addWall(IDC_KABESET_STRAIGHT, kThickness), ok};
    const Steps continuous{addWall(IDC_KABESET_CONTINUOUS, kThickness), ok};

    void expectUnionOf(const Frame& frame, const std::vector<Line>& walls)
    {
        SCOPED_TRACE(PrintToString(walls));
        std::vector<Point> ends;
        std::vector<Area> bands;
        for (const Line& wall : walls) {
            ends.insert(ends.end(), {wall.from, wall.to});
            bands.push_back(straightWall(wall.from, wall.to, kThickness));
        }
        startAfresh();
        play(straight, frame(ends), enter);
        EXPECT_THAT(strokesIn(frame), OutlineOfUnion(bands));
    }

    void expectCleanRun(const Frame& frame, const std::vector<Line>& walls)
    {
        SCOPED_TRACE(PrintToString(walls));
        std::vector<Point> ends;
        for (const Line& wall : walls)
            ends.insert(ends.end(), {wall.from, wall.to});
        startAfresh();
        play(straight, frame(ends), enter);
        EXPECT_THAT(strokesIn(frame),
                    OutlineOfUnion(wallsClosedAtCorners(walls, std::vector<double>(walls.size(), kThickness))));
    }

    // The path moved to its left, its corners mitred.
    static std::vector<Point> face(const std::vector<Point>& path, double distance, bool closed)
    {
        const std::size_t count = path.size();
        const auto leftOf = [&](std::size_t from) {
            return (AcGePoint3d(path[(from + 1) % count]) - AcGePoint3d(path[from % count])).perpVector();
        };
        std::vector<Point> points;
        for (std::size_t i = 0; i < count; ++i) {
            const AcGeVector3d before = leftOf(closed || i > 0 ? i + count - 1 : i);
            const AcGeVector3d after = closed || i + 1 < count ? leftOf(i) : before;
            points.push_back(AcGePoint3d(path[i]) + (before + after) * (distance / (1 + before.dotProduct(after))));
        }
        return points;
    }

    static std::vector<Point> mitredOutline(const std::vector<Point>& path, double left)
    {
        std::vector<Point> outline = face(path, left, false);
        const std::vector<Point> right = face(path, left - kThickness, false);
        outline.insert(outline.end(), right.rbegin(), right.rend());
        return outline;
    }
};

TEST_F(WallRuns, StraightWallsBecomeTheOutlineOfTheirUnionWithCornersClosed)
{
    const Line base{{0, 0}, {1000, 0}};
    const Line others[] = {
        {{500, -400}, {500, 400}},  // through
        {{300, -400}, {700, 400}},  // through, obliquely
        {{500, 0}, {500, 400}},     // from the centre line
        {{500, 50}, {500, 400}},    // from the near face
        {{500, -50}, {500, 400}},   // from the far face
        {{1000, 0}, {1000, 400}},   // a corner
        {{950, -50}, {950, 400}},   // a flush corner
        {{1000, 0}, {1800, 0}},     // end to end
        {{1500, 0}, {500, 0}},      // overlapping
        {{200, 0}, {700, 0}},       // within
        {{300, 100}, {1300, 100}},  // face to face
        {{1000, 100}, {1500, 100}}, // touching at a corner
        base,                       // entered twice
    };
    std::vector<Line> walls;
    for (double y = 0; const Line& other : others) {
        const Frame row{{0, y += 1000}};
        const Frame nextRow{{3000, y}};
        walls.insert(walls.end(), {row(base), row(other), nextRow(other), nextRow(base)});
    }
    for (const Frame& frame : {Frame{}, kSkewFrame, Frame{{-31415926.5, 98765432.1}, 211.1}})
        expectCleanRun(frame, walls);
}

// On a grid of half the thickness, faces and ends coincide in every possible way. Corners, which are closed, have
// sweeps of their own; here no two walls end at one place.
TEST_F(WallRuns, SoDoRandomOnes)
{
    std::mt19937 random(6);
    const auto onGrid = [&] { return kThickness / 2 * static_cast<double>(random() % 9); };
    inEveryFrame([&](const Frame& frame) {
        std::vector<Line> walls;
        while (walls.size() < 7) {
            const Point from{onGrid(), onGrid()};
            const Point ends[] = {{onGrid(), from.y}, {from.x, onGrid()}, {onGrid(), onGrid()}};
            const Line wall{from, ends[random() % 5 / 2]};
            if (wall.to != wall.from && std::ranges::none_of(walls, [&](const Line& earlier) {
                    return endAtOnePlace(earlier, kThickness, wall, kThickness);
                }))
                walls.push_back(wall);
        }
        expectCleanRun(frame, walls);
    });
}

// L corners and T junctions at every angle in steps of 15 degrees, of several thicknesses, with the arm or stem
// ending short of the other wall's centre line, on it or past it, in frames turned and moved by a seeded generator:
// the union of the bands, with the corner closed where both walls end at one place.
TEST_F(WallRuns, AnglesAndThicknessesMakeTheOutlineOfTheUnionWithCornersClosed)
{
    std::mt19937 random(15);
    std::uniform_real_distribution<double> far(-1e7, 1e7), turn(0, 360);
    for (int angle = 15; angle < 180; angle += 15) {
        for (const double thickness : {100.0, 150.0, 240.0}) {
            for (const double past : {-40.0, 0.0, 200.0}) {
                const AcGeVector3d along(std::cos(angle * kDegree), std::sin(angle * kDegree), 0);
                const Point from = AcGePoint3d(Point{0, 0}) - along * past,
                            to = AcGePoint3d(Point{0, 0}) + along * 2000;
                const Line corner{{-2000, 0}, {past, 0}}, tee{{-2000, 0}, {2000, 0}};
                const Frame frame{{far(random), far(random)}, turn(random)};
                for (const Line& first : {corner, tee}) {
                    SCOPED_TRACE(Message() << angle << " degrees, " << thickness << ", past " << past << ", "
                                           << (&first == &corner ? "L" : "T") << ", " << frame);
                    startAfresh();
                    play(addWall(IDC_KABESET_STRAIGHT, thickness), ok, frame(first.from), frame(first.to), frame(from),
                         frame(to), enter);
                    EXPECT_THAT(strokesIn(frame),
                                OutlineOfUnion(wallsClosedAtCorners({first, {from, to}}, {thickness, thickness})));
                }
                if (HasFailure())
                    return;
            }
        }
    }
}

// Two walls that both end at one place, drawn one after the other, meet in a closed corner, whichever comes first.
TEST_F(WallRuns, WallsDrawnOneByOneMeetInAClosedCorner)
{
    struct Row {
        const char* name;
        Line first, second;
        double thickness;
        std::vector<Area> closed;
    };
    const Row rows[] = {
        {"the first plan's corner, 150 thick",
         {{30000, 10000}, {33000, 10000}},
         {{33000, 10000}, {33000, 13000}},
         150,
         {Box{30000, 9925, 33075, 10075}, Box{32925, 9925, 33075, 13000}}},
        {"arms ending short of each other",
         {{0, 0}, {960, 0}},
         {{1000, 40}, {1000, 1000}},
         100,
         {Box{0, -50, 1050, 50}, Box{950, -50, 1050, 1000}}},
        {"arms ending within each other's band",
         {{0, 0}, {1030, 0}},
         {{1000, -20}, {1000, 1000}},
         100,
         {Box{0, -50, 1050, 50}, Box{950, -50, 1050, 1000}}},
        {"an arm reversed",
         {{1000, 0}, {0, 0}},
         {{1000, 1000}, {1000, 0}},
         100,
         {Box{0, -50, 1050, 50}, Box{950, -50, 1050, 1000}}},
    };
    for (const Row& row : rows) {
        for (const bool swapped : {false, true}) {
            const Line& first = swapped ? row.second : row.first;
            const Line& second = swapped ? row.first : row.second;
            SCOPED_TRACE(Message() << row.name << (swapped ? ", the other first" : ""));
            startAfresh();
            play(addWall(IDC_KABESET_STRAIGHT, row.thickness), ok, first.from, first.to, second.from, second.to, enter);
            EXPECT_THAT(strokes(), OutlineOfUnion(row.closed));
        }
    }
}

// Where a third wall ends at the place too, or runs across it, there is no corner: a through wall drawn in two pieces
// with a stem between them is a T, and four arms are a crossing, whatever order they come in.
TEST_F(WallRuns, MoreThanTwoWallsAtOnePlaceMakeTheUnion)
{
    const Line left{{0, 0}, {1000, 0}}, right{{1000, 0}, {2000, 0}}, up{{1000, 0}, {1000, 1000}},
        down{{1000, -1000}, {1000, 0}}, across{{1000, -1000}, {1000, 1000}}, slant{{1000, 0}, {1700, 700}};
    const std::vector<Line> plans[] = {
        {left, right, up}, {left, up, right, down}, {left, up, across}, {left, right, slant}};
    for (const std::vector<Line>& plan : plans) {
        std::vector<std::size_t> order(plan.size());
        std::iota(order.begin(), order.end(), 0);
        do {
            std::vector<Line> walls;
            for (const std::size_t i : order)
                walls.push_back(plan[i]);
            expectUnionOf(kSkewFrame, walls);
        } while (std::next_permutation(order.begin(), order.end()) && !HasFailure());
    }
}

// Rooms on a grid of real-valued spans, each wall one span, some inner ones left out so that corners, T junctions,
// crossings, walls in line and free ends all occur; drawn in any order and either way, in far and turned frames.
TEST_F(WallRuns, RoomsDrawnSpanBySpanAreTheirOutlineWithCornersClosed)
{
    std::mt19937 random(2025);
    std::uniform_real_distribution<double> span(1500, 5000), unit(0, 1), far(-1e7, 1e7), turn(0, 360);
    for (int plan = 0; plan < 8; ++plan) {
        std::vector<double> xs{0}, ys{0};
        for (int i = 0; i < 3; ++i) {
            xs.push_back(xs.back() + span(random));
            ys.push_back(ys.back() + span(random) * (i < 2));
        }
        ys.pop_back();
        std::vector<Line> walls;
        const auto add = [&](Point from, Point to, bool outer) {
            if (outer || unit(random) < 0.7)
                walls.push_back(unit(random) < 0.5 ? Line{from, to} : Line{to, from});
        };
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            for (std::size_t j = 0; j < ys.size(); ++j)
                add({xs[i], ys[j]}, {xs[i + 1], ys[j]}, j == 0 || j + 1 == ys.size());
        }
        for (std::size_t i = 0; i < xs.size(); ++i) {
            for (std::size_t j = 0; j + 1 < ys.size(); ++j)
                add({xs[i], ys[j]}, {xs[i], ys[j + 1]}, i == 0 || i + 1 == xs.size());
        }
        std::ranges::shuffle(walls, random);
        const double thickness = std::round((100 + 100 * unit(random)) * 10) / 10;
        const Frame frame{{far(random), far(random)}, turn(random)};
        SCOPED_TRACE(Message() << PrintToString(walls) << ", " << thickness << " thick, " << frame);
        std::vector<Point> ends;
        for (const Line& wall : walls)
            ends.insert(ends.end(), {frame(wall.from), frame(wall.to)});
        startAfresh();
        play(addWall(IDC_KABESET_STRAIGHT, thickness), ok, ends, enter);
        EXPECT_THAT(strokesIn(frame),
                    OutlineOfUnion(wallsClosedAtCorners(walls, std::vector<double>(walls.size(), thickness))));
        if (HasFailure())
            return;
    }
}

TEST_F(WallRuns, CurvedWallsAreCleanedToo)
{
    const Arc centres[] = {{{0, 0}, 1000, 0, 180},  {{900, 0}, 1000, 30, 200}, {{0, 0}, 1000, 150, 270},
                           {{0, 0}, 1100, 60, 120}, {{0, 0}, 1000, 270, 330},  {{0, 0}, 1000, 0, 180}};
    for (const Frame& frame : kFrames) {
        std::vector<Point> points;
        std::vector<Area> areas;
        for (const Arc& arc : centres) {
            for (const double angle : {arc.startAngle, (arc.startAngle + arc.endAngle) / 2, arc.endAngle})
                points.push_back(Frame{arc.centre, angle}(arc.radius, 0));
            areas.push_back(arcWall(arc, kThickness));
        }
        startAfresh();
        play(addWall(IDC_KABESET_ARC, kThickness), ok, frame(points), enter);
        EXPECT_THAT(strokesIn(frame), OutlineOfUnion(areas));
    }
}

TEST_F(WallRuns, OnlyWallsOfOneRunAreCleanedAndOnlyWhenAskedAndPossible)
{
    const Steps first{Point{0, 0}, Point{1000, 0}}, second{Point{500, -500}, Point{500, 500}};
    play(straight, first, enter, straight, second, enter);
    EXPECT_THAT(lines(), SizeIs(8));

    startAfresh();
    addLayer(kLayer, LayerState::Locked);
    play(straight, first, second, enter);
    EXPECT_THAT(lines(), SizeIs(8));

    startAfresh();
    writeSetting("KabeSet", "EnvFlg", 0);
    play(straight, first, second, enter);
    EXPECT_THAT(lines(), SizeIs(8));
}

TEST_F(WallRuns, AContinuousRunIsMitredAtItsCorners)
{
    for (const Frame& frame : {Frame{}, kSkewFrame, Frame{{-31415926.5, 98765432.1}, 133.7}}) {
        for (const double left : {50, 0, 100, 20}) {
            for (const double turn : {5, 30, 60, 90, 120, 150, -5, -45, -90, -135}) {
                // Where the outer side too meets the next wall, the junction is no corner to the join.
                const double outerPart = turn > 0 ? kThickness - left : left;
                if ((outerPart == 0 && std::abs(turn) != 90) || (outerPart < kThickness / 2 && std::abs(turn) > 90))
                    continue;
                SCOPED_TRACE(Message() << frame << ", left " << left << ", turn " << turn);
                const std::vector<Point> path{{-2000, 0}, {0, 0}, Frame{{0, 0}, turn}(2000, 0)};
                startAfresh();
                play(addWall(IDC_KABESET_CONTINUOUS, kThickness), set(IDC_KABESIZE_LEFT_PART, left), ok, frame(path),
                     enter);
                EXPECT_THAT(frame.local(lines()), OutlineOf(mitredOutline(path, left)));
            }
        }
    }
}

// Each side of the first wall meets the second wall once, as the stem of a T does.
TEST_F(WallRuns, AnObtuseCornerEnteredAlongItsOuterFaceIsLeftAsItIs)
{
    play(addWall(IDC_KABESET_CONTINUOUS, kThickness), click(IDC_KABESIZE_LEFT_FACE), ok, Point{0, 0}, Point{2000, 0},
         Point{3000, -1000}, enter);
    EXPECT_THAT(lines(), AllOf(SizeIs(8), IsSupersetOf(sidesOf(Box{0, -100, 2000, 0}.corners()))));
}

TEST_F(WallRuns, ARunThatReturnsToItsStartIsClosed)
{
    const std::vector<Point> rooms[] = {
        {{0, 0}, {3000, 0}, {1000, 2000}},
        {{0, 0}, {0, 3000}, {2000, 3000}, {2000, 1500}, {4000, 1500}, {4000, 0}},
    };
    inEveryFrame([&](const Frame& frame) {
        for (const auto& room : rooms) {
            startAfresh();
            play(continuous, frame(room), frame(room.back()), frame(room.front()), enter);
            std::vector<Line> faces = sidesOf(face(room, kThickness / 2, true));
            std::ranges::copy(sidesOf(face(room, -kThickness / 2, true)), std::back_inserter(faces));
            EXPECT_THAT(frame.local(lines()), LinesAre(faces));
        }
    });
}

TEST_F(WallRuns, ARunThatPassesThroughItsFirstWallIsCutThere)
{
    const std::vector<Point> path{{0, 0}, {2000, 0}, {2000, 1000}, {1000, 1000}, {1000, -1000}};
    play(continuous, kSkewFrame(path), enter);
    EXPECT_THAT(strokesIn(kSkewFrame), OutlineOfUnion({Box{0, -50, 2050, 50}, Box{1950, 0, 2050, 1000},
                                                       Box{950, 950, 2050, 1050}, Box{950, -1000, 1050, 1000}}));
}

} // namespace
