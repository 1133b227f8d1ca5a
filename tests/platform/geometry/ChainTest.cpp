/*
 * Checks lengths, signed areas, closest points, extents and winding numbers of single chains, then
 * the joining of loose pieces and the boolean operations on closed loops. Shapes are written in
 * plain coordinates with the helpers from figures. Where a test runs in every frame, placed()
 * moves the shape and the frame itself moves the expected points, so both sides agree. Lengths and
 * areas are compared unchanged, because placing only turns about Z and shifts.
 */
#include "Figures.h"
#include "geometry/Joining.h"
#include "geometry/Loops.h"

using namespace figures;
using host::kPi;
using support::Frame;
using support::inEveryFrame;
using support::Polyline;

TEST(Chain, MeasuresLengthAndArea)
{
    struct Case {
        Chain chain;
        double length, signedArea;
    };
    // Areas are positive counterclockwise, and an open chain counts as closed by its chord: the
    // second case is a clockwise triangle, -(400 * 300 / 2) = -60000. In the fourth, bulge -1 on
    // the right edge cuts a half disc of radius 100 out of 400 x 200, which takes away 5000 pi,
    // while 100 pi replaces 200 of the length.
    const Case cases[] = {
        {box(0, 0, 400, 300), 1400, 120000},
        {polyline({{{0, 0}, {0, 300}, {400, 300}}}), 700, -60000},
        {circle({7, 9}, 100), 200 * kPi, 10000 * kPi},
        {polyline({{{0, 0}, {400, 0}, {400, 200}, {0, 200}}, true, {0, -1}}), 1000 + 100 * kPi, 80000 - 5000 * kPi},
        {ellipse({0, 0}, 200, 100), 968.8448220547676, 20000 * kPi},
    };
    inEveryFrame([&](const Frame& frame) {
        for (const Case& c : cases) {
            const Chain chain = placed(frame, c.chain);
            EXPECT_NEAR(chain.length(), c.length, 1e-6);
            EXPECT_NEAR(chain.areaVector().z, c.signedArea, 1e-4);
            EXPECT_NEAR(chain.reversed().areaVector().z, -c.signedArea, 1e-4);
            EXPECT_NEAR(chain.lengthTo(chain.positionAtLength(0.7 * c.length)), 0.7 * c.length, 1e-6);
        }
    });
}

TEST(Chain, FindsClosestPoints)
{
    const Chain hook = polyline({{{0, 0}, {1000, 0}, {1000, 600}}, false, {0, 1}});
    inEveryFrame([&](const Frame& at) {
        const Chain chain = placed(at, hook);
        EXPECT_EQ(Point(chain.closestPoint(at(400, -70))), at(400, 0));
        EXPECT_EQ(Point(chain.closestPoint(at(-400, -70))), at(0, 0));
        // The arc has centre (1000, 300) and radius 300. The point lies (400, 300) from the
        // centre, 500 away, so its foot is at (240, 180) from it.
        EXPECT_EQ(Point(chain.closestPoint(at(1400, 600))), at(1240, 480));
        // The nearest point of the full circle would lie left of x = 1000, off the arc, so the
        // arc's end is the answer.
        EXPECT_EQ(Point(chain.closestPoint(at(900, 700))), at(1000, 600));
        EXPECT_EQ(chain.closestPosition(at(1000, 0)), 1);

        // 100 along the normal (3, 8) of the ellipse at (600, 400).
        const AcGePoint2d outside = AcGePoint2d(600, 400) + AcGeVector2d(3, 8).normal() * 100;
        EXPECT_EQ(Point(placed(at, ellipse({0, 0}, 1000, 500)).closestPoint(at(outside.x, outside.y))), at(600, 400));
    });
}

TEST(Chain, ExtentsReachRoundArcs)
{
    const AcDbExtents box = arc({10, 20}, 5, 90, -180).extents();
    EXPECT_EQ(box.minPoint(), AcGePoint3d(10, 15, 0));
    EXPECT_EQ(box.maxPoint(), AcGePoint3d(15, 25, 0));
    // A turned ellipse reaches sqrt((7² + 1²) / 2) = 5 along both axes at 45 degrees, which the
    // extents of the unturned one would not give.
    const AcDbExtents turned = placed({{}, 45}, ellipse({0, 0}, 7, 1)).extents();
    EXPECT_EQ(turned.maxPoint(), AcGePoint3d(5, 5, 0));
}

TEST(Chain, WindsRoundPointsOnTheChordsOfItsArcs)
{
    // Two half circles whose chords both lie on the X axis, so the origin is on the chords yet
    // well inside the curve.
    const Chain halves = polyline({{{500, 0}, {-500, 0}}, true, {1, 1}});
    EXPECT_EQ(halves.windingNumber({}), 1);
    EXPECT_EQ(halves.reversed().windingNumber({499, 0, 0}), -1);
    // Within the bounding box but about 566 from the centre, so outside the circle of radius 500.
    EXPECT_EQ(halves.windingNumber({400, 400, 0}), 0);
    EXPECT_EQ(circle({0, 0}, 5).windingNumber({1, 0, 0}), 1);
}

TEST(Joining, ReversesPiecesKeepsCollinearVerticesAndLeavesTheRest)
{
    inEveryFrame([](const Frame& at) {
        std::vector<Chain> pieces{line({100, 0}, {200, 0}), line({900, 900}, {950, 900}), line({100, 0}, {0, 0}),
                                  polyline({{{200, 100}, {200, 0}}, false, {-1}}), box(0, 0, 5, 5)};
        for (Chain& piece : pieces)
            piece = placed(at, piece);

        const auto joined = joinChains(pieces);
        ASSERT_EQ(joined.size(), 3U);
        EXPECT_EQ(shapeOf(joined[0].chain), at(Polyline{{{0, 0}, {100, 0}, {200, 0}, {200, 100}}, false, {0, 0, 1}}));
        // The run starts at the far end of the third piece, which has to be turned round to lead
        // into the first.
        EXPECT_EQ(joined[0].members.front().index, 2);
        EXPECT_TRUE(joined[0].members.front().reversed);

        pieces.push_back(placed(at, line({0, 0}, {200, 100})));
        EXPECT_TRUE(joinChains(pieces).front().chain.closed);
        // Without reversal nothing ends at the first piece's start (100, 0) or starts at its end
        // (200, 0), so it stays alone.
        EXPECT_EQ(joinChains(pieces, host::Reversal::Forbidden).front().members.size(), 1U);
    });
}

TEST(Loops, CombineWithExactAreas)
{
    struct Case {
        const char* name;
        Chain other;
        double area, shared;
    };
    const Case cases[] = {
        {"overlapping", box(50, 50, 200, 200), 22500, 2500},
        {"inside", box(10, 10, 30, 30), 400, 400},
        {"inside, along two edges", box(0, 0, 30, 30), 900, 900},
        {"the same", box(0, 0, 100, 100), 10000, 10000},
        {"side by side", box(100, 20, 200, 80), 6000, 0},
        {"corner to corner", box(100, 100, 200, 200), 10000, 0},
        {"apart", box(300, 0, 400, 100), 10000, 0},
        {"across", box(40, -50, 60, 150), 4000, 2000},
        {"round a corner", circle({100, 100}, 40), 1600 * kPi, 400 * kPi},
        {"inscribed", circle({50, 50}, 50), 2500 * kPi, 2500 * kPi},
    };
    inEveryFrame([&](const Frame& frame) {
        for (const Case& c : cases) {
            const host::Loops a{placed(frame, box(0, 0, 100, 100))};
            const host::Loops b{placed(frame, c.other)};
            EXPECT_NEAR(areaOf(intersect(a, b)), c.shared, 1e-4) << c.name;
            EXPECT_NEAR(areaOf(unite(a, b)), 10000 + c.area - c.shared, 1e-4) << c.name;
            EXPECT_NEAR(areaOf(subtract(a, b)), 10000 - c.shared, 1e-4) << c.name;
            // What b has outside a and what it shares with a must add up to b again, even where
            // the two parts touch along whole edges.
            EXPECT_NEAR(areaOf(unite(subtract(b, a), intersect(a, b))), c.area, 1e-4) << c.name;
        }
    });
}
