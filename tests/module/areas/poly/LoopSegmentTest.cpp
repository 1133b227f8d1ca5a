/*
 * Checks the plane geometry behind the loop command without a drawing: cutting two sides at their
 * common corner, finding centre lines, choosing the outermost of several parallels and finding the
 * edge under a pick. A side carries a reference point, and a cut keeps the part on which that
 * point lies. Cuts change both segments in place, so a side in the middle of a loop is cut twice,
 * first with the one before it and then with the one after.
 */
#include "areas/poly/loop/LoopSegment.h"
#include "areas/poly/loop/LoopElements.h"

#include <gmock/gmock.h>

#include <numbers>

namespace {

using namespace testing;

// Arc angles are in radians, so this factor converts the degrees written in the cases.
constexpr double kDegree = std::numbers::pi / 180;

MATCHER_P2(IsAt, x, y, "")
{
    return std::abs(arg.x - x) < 1e-9 && std::abs(arg.y - y) < 1e-9;
}

LoopSegment longLine(PlanePoint a, PlanePoint b, PlanePoint reference)
{
    // The two points give just the position and direction. Once extended, a line through (0, 0)
    // and (1, 0) can be cut as far out as x = 100.
    LoopSegment line = LoopSegment::line(a, b, reference);
    line.extend();
    return line;
}

TEST(LoopSegments, CrossingLinesKeepTheSidesOfTheirReferencePoints)
{
    // The sign mirrors the reference points, so the same crossing at (3, 0) must once keep the
    // part of a beyond x = 3 and once the part before it.
    for (const double side : {1.0, -1.0}) {
        LoopSegment a = longLine({-10, 0}, {10, 0}, {5 * side, 0});
        LoopSegment b = longLine({3, -10}, {3, 10}, {3, 5 * side});
        ASSERT_TRUE(LoopSegment::trimWith(a, b));
        // A cut may replace either end, so the end at x = 3 is looked up and the other one is the
        // end that was kept.
        const PlanePoint kept = a.start.x == 3 ? a.end : a.start;
        EXPECT_GT(kept.x * side, 3 * side);
        EXPECT_THAT(a.start.x == 3 ? a.start : a.end, IsAt(3, 0));
        EXPECT_THAT(b.reference, IsAt(3, side)) << "one unit inside the corner";

        // The next side cuts b again and keeps its part between both corners.
        LoopSegment c = longLine({-10, 7 * side}, {10, 7 * side}, {0, 7 * side});
        // The first cut left b's reference at y = side, between the corners at 0 and 7 * side, so
        // this cut keeps the piece between them and not the open end.
        ASSERT_TRUE(LoopSegment::trimWith(b, c));
        EXPECT_THAT(b.start, AnyOf(IsAt(3, 0), IsAt(3, 7 * side)));
        EXPECT_THAT(b.end, AnyOf(IsAt(3, 0), IsAt(3, 7 * side)));
    }
}

TEST(LoopSegments, ParallelLinesDoNotMeetAndTwoArcsAreLeftAlone)
{
    LoopSegment a = longLine({0, 0}, {10, 0}, {5, 0});
    LoopSegment b = longLine({0, 1}, {10, 1}, {5, 1});
    // A copy from before the call, since a cut that fails must leave its segments as they were.
    const LoopSegment before = a;
    EXPECT_FALSE(LoopSegment::trimWith(a, b));
    EXPECT_THAT(a.start, IsAt(before.start.x, before.start.y));

    LoopSegment arc1 = LoopSegment::arc({0, 0}, 10, 0, std::numbers::pi, {0, 10});
    LoopSegment arc2 = LoopSegment::arc({5, 0}, 10, 0, std::numbers::pi, {5, 10});
    // These arcs do cross, but a pair of arcs is passed over: the result is true and the angles
    // stay. A true result is therefore no proof that anything was cut.
    EXPECT_TRUE(LoopSegment::trimWith(arc1, arc2));
    EXPECT_DOUBLE_EQ(arc1.endAngle, std::numbers::pi);
    EXPECT_DOUBLE_EQ(arc2.startAngle, 0);
}

TEST(LoopSegments, AnArcIsMetUpToNineDegreesPastItsEnds)
{
    const std::pair<double, bool> cases[] = {{8.9, true}, {9.1, false}};
    for (const auto& [shortBy, meets] : cases) {
        // The arc starts above the X axis; the line is the axis itself.
        LoopSegment arc = LoopSegment::arc({0, 0}, 100, shortBy * kDegree, 90 * kDegree, {0, 100});
        // The axis also crosses the circle at (-100, 0), but that is 90° past the arc's other end.
        // The reference at (50, 0) keeps the part that ends at (100, 0).
        LoopSegment line = longLine({0, 0}, {1, 0}, {50, 0});
        EXPECT_EQ(LoopSegment::trimWith(line, arc), meets) << shortBy;
        if (meets) {
            EXPECT_NEAR(arc.startAngle, 0, 1e-12) << "lengthened to the axis";
            EXPECT_THAT(line.start.x == 100 ? line.start : line.end, IsAt(100, 0));
        }
    }
}

TEST(LoopSegments, CentreLinesLieHalfWay)
{
    LoopSegment centre;
    ASSERT_EQ(centreLineOf(longLine({0, 0}, {10, 0}, {}), longLine({0, 1000}, {10, 1000}, {}), centre),
              VykUiResult::Normal);
    EXPECT_NEAR(centre.start.y, 500, 1e-9);
    EXPECT_NEAR(centre.end.y, 500, 1e-9);

    // The arcs share a centre, and the centre line takes the mean radius, (1000 + 1400) / 2 =
    // 1200. Its end angle is 1, that of the first arc, and not the 2 of the second.
    ASSERT_EQ(
        centreLineOf(LoopSegment::arc({7, 7}, 1000, 0, 1, {}), LoopSegment::arc({7, 7}, 1400, 0.5, 2, {}), centre),
        VykUiResult::Normal);
    EXPECT_DOUBLE_EQ(centre.radius, 1200);
    EXPECT_DOUBLE_EQ(centre.endAngle, 1);
}

TEST(LoopSegments, TheOutermostOfSeveralParallelsArePicked)
{
    const std::vector<LoopSegment> lines = {longLine({0, 500}, {1, 500}, {}), longLine({0, 0}, {1, 0}, {}),
                                            longLine({0, 1200}, {1, 1200}, {})};
    LoopSegment first, second;
    ASSERT_TRUE(pickFarthestLines(lines, first, second));
    EXPECT_THAT((std::vector{first.start.y, second.start.y}), UnorderedElementsAre(0, 1200));
    // The lines must be parallel; a diagonal beside a horizontal one makes the choice fail.
    EXPECT_FALSE(pickFarthestLines(std::vector{lines[0], longLine({0, 0}, {1, 1}, {})}, first, second));

    const std::vector<LoopSegment> arcs = {LoopSegment::arc({0, 0}, 900, 0, 1, {}),
                                           LoopSegment::arc({0, 0}, 1000, 0, 1, {}),
                                           LoopSegment::arc({0, 0}, 1300, 0, 1, {})};
    ASSERT_TRUE(pickFarthestArcs(arcs, first, second));
    EXPECT_THAT((std::vector{first.radius, second.radius}), UnorderedElementsAre(900, 1300));
}

TEST(LoopSegments, APickOnAPolylineTakesTheNearestEdgeAsAStraightLine)
{
    // The first point is repeated at the end, so five points give the four edges 0 to 3. The pick
    // on the corner (0, 0) is equally near to edges 0 and 3, and the lower number wins.
    const std::vector<PlanePoint> square = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
    const std::pair<PlanePoint, int> cases[] = {
        {{50, -3}, 0}, {{103, 50}, 1}, {{50, 97}, 2}, {{-1, 60}, 3}, {{0, 0}, 0}};
    for (const auto& [pick, edge] : cases)
        EXPECT_EQ(nearestPolylineEdge(square, pick), edge);

    // One end inside is enough, and so is an edge that runs right through with both ends outside.
    // The last edge passes at x = 20, beyond the rectangle.
    EXPECT_TRUE(edgeTouchesRectangle({-10, -10}, {10, 10}, {0, 0}, {50, 50}));
    EXPECT_TRUE(edgeTouchesRectangle({-10, -10}, {10, 10}, {-50, 0}, {50, 0}));
    EXPECT_FALSE(edgeTouchesRectangle({-10, -10}, {10, 10}, {20, -50}, {20, 50}));
}

} // namespace
