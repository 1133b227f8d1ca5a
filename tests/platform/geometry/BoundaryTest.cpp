/*
 * Traces the outline round a point among loose curves and compares its area, and those of its
 * islands, with values worked out by hand or from random sizes. Curves are written in simple local
 * coordinates and moved by placed into each frame that inEveryFrame supplies, so the expected
 * areas stay the same while the coordinates change. Later tests limit the trace to a box, add
 * curves at extreme distances, and check where there is no outline at all.
 */
#include "geometry/Boundary.h"
#include "Figures.h"

#include <random>

using namespace figures;
using host::kPi;
using support::Frame;
using support::inEveryFrame;

namespace {

// Curves and the point are in local coordinates. The area is that of the outline alone: islands
// are listed separately and not subtracted from it.
struct Case {
    const char* name;
    std::vector<Chain> curves;
    Point inside;
    double area;                 // of the outline
    std::vector<double> islands; // their areas, in order of size
};

std::vector<double> islandAreas(const host::Boundary& boundary)
{
    std::vector<double> areas;
    // Islands run the opposite way round to the outline, so their area vector points down and the
    // sign is turned. Sorting the largest first makes the result independent of the order in which
    // they were found.
    for (const Chain& island : boundary.islands)
        areas.push_back(-island.areaVector().z);
    std::sort(areas.begin(), areas.end(), std::greater<>());
    return areas;
}

// Areas follow from the figures. The room closed by an arc is 1000 * 500 plus half a disc of
// radius 500, which is 125000 pi. A curve inside an island is listed as an island too, and a wall
// that ends inside a room takes nothing from its area. A column touching the wall becomes part of
// the outline: 3000 * 2000 less 250000 pi, with no island. In the case with two corners, each
// segment is r * r * acos(d / r) less d times half the chord, where 375 * 500 and 500 * 375 both
// give 187500.
const std::vector<Case> kCases = {
    {"crossing lines",
     {line({-100, 0}, {1100, 0}), line({-100, 800}, {1100, 800}), line({0, -100}, {0, 900}),
      line({1000, -100}, {1000, 900})},
     {500, 400},
     800000,
     {}},
    {"one of two rooms", {box(0, 0, 2000, 1000), line({1200, 0}, {1200, 1000})}, {300, 300}, 1200000, {}},
    {"closed by an arc",
     {line({0, 0}, {1000, 0}), line({0, 0}, {0, 500}), line({1000, 0}, {1000, 500}), arc({500, 500}, 500, 0, 180)},
     {500, 200},
     500000 + 125000 * kPi,
     {}},
    {"round a column", {box(0, 0, 2000, 1000), circle({1000, 500}, 200)}, {100, 100}, 2000000, {40000 * kPi}},
    {"inside the column", {box(0, 0, 2000, 1000), circle({1000, 500}, 200)}, {1000, 500}, 40000 * kPi, {}},
    {"an island in an island",
     {box(0, 0, 3000, 3000), box(1000, 1000, 2000, 2000), circle({1500, 1500}, 100)},
     {500, 500},
     9000000,
     {1000000, 10000 * kPi}},
    {"a wall end inside", {box(0, 0, 2000, 1000), line({500, 0}, {500, 600})}, {1500, 500}, 2000000, {}},
    {"walls drawn over each other",
     {box(0, 0, 1000, 800), box(0, 0, 1000, 800), line({200, 0}, {1500, 0}), line({1000, 300}, {1000, 500})},
     {500, 400},
     800000,
     {}},
    // Tangent contacts split the loops as crossings do.
    {"round a column touching a wall",
     {box(0, 0, 3000, 2000), circle({1500, 500}, 500)},
     {500, 1500},
     6000000 - 250000 * kPi,
     {}},
    {"inside a column touching a wall",
     {box(0, 0, 3000, 2000), circle({1500, 500}, 500)},
     {1500, 500},
     250000 * kPi,
     {}},
    // Through (0, 0) and (1000, 0), across the left and right sides at 750 and tangent to the top: the circle less the
    // segments that it has below the bottom and beyond either side.
    {"within a circle through two corners and tangent to a side",
     {box(0, 0, 1000, 1000), circle({500, 375}, 625)},
     {500, 500},
     kPi * 390625 - (390625 * std::acos(0.6) - 187500) - 2 * (390625 * std::acos(0.8) - 187500),
     {}},
    {"in a corner beside the circle that touches every side",
     {box(0, 0, 1000, 1000), circle({500, 500}, 500)},
     {50, 50},
     (1000000 - 250000 * kPi) / 4,
     {}},
    {"between two circles touching inside", {circle({0, 0}, 1000), circle({500, 0}, 500)}, {-500, 0}, 750000 * kPi, {}},
    {"in the smaller of two circles touching inside",
     {circle({0, 0}, 1000), circle({500, 0}, 500)},
     {500, 0},
     250000 * kPi,
     {}},
    {"an island touching nothing but itself",
     {box(0, 0, 2000, 1000), box(200, 200, 600, 600), line({200, 200}, {600, 600})},
     {1500, 500},
     2000000,
     {160000}},
};

TEST(Boundary, IsTheSmallestOutlineRoundThePointLessItsIslands)
{
    inEveryFrame([&](const Frame& frame) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(c.name);
            // The second pass turns each curve round and also reverses their order, since the
            // result must depend on neither.
            for (const bool reversed : {false, true}) {
                std::vector<Chain> curves;
                for (const Chain& curve : c.curves)
                    curves.push_back(placed(frame, reversed ? curve.reversed() : curve));
                if (reversed)
                    std::reverse(curves.begin(), curves.end());
                // A line of no length carries the point through the same placing as the curves.
                const Chain probe = placed(frame, line(c.inside, c.inside));
                const auto boundary = host::traceBoundary(curves, probe.start());
                ASSERT_TRUE(boundary);
                EXPECT_NEAR(boundary->outer.areaVector().z, c.area, 1e-3);
                // Pointwise also compares the lengths, so an island too many or too few fails
                // here.
                EXPECT_THAT(islandAreas(*boundary), testing::Pointwise(testing::DoubleNear(1e-3), c.islands));
            }
        }
    });
}

TEST(Boundary, AColumnTouchingAnySideOfARoomSplitsItWherever)
{
    std::mt19937 random(20261229);
    std::uniform_real_distribution<double> size(500, 20000), share(0.05, 0.95);
    std::uniform_int_distribution<int> side(0, 3);
    for (int round = 0; round < 12; ++round) {
        const double width = size(random), depth = size(random);
        // At most 0.475 of the shorter side, so the circle fits into the room and, with the
        // positions below, touches one side only. A room of 2000 by 1000 and a share of 0.5 give a
        // radius of 250.
        const double radius = std::min(width, depth) * share(random) / 2;
        // Along the side touched, and off it by the radius.
        const double along = radius + (width - 2 * radius) * share(random);
        const double up = radius + (depth - 2 * radius) * share(random);
        // In order: touching the bottom, the right, the top and the left side.
        const Point centres[] = {{along, radius}, {width - radius, up}, {along, depth - radius}, {radius, up}};
        const Point centre = centres[side(random)];
        // The second probe goes near the corner away from the circle. It is at least 0.49 of the
        // width and 0.49 of the depth from the centre, so at least 0.69 of the shorter side, and
        // thus always outside the circle.
        const Point corner = centre.x < width / 2 ? Point{width * 0.99, 0} : Point{width * 0.01, 0};
        const Point beside{corner.x, centre.y < depth / 2 ? depth * 0.99 : depth * 0.01};
        SCOPED_TRACE(testing::PrintToString(std::vector{Point{width, depth}, centre, Point{radius, 0}}));
        inEveryFrame([&](const Frame& frame) {
            const std::vector<Chain> curves{placed(frame, box(0, 0, width, depth)),
                                            placed(frame, circle(centre, radius))};
            const double column = kPi * radius * radius;
            for (const auto& [inside, area] : {std::pair{centre, column}, {beside, width * depth - column}}) {
                const auto boundary = host::traceBoundary(curves, placed(frame, line(inside, inside)).start());
                ASSERT_TRUE(boundary);
                // The tolerance grows with the room, whose area ranges from 250000 to 400 million.
                EXPECT_NEAR(boundary->outer.areaVector().z, area, 1e-6 * width * depth);
                EXPECT_THAT(boundary->islands, testing::IsEmpty());
            }
        });
    }
}

// Walls that run on past the corners, a round island, and a large circle that passes the room: traced within a box
// round the room, however tight, it is the room less the island; within a box that cuts the room, nothing.
TEST(Boundary, WithinABoxIsWhatTheWholeCurvesGiveWhereTheOutlineLiesInside)
{
    std::mt19937 random(20261230);
    std::uniform_real_distribution<double> size(500, 20000), share(0.1, 0.9), overshoot(0, 3000), margin(1, 500);
    for (int round = 0; round < 12; ++round) {
        const double width = size(random), depth = size(random);
        const double radius = std::min(width, depth) * share(random) / 4;
        // The island reaches at most 0.225 of the shorter side from here. It stays clear of the
        // walls and of the probe at 0.2 of the width.
        const Point centre{width * 0.75, depth / 2};
        const Point inside{width * 0.2, depth * share(random)};
        const double past = overshoot(random), room = margin(random);
        // Each wall overshoots its corners by the same length. The large circle ends at x = -room
        // / 2, between the room and the edge of the unturned box: with a width of 1000 and a
        // margin of 100, its centre is at -2100, its radius 2050, and it reaches -50. It therefore
        // enters the box without touching the room.
        const std::vector<Chain> local{line({-past, 0}, {width + past, 0}),
                                       line({width, -past}, {width, depth + past}),
                                       line({width + past, depth}, {-past, depth}),
                                       line({0, depth + past}, {0, -past}),
                                       circle(centre, radius),
                                       circle({-room - 2 * width, depth / 2}, 2 * width + room / 2)};
        SCOPED_TRACE(testing::PrintToString(std::vector{Point{width, depth}, inside, Point{past, room}}));
        inEveryFrame([&](const Frame& frame) {
            std::vector<Chain> curves;
            for (const Chain& curve : local)
                curves.push_back(placed(frame, curve));
            const AcGePoint3d point = placed(frame, line(inside, inside)).start();
            // A box in the drawing's axes round the room turned into them.
            AcDbExtents around;
            for (const Point corner : {Point{0, 0}, Point{width, 0}, Point{width, depth}, Point{0, depth}})
                around.addPoint(placed(frame, line(corner, corner)).start());
            const AcGeVector3d grown(room, room, 0);
            const auto boundary =
                host::traceBoundary(curves, point, {around.minPoint() - grown, around.maxPoint() + grown});
            ASSERT_TRUE(boundary);
            EXPECT_NEAR(boundary->outer.areaVector().z, width * depth, 1e-6 * width * depth);
            EXPECT_THAT(islandAreas(*boundary),
                        testing::Pointwise(testing::DoubleNear(1e-6 * width * depth), {kPi * radius * radius}));
            // Each side of the box round the room touches one of its corners, so moving the sides
            // in always cuts the outline. The trace must then give nothing, not an outline clipped
            // to the box.
            const AcGeVector3d cut(width / 10, depth / 10, 0);
            EXPECT_FALSE(host::traceBoundary(curves, point, {around.minPoint() + cut, around.maxPoint() - cut}));
        });
    }
}

TEST(Boundary, IsFoundAmongCurvesFarBeyondAnyPlan)
{
    // Points further out than about 1e14 share the outermost cells of the index.
    for (const double far : {1e14, -1e16, 1e20, 1e300}) {
        // At 1e300 the product of two coordinates no longer fits a double, yet the room near the
        // origin must keep its exact area.
        const auto boundary =
            host::traceBoundary({box(0, 0, 2000, 1000), line({far, 0}, {far, far}), box(far, far, 2 * far, 2 * far)},
                                AcGePoint3d(500, 500, 0));
        ASSERT_TRUE(boundary) << far;
        EXPECT_NEAR(boundary->outer.areaVector().z, 2000000, 1e-3) << far;
    }
}

TEST(Boundary, IsNothingWhereNoOutlineIsClosed)
{
    // In turn: the point is outside the box, the fourth side is missing, the point lies on the
    // outline itself, and there are no curves.
    const std::pair<std::vector<Chain>, Point> cases[] = {
        {{box(0, 0, 1000, 1000)}, {1500, 500}},
        {{line({0, 0}, {1000, 0}), line({1000, 0}, {1000, 1000}), line({1000, 1000}, {0, 1000})}, {500, 500}},
        {{box(0, 0, 1000, 1000)}, {1000, 500}},
        {{}, {0, 0}},
    };
    for (const auto& [curves, point] : cases)
        EXPECT_FALSE(host::traceBoundary(curves, point));
}

} // namespace
