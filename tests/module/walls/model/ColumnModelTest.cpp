/*
 * Checks how CclsColumn recognises a column in loose lines or arcs, repairs it to a whole square
 * or circle, and trims it where a wall runs in. A test draws the pieces, lets recogniseAll hand
 * the entire drawing to the column, and then repairs or trims. The column works on the entities
 * themselves, so results are read from the drawing, in part by their ids.
 */
#include "support/Drawing.h"
#include "support/HostTest.h"
#include "support/Matchers.h"
#include "support/Placements.h"
#include "support/WallUnion.h"
#include "walls/model/CclsColumn.h"

namespace {

using namespace support;
using namespace testing;

constexpr Box kSquare{0, 0, 600, 600};

struct ColumnModel : HostTest {
    CclsColumn column;

    bool recogniseAll() { return column.setFromEntities(AcDbObjectIdArray(entities())); }

    // The wall is a temporary polyline that the column borrows for the length of the call.
    void trimBy(const std::vector<Point>& corners)
    {
        CVykPolyline::PolylinePtr pWall;
        CVykPolyline::buildPolylineFromPoints(pWall, AcGePoint3dArray({corners.begin(), corners.end()}), true);
        column.trimByBoundary(pWall.get());
    }
};

TEST_F(ColumnModel, BrokenEdgesInAnyOrderAreRepaired)
{
    // The bottom has a gap from X 200 to 400 and three corners are open by 100, yet the pieces
    // still reach 0 and 600 both ways, which fixes the square.
    const std::vector<Line> pieces{{{0, 0}, {200, 0}},
                                   {{100, 600}, {600, 600}},
                                   {{600, 500}, {600, 0}},
                                   {{600, 0}, {400, 0}},
                                   {{0, 100}, {0, 600}}};
    inEveryFrame([&](const Frame& frame) {
        newDrawing();
        add(frame(pieces), "柱");
        ASSERT_TRUE(recogniseAll() && column.repair());
        EXPECT_THAT(frame.local(lines("柱")), OutlineOf(kSquare));
        // After the repair the column has to hold the ids of what is now drawn, not those of the
        // old pieces.
        EXPECT_THAT(column.getMemberIds(), ElementsAreArray(entities()));
    });
}

TEST_F(ColumnModel, ArcsOfOneCircleAreARoundColumn)
{
    add(Arc{{1000, 2000}, 300, 10, 80}, "柱");
    add(Arc{{1000, 2000}, 300, 100, 350}, "柱");
    ASSERT_TRUE(recogniseAll() && column.repair());
    EXPECT_THAT(entityKinds(), ElementsAre("CIRCLE"));
    EXPECT_THAT(circles("柱"), ElementsAre(Circle{{1000, 2000}, 300}));
    // The outline is two half circles from top to bottom and back. A bulge is the tangent of a
    // quarter of the arc's angle, so 180 degrees give 1.
    EXPECT_EQ(polylineOf(add(column.createOutline())), (Polyline{{{1000, 2300}, {1000, 1700}}, true, {1, 1}}));
}

TEST_F(ColumnModel, OtherFiguresAreNoColumn)
{
    const Arc quarter{{0, 0}, 300, 0, 90};
    // In turn: nothing, a trapezium, a triangle, an L, a square with an arc added, arcs whose
    // centres differ by 1, arcs whose radii differ by 1, and a radius too small to count.
    const Strokes cases[] = {
        {},
        {sidesOf({{0, 0}, {600, 0}, {500, 600}, {100, 600}})},
        {sidesOf({{0, 0}, {600, 0}, {0, 600}})},
        {sidesOf({{0, 0}, {600, 0}, {600, 300}, {300, 300}, {300, 600}, {0, 600}})},
        {sidesOf(kSquare.corners()), {quarter}},
        {{}, {quarter, {{1, 0}, 300, 90, 180}}},
        {{}, {quarter, {{0, 0}, 301, 90, 180}}},
        {{}, {{{0, 0}, 0.0005, 0, 90}}},
    };
    for (const Strokes& figure : cases) {
        newDrawing();
        add(figure.lines);
        for (const Arc& arc : figure.arcs)
            add(arc);
        EXPECT_FALSE(recogniseAll()) << figure;
        EXPECT_FALSE(column.repair());
    }
    EXPECT_FALSE(column.createRound({}, 0.0005, L""));
}

TEST_F(ColumnModel, OnALockedLayerItIsNeitherRepairedNorTrimmed)
{
    const std::vector<AcDbObjectId> edges = add(sidesOf(kSquare.corners()), "柱");
    addLayer("柱", LayerState::Locked);
    ASSERT_TRUE(recogniseAll());
    EXPECT_FALSE(column.repair());
    trimBy(Box{300, 200, 2000, 400}.corners());
    // Comparing ids also catches edges that were replaced by equal ones.
    EXPECT_EQ(entities(), edges);
}

TEST_F(ColumnModel, AnEdgeAlongAWallGoesOnlyWhenTheWallAbutsIt)
{
    // The sides that must stay whole. In the last case the wall's lower face runs along the bottom
    // edge from X 300 on, and that edge stays too.
    const std::vector<Line> others{{{0, 0}, {600, 0}}, {{0, 0}, {0, 600}}, {{0, 600}, {600, 600}}};
    const std::pair<Box, std::vector<Line>> cases[] = {
        {{600, 200, 2000, 400}, {{{600, 0}, {600, 200}}, {{600, 400}, {600, 600}}}},
        {{300, 200, 2000, 400}, {{{600, 0}, {600, 200}}, {{600, 400}, {600, 600}}}},
        {{300, 0, 2000, 200}, {{{600, 200}, {600, 600}}}},
    };
    inEveryFrame([&](const Frame& frame) {
        // Taken by value, because expected is extended below and the cases are used again in the
        // next frame.
        for (auto [wall, expected] : cases) {
            newDrawing();
            add(frame(sidesOf(kSquare.corners())));
            ASSERT_TRUE(recogniseAll());
            trimBy(frame(wall.corners()));
            expected.insert(expected.end(), others.begin(), others.end());
            EXPECT_THAT(frame.local(lines()), LinesAre(expected)) << wall;
        }
    });
}

TEST_F(ColumnModel, ARoundColumnIsTrimmedByOneWallAfterAnother)
{
    ASSERT_TRUE(column.createRound({}, 200, L"") && recogniseAll());
    // A wall that does not reach the circle leaves it a circle.
    trimBy(Box{900, 900, 1000, 1000}.corners());
    EXPECT_THAT(circles(), ElementsAre(Circle{{0, 0}, 200}));
    // A face 100 off the centre meets the radius of 200 at 30 degrees, as 100 / 200 is the sine of
    // 30. The first wall takes out 330 to 30, the second 150 to 210, without recognising the
    // column again in between.
    trimBy(Box{0, -100, 900, 100}.corners());
    trimBy(Box{-900, -100, 0, 100}.corners());
    EXPECT_THAT(arcs(), UnorderedElementsAre(Arc{{0, 0}, 200, 30, 150}, Arc{{0, 0}, 200, 210, 330}));
    EXPECT_THAT(entities(), SizeIs(2));
}

} // namespace
