/*
 * Checks offset() on open and closed polylines: sharp corners, arcs, parts that collapse and
 * random outlines. A positive distance goes to the left of the direction of travel, which is
 * inwards for a counterclockwise shape. The table tests go through expectAll, which offsets each
 * source both ways round and brings the results into plain coordinates. fromLowestVertex then
 * gives closed results a fixed first vertex, so that they can be compared with the expected
 * shapes.
 */
#include "geometry/Offset.h"

#include "Figures.h"

#include <random>

using namespace figures;
using support::Frame;
using support::Polyline;

namespace {

struct Case {
    const char* name;
    Polyline source;
    double distance;
    std::vector<Polyline> results;
};

// A bulge is the tangent of a quarter of the sweep, so this one, about 0.414, makes a quarter
// circle.
const double kQuarter = std::tan(host::kPi / 8);

Polyline boxShape(double left, double bottom, double right, double top)
{
    return {support::Box{left, bottom, right, top}.corners(), true};
}

// Closed shapes are compared from their lowest, then leftmost, vertex.
Polyline fromLowestVertex(Polyline shape)
{
    if (!shape.closed)
        return shape;
    // Heights within 1e-3 count as equal and the smaller x decides. Otherwise rounding could pick
    // either bottom corner of a box that was turned and turned back.
    const auto lowest = std::min_element(shape.vertices.begin(), shape.vertices.end(), [](Point a, Point b) {
        return std::abs(a.y - b.y) > 1e-3 ? a.y < b.y : a.x < b.x;
    });
    // Each bulge belongs to the edge that leaves its vertex, so both lists turn by the same number
    // of places. Only found shapes are turned, hence closed expected shapes must be written from
    // their lowest, leftmost vertex.
    std::rotate(shape.bulges.begin(), shape.bulges.begin() + (lowest - shape.vertices.begin()), shape.bulges.end());
    std::rotate(shape.vertices.begin(), lowest, shape.vertices.end());
    return shape;
}

// The reversed source must give the same on its other side.
void expectAll(const std::vector<Case>& cases)
{
    support::inEveryFrame([&](const Frame& frame) {
        for (const Case& c : cases) {
            const Chain source = placed(frame, polyline(c.source));
            for (const bool backwards : {false, true}) {
                std::vector<Polyline> shapes;
                for (const Chain& result :
                     backwards ? offset(source.reversed(), -c.distance) : offset(source, c.distance))
                    shapes.push_back(fromLowestVertex(frame.local(shapeOf(backwards ? result.reversed() : result))));
                EXPECT_THAT(shapes, testing::UnorderedElementsAreArray(c.results)) << c.name << ' ' << backwards;
            }
        }
    });
}

} // namespace

TEST(Offset, KeepsCornersSharp)
{
    const Polyline ell{{{0, 0}, {1000, 0}, {1000, 800}}};
    // In the last case the repeated vertex at (5, 0) collapses into one, while the collinear
    // corner stays as (5, 2).
    expectAll({
        {"inside a bend", ell, 100, {{{{0, 100}, {900, 100}, {900, 800}}}}},
        {"outside a bend", ell, -100, {{{{0, -100}, {1100, -100}, {1100, 800}}}}},
        {"inwards", boxShape(0, 0, 600, 400), 50, {boxShape(50, 50, 550, 350)}},
        {"outwards", boxShape(0, 0, 600, 400), -50, {boxShape(-50, -50, 650, 450)}},
        {"repeated and collinear vertices", {{{0, 0}, {5, 0}, {5, 0}, {9, 0}}}, 2, {{{{0, 2}, {5, 2}, {9, 2}}}}},
    });
}

TEST(Offset, FollowsArcs)
{
    const Polyline fillet{{{0, 0}, {900, 0}, {1000, 100}, {1000, 800}}, false, {0, kQuarter}};
    // The fillet's radius shrinks from 100 to 60 while its sweep, and so its bulge, stays the
    // same. The half disc grows to radius 500 and its straight side drops to y = -100, so they
    // meet at x = ±sqrt(500² - 100²); the arc rises 600 above that chord, which gives the bulge.
    // Where the path turns straight back, the two offset lines are parallel and have no corner to
    // extend to, so a half circle joins them.
    expectAll({
        {"fillet", fillet, 40, {{{{0, 40}, {900, 40}, {960, 100}, {960, 800}}, false, {0, kQuarter}}}},
        {"two halves", {{{0, -500}, {0, 500}}, true, {1, 1}}, -100, {{{{0, -600}, {0, 600}}, true, {1, 1}}}},
        {"half disc",
         {{{-400, 0}, {400, 0}}, true, {0, 1}},
         -100,
         {{{{-std::sqrt(240000), -100}, {std::sqrt(240000), -100}}, true, {0, 600 / std::sqrt(240000)}}}},
        {"turning back",
         {{{0, 0}, {500, 0}, {200, 0}}},
         -10,
         {{{{0, -10}, {500, -10}, {500, 10}, {200, 10}}, false, {0, 1}}}},
    });
}

TEST(Offset, RemovesWhatCollapses)
{
    const Polyline fillet{{{0, 0}, {900, 0}, {1000, 100}, {1000, 800}}, false, {0, kQuarter}};
    const Polyline chamfered{{{0, 0}, {590, 0}, {600, 10}, {600, 400}, {0, 400}}, true};
    const Polyline dumbbell{{{0, 0},
                             {400, 0},
                             {400, 180},
                             {700, 180},
                             {700, 0},
                             {1100, 0},
                             {1100, 400},
                             {700, 400},
                             {700, 220},
                             {400, 220},
                             {400, 400},
                             {0, 400}},
                            true};
    // Offsetting the fillet by its own radius of 100 leaves no arc, and its neighbours meet in a
    // sharp corner. A box 400 high vanishes at 200, and at 350 it must not come back inside out.
    // The dumbbell's neck is 40 wide, so 50 from each side closes it and splits the shape in two.
    expectAll({
        {"fillet to a point", fillet, 100, {{{{0, 100}, {900, 100}, {900, 800}}}}},
        {"fillet beyond", fillet, 150, {{{{0, 150}, {850, 150}, {850, 800}}}}},
        {"chamfer", chamfered, 50, {boxShape(50, 50, 550, 350)}},
        {"box to a line", boxShape(0, 0, 600, 400), 200, {}},
        {"box inside out", boxShape(0, 0, 600, 400), 350, {}},
        {"disc", {{{0, -500}, {0, 500}}, true, {1, 1}}, 600, {}},
        {"neck", dumbbell, 50, {boxShape(50, 50, 350, 350), boxShape(750, 50, 1050, 350)}},
    });
}

TEST(Offset, OfARandomOutlineOutwardsEnclosesItAndKeepsItsDistance)
{
    std::mt19937 random(2);
    const auto between = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    for (int round = 0; round < 200; ++round) {
        Polyline outline{{}, true};
        // Angles only grow and stay below 340, which gives a counterclockwise outline round the
        // origin. A negative distance therefore leads outwards.
        for (double angle = 0; angle < 340; angle += between(20, 60)) {
            outline.vertices.push_back(Frame{{}, angle}(between(600, 1500), 0));
            outline.bulges.push_back(random() % 2 ? 0 : between(-0.1, 0.1));
        }
        const Chain source = placed(support::kSkewFrame, polyline(outline));
        const double distance = between(10, 1500);

        const std::vector<Chain> results = offset(source, -distance);
        const auto encloses = [&](const Chain& result) { return result.windingNumber(source.start()) == 1; };
        ASSERT_EQ(std::count_if(results.begin(), results.end(), encloses), 1) << round;
        for (const Chain& result : results) {
            for (const AcGePoint3d& point : result.flattened(0.1))
                ASSERT_GE(source.distanceTo(point), distance - 1e-5) << round;
        }
    }
}

// no
TEST(Offset, LeavesNoStubsWhereExtendedCornersCross)
{
    // At a distance of 350 the offsets of the short steps, some only 100 long, run past each other
    // and cross. Each shape must still give a single chain, open or closed.
    const Polyline battlements{{{1500, -1000},
                                {1500, 400},
                                {1200, 400},
                                {1200, 200},
                                {900, 200},
                                {900, 0},
                                {600, 0},
                                {600, 300},
                                {400, 300},
                                {400, 200},
                                {0, 200},
                                {0, -1000}}};
    const Polyline stairs{{{600, -1000}, {600, 400}, {200, 400}, {200, 100}, {100, 100}, {100, 0}, {0, 0}, {0, -1000}}};
    for (Polyline shape : {battlements, stairs}) {
        for (const bool closed : {false, true}) {
            shape.closed = closed;
            EXPECT_EQ(offset(polyline(shape), -350).size(), 1U) << shape;
        }
    }
}
