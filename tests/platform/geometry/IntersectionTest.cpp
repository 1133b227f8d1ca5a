/*
 * Checks which points intersections() reports for two chains: crossings, touching ends, tangents,
 * shared vertices, overlaps and curves at different heights. Most expectations are tables of cases
 * that go through expectAll, which places both chains in every frame, swaps and reverses them, and
 * brings the found points back to plain coordinates for comparison. A last test lays random curves
 * through a known point and looks for that point among the results.
 */
#include "geometry/Intersection.h"

#include "Figures.h"

#include <random>

using namespace figures;
using support::Frame;
using support::inEveryFrame;

namespace {

struct Case {
    const char* name;
    Chain a;
    Chain b;
    std::vector<Point> points;
};

// Also with the operands swapped, and reversed.
void expectAll(const std::vector<Case>& cases)
{
    inEveryFrame([&](const Frame& frame) {
        for (const Case& c : cases) {
            const Chain a = placed(frame, c.a);
            const Chain b = placed(frame, c.b);
            std::vector<std::pair<Chain, Chain>> orders{{a, b}, {b, a}};
            // Rays and infinite lines are not bounded and are left out of the reversed order.
            if (a.isBounded())
                orders.emplace_back(a.reversed(), b);
            for (const auto& [first, second] : orders) {
                const std::vector<AcGePoint3d> found = intersections(first, second);
                // The order of the points is free, but their number is not: the matcher pairs them
                // one to one, so a point reported twice fails the case just as a missing one does.
                EXPECT_THAT(frame.local(std::vector<Point>(found.begin(), found.end())),
                            testing::UnorderedElementsAreArray(c.points))
                    << c.name;
            }
        }
    });
}

const Chain kWall = line({0, 0}, {4000, 0});
const Chain kColumn = circle({0, 0}, 500);
const Chain kStadium = polyline({{{0, 0}, {1000, 0}, {1000, 600}, {0, 600}}, true, {0, 1, 0, 1}});

} // namespace

TEST(Intersection, EndTouchesCount)
{
    // An end 5e-7 away from the other curve still touches it, while one 1e-5 away does not. In the
    // shallow case the line climbs 0.1 over 2000, so the carriers cross about 0.01 before its
    // start. That is far more than the tolerance, yet the end itself is close enough and is the
    // point to report.
    expectAll({
        {"crossing", kWall, line({1000, -75}, {1150, 75}), {{1075, 0}}},
        {"tee", kWall, line({1000, 0}, {1000, 900}), {{1000, 0}}},
        {"corner", kWall, line({4000, 0}, {4300, 900}), {{4000, 0}}},
        {"within the tolerance", kWall, line({1000, 5e-7}, {1000, 900}), {{1000, 5e-7}}},
        {"short of it", kWall, line({1000, 1e-5}, {1000, 900}), {}},
        {"shallow, with the carriers crossing far off", kWall, line({1000, 5e-7}, {3000, 0.1}), {{1000, 5e-7}}},
        {"line ends on circle", kColumn, line({300, 400}, {3000, 400}), {{300, 400}}},
        {"arc ends on line", arc({1000, 0}, 500, 0, 180), kWall, {{500, 0}, {1500, 0}}},
        {"arc ends on circle", arc({500, 500}, 500, 180, 90), kColumn, {{0, 500}, {500, 0}}},
    });
}

TEST(Intersection, TangentsCountOnce)
{
    expectAll({
        {"line", kColumn, line({-900, 500}, {700, 500}), {{0, 500}}},
        {"line barely inside", kColumn, line({-900, 500 - 4e-7}, {700, 500 - 4e-7}), {{0, 500}}},
        {"line barely outside", kColumn, line({-900, 500 + 4e-7}, {700, 500 + 4e-7}), {{0, 500}}},
        {"line outside", kColumn, line({-900, 500.0001}, {700, 500.0001}), {}},
        {"at the seam", kColumn, line({500, -900}, {500, 700}), {{500, 0}}},
        {"fillet", arc({4000, 500}, 500, 270, 90), kWall, {{4000, 0}}},
        {"circles outside", kColumn, circle({480, 640}, 300), {{300, 400}}},
        {"circles inside", kColumn, circle({120, 160}, 300), {{300, 400}}},
        {"large and small", circle({0, -50000}, 50000), circle({0, 75}, 75), {{0, 0}}},
        {"ellipse and line", ellipse({2000, 300}, 800, 300), kWall, {{2000, 0}}},
        {"ellipse in circle", ellipse({0, 0}, 500, 200), kColumn, {{500, 0}, {-500, 0}}},
    });
}

TEST(Intersection, WhatRunsAlongsideGivesNoPoints)
{
    // Curves on the same carrier give nothing even where they share an end: the wall and the line
    // from (4000, 0) to (5000, 0) meet in one point but are collinear. A line without length gives
    // nothing either, although it lies on the wall.
    expectAll({
        {"parallel", kWall.unlimited(), line({100, 150}, {130, 150}).unlimited(), {}},
        {"overlapping", kWall, line({1000, 0}, {5000, 0}), {}},
        {"end to end", kWall, line({4000, 0}, {5000, 0}), {}},
        {"concentric", kColumn, circle({0, 0}, 650), {}},
        {"one circle", arc({0, 0}, 500, 10, 100), arc({0, 0}, 500, 50, 200), {}},
        {"one ellipse", ellipse({0, 0}, 500, 200), ellipse({0, 0}, 500, 200), {}},
        {"no length", kWall, line({10, 0}, {10, 0}), {}},
    });
}

TEST(Intersection, AVertexCountsOnce)
{
    // Each vertex belongs to two segments, so both can report the same point. An edge that runs
    // along the other curve gives no points itself; those in the second and third cases come from
    // the neighbouring segments that end there.
    expectAll({
        {"diagonal", box(0, 0, 600, 600), line({-100, -100}, {700, 700}), {{0, 0}, {600, 600}}},
        {"along an edge", box(1000, 0, 1600, 600), kWall, {{1000, 0}, {1600, 0}}},
        {"along a tangent edge", kStadium, line({-900, 0}, {2000, 0}), {{0, 0}, {1000, 0}}},
        {"corner to corner", box(0, 0, 600, 600), box(600, 600, 900, 900), {{600, 600}}},
        {"through the arcs", kStadium, line({-900, 300}, {2000, 300}), {{-300, 300}, {1300, 300}}},
        {"tangent where two halves meet",
         polyline({{{500, 0}, {-500, 0}, {500, 0}}, false, {1, 1}}),
         line({500, -900}, {500, 700}),
         {{500, 0}}},
    });
}

TEST(Intersection, ConicsAndEndlessLinesCross)
{
    // Solving x² / 400² + x² / 300² = 1 gives x² = 57600, and symmetry puts the four points on the
    // diagonals.
    const double x = 240; // where 400 x 300 meets 300 x 400
    // The arc in the second case runs from -10 to 80 degrees, so it holds (400, 300) at about 37
    // degrees but not (400, -300).
    expectAll({
        {"circles", kColumn, circle({800, 0}, 500), {{400, 300}, {400, -300}}},
        {"off the arc", arc({0, 0}, 500, 350, 90), circle({800, 0}, 500), {{400, 300}}},
        {"ellipses", ellipse({0, 0}, 400, 300), ellipse({0, 0}, 300, 400), {{x, x}, {-x, x}, {x, -x}, {-x, -x}}},
        {"ellipse and line", ellipse({0, 0}, 1000, 500), line({600, 0}, {600, 900}), {{600, 400}}},
        {"ray", Chain::of(Segment::ray({}, {0.6, 0.8, 0})), circle({0, 0}, 50000), {{30000, 40000}}},
        {"infinite line",
         Chain::of(Segment::infiniteLine({}, {0.6, 0.8, 0})),
         circle({0, 0}, 50000),
         {{30000, 40000}, {-30000, -40000}}},
    });
}

TEST(Intersection, CurvesAtDifferentHeightsMiss)
{
    const AcGeMatrix3d up = AcGeMatrix3d::translation({0, 0, 10});
    const Chain across = line({100, -900}, {100, 900});
    EXPECT_TRUE(intersections(kWall, across.transformed(up)).empty());
    EXPECT_TRUE(intersections(kColumn, across.transformed(up)).empty());
    // A vertical line pierces the circle's plane in one point, and 300² + 400² = 500² puts that
    // point on the circle.
    EXPECT_THAT(intersections(kColumn, Chain::of(Segment::line({300, 400, -5}, {300, 400, 5}))),
                testing::ElementsAre(AcGePoint3d(300, 400, 0)));
}

TEST(Intersection, FindsThePointThatRandomCurvesWereLaidThrough)
{
    // The fixed seed brings the same rounds back on the next run, so the round printed with a
    // failure can be found again.
    std::mt19937 random(1);
    const auto between = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    const auto anyCurveThrough = [&](const AcGePoint3d& point) {
        const double bulge = random() % 3 == 0 ? 0 : between(-2, 2);
        Segment curve = Segment::bulged({}, {between(50, 9000), between(-9000, 9000), 0}, bulge);
        // Squeezing in Y turns arcs into pieces of ellipses, while straight segments stay
        // straight.
        if (random() % 3 == 0)
            curve = curve.transformed(AcGeMatrix3d::scaling(AcGeScale3d(1, between(0.1, 0.9), 1)));
        // Drawing from -0.3 to 1.3 and clamping puts the point exactly on an end of the curve in
        // more than a third of the draws, so touching ends are tried as well as crossings.
        const double fraction = std::clamp(between(-0.3, 1.3), 0.0, 1.0);
        return curve.transformed(AcGeMatrix3d::translation(point - curve.pointAt(fraction)));
    };

    for (int round = 0; round < 3000; ++round) {
        const AcGePoint3d point(between(-1e7, 1e7), between(-1e7, 1e7), 0);
        const std::vector<AcGePoint3d> found = intersections(anyCurveThrough(point), anyCurveThrough(point));
        const auto isIt = [&](const AcGePoint3d& p) { return p.distanceTo(point) < 1e-3; };
        // The curves may cross elsewhere too; only the known point is counted, and it must be
        // there once, neither missed nor doubled.
        ASSERT_EQ(std::count_if(found.begin(), found.end(), isIt), 1) << round;
    }
}
