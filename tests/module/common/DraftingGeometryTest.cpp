/*
 * Draws curves into a test drawing, runs geometry helpers on them and reads the result back;
 * helpers for bare points and boxes are checked on their return values. The boundary tests share
 * one cutting step that also does the caller's part, erasing the original when the split does not
 * keep it. The table of line cases repeats under each frame, with results turned back to local
 * coordinates, so one set of expected lines serves them all.
 */
#include "common/geometry/BoundarySplit.h"
#include "common/geometry/BoxGrid.h"
#include "common/geometry/CurveEnds.h"
#include "common/geometry/Directions.h"
#include "common/geometry/PointLists.h"
#include "common/geometry/Shapes.h"
#include "common/geometry/Triangles.h"
#include "support/Drawing.h"
#include "support/HostTest.h"
#include "support/Matchers.h"

#include <host/Polylines.h>

#include <random>

namespace {

using namespace support;
using namespace testing;

struct DraftingGeometry : HostTest {
    // Cuts the curve at the square from (0,0) to (100,100) of the frame, and erases it as a caller would.
    static bool cutAtSquare(AcDbObjectId id, bool keepOutside, bool keepOnBoundary, const Frame& frame = {})
    {
        AcDbPolyline square;
        for (const Point corner : frame(Box{0, 0, 100, 100}.corners()))
            square.addVertexAt(square.numVerts(), AcGePoint2d(corner.x, corner.y));
        square.setClosed(true);

        AcDbObjectIdArray kept;
        const bool split = splitCurveByBoundary(CVykCurve(id), square, kept, keepOutside, keepOnBoundary);
        // The original goes unless the split named it in kept, which is how a curve that could not
        // be split survives although the result is false.
        if (!kept.contains(id))
            CVykEntity(id).erase();
        return split;
    }
};

TEST_F(DraftingGeometry, ABoundaryKeepsThePiecesOnTheWantedSide)
{
    struct Row {
        const char* name;
        Line line;
        bool outside;
        bool onBoundary;
        std::vector<Line> kept;
    };
    const Line through{{-50, 50}, {150, 50}};
    // Its stretch from x 0 to 100 lies on the bottom edge, so onBoundary decides about it; when
    // that is kept, the line is expected whole and not in three pieces.
    const Line along{{-50, 0}, {150, 0}};
    const Line touching{{-50, 50}, {50, -50}};
    for (const Frame& frame : kFrames) {
        for (const Row& row : {
                 Row{"outside", through, true, false, {{{-50, 50}, {0, 50}}, {{100, 50}, {150, 50}}}},
                 Row{"inside", through, false, false, {{{0, 50}, {100, 50}}}},
                 Row{"wholly inside", {{10, 10}, {20, 20}}, true, false, {}},
                 Row{"along, dropped", along, true, false, {{{-50, 0}, {0, 0}}, {{100, 0}, {150, 0}}}},
                 Row{"along, kept", along, true, true, {along}},
                 Row{"touching a corner", touching, true, false, {touching}},
             }) {
            newDrawing();
            EXPECT_TRUE(cutAtSquare(add(frame(row.line)), row.outside, row.onBoundary, frame));
            EXPECT_THAT(frame.local(lines()), LinesAre(row.kept)) << row.name;
        }
    }
}

TEST_F(DraftingGeometry, ACircleRoundTheBoundaryLiesOutsideIt)
{
    // Both circles share the square's centre and neither crosses an edge, so the side can't be
    // told from the centre or from a crossing: radius 500 is outside, radius 5 inside.
    const Circle round{{50, 50}, 500};
    cutAtSquare(add(round), /*keepOutside=*/true, false);
    cutAtSquare(add(Circle{{50, 50}, 5}), /*keepOutside=*/true, false);
    EXPECT_THAT(circles(), ElementsAre(round));
}

TEST_F(DraftingGeometry, ACurveThatCannotBeSplitIsLeft)
{
    const AcDbObjectId dot = add(Line{{200, 200}, {200, 200}});
    EXPECT_FALSE(cutAtSquare(dot, true, false));
    EXPECT_THAT(entities(), ElementsAre(dot));
}

TEST_F(DraftingGeometry, AnEndIsCutBackOrExtendedAlongItsCurve)
{
    const CVykEntity line(add(Line{{0, 0}, {100, 0}}));
    EXPECT_TRUE(moveCurveEnd(line, {30, 0, 0}, CurveEnd::Start));
    EXPECT_TRUE(moveCurveEnd(line, {150, 0, 0}, CurveEnd::End));
    EXPECT_FALSE(moveCurveEnd(line, {200, 1, 0}, CurveEnd::End));
    EXPECT_EQ(lineOf(line.id()), (Line{{30, 0}, {150, 0}}));

    const CVykEntity arc(add(Arc{{0, 0}, 10, 0, 180}));
    EXPECT_TRUE(moveCurveEnd(arc, {0, 10, 0}, CurveEnd::End));
    EXPECT_EQ(arcOf(arc.id()), (Arc{{0, 0}, 10, 0, 90}));

    // A bulge is the tangent of a quarter of the arc's angle: 1 for the half circle, tan 22.5° =
    // √2 − 1 ≈ 0.414 for the 90° that remain.
    const double quarterCircle = std::sqrt(2) - 1;
    const CVykEntity polyline(add(Polyline{{{10, 0}, {-10, 0}, {-10, -20}}, false, {1}}));
    EXPECT_TRUE(moveCurveEnd(polyline, {0, 10, 0}, CurveEnd::Start));
    EXPECT_EQ(polylineOf(polyline.id()), (Polyline{{{0, 10}, {-10, 0}, {-10, -20}}, false, {quarterCircle}}));

    EXPECT_FALSE(moveCurveEnd(CVykEntity(add(Circle{{0, 0}, 10})), {0, 10, 0}, CurveEnd::End));
}

TEST_F(DraftingGeometry, APolylineIsCutOnEitherSideOfAVertex)
{
    // Vertex 1 moves to the given point whichever side is kept. The bulge of 1 that began at it is
    // gone from the kept end, where the segment to (20,0) is straight.
    for (const auto& [keepStart, expected] :
         {std::pair{true, Polyline{{{0, 0}, {5, 5}}}}, {false, Polyline{{{5, 5}, {20, 0}, {30, 0}}}}}) {
        CVykPolyline polyline;
        polyline.attach(add(Polyline{{{0, 0}, {10, 0}, {20, 0}, {30, 0}}, false, {0, 1}}));
        EXPECT_TRUE(cutPolylineAtVertex(polyline, {5, 5, 0}, 1, keepStart));
        EXPECT_EQ(polylineOf(polyline.id()), expected);
    }
}

TEST_F(DraftingGeometry, ArcsAndCirclesFromPoints)
{
    EXPECT_EQ(arcOf(add(makeArcFromBulge({0, 0, 0}, {2, 0, 0}, 1))), (Arc{{1, 0}, 1, 180, 0}));
    // The third point lies in the opposite quadrant, so the arc takes the long way, 270°. Arcs run
    // anticlockwise, hence it starts at 90° and ends at 0°, the given ends swapped.
    EXPECT_EQ(arcOf(add(makeArcThroughPoint({5, 0, 0}, {0, 5, 0}, {-3, -4, 0}))), (Arc{{0, 0}, 5, 90, 0}));
    EXPECT_EQ(makeArcThroughPoint({0, 0, 0}, {2, 0, 0}, {1, 0, 0}), nullptr);

    EXPECT_EQ(extentsOf(createCirclePolyline({5, 5, 0}, 5).id()), (Box{0, 0, 10, 10}));
    EXPECT_TRUE(createCirclePolyline({5, 5, 0}, 0).isNull());
}

TEST_F(DraftingGeometry, OutlinesTrianglesAndBoxes)
{
    const AcGePoint3d a{0, 0, 0}, b{10, 0, 0}, c{10, 10, 0}, d{0, 10, 0};
    EXPECT_FALSE(isSelfIntersecting({a, b, c, d, a}));
    EXPECT_TRUE(isSelfIntersecting({a, b, d, c, a}));
    // The last point lands on the middle of the side from a to b, and touching counts as
    // intersecting.
    EXPECT_TRUE(isSelfIntersecting({a, b, c, {5, 0, 0}}));

    EXPECT_EQ(getRectangleFromThreePoints(a, b, c), (AcGePoint3dArray{a, b, c, d}));
    EXPECT_TRUE(getRectangleFromThreePoints(a, b, d).isEmpty());

    const AcGePoint3d apex{5, 30, 0};
    EXPECT_EQ(orderTriangleByLongestSide(a, b, apex), (AcGePoint3dArray{apex, a, b}));
    double base = 0, height = 0;
    // The base is the side of 10, although the other two, √925 ≈ 30.4, are longer.
    EXPECT_TRUE(getTriangleBaseAndHeight(add(Polyline{{a, b, apex}, true}), base, height));
    EXPECT_EQ(Point(base, height), Point(10, 30));

    const AcDbExtents box(a, c), beside(b, {20, 10, 0});
    EXPECT_TRUE(extentsOverlap(box, beside, /*touching=*/true));
    EXPECT_FALSE(extentsOverlap(box, beside, /*touching=*/false));
    EXPECT_TRUE(extentsInside(box, box, /*touching=*/true));
    EXPECT_FALSE(extentsInside(box, box, /*touching=*/false));
}

// Boxes of mixed sizes, some huge, some touching exactly, far from the origin, against a look at every box.
TEST_F(DraftingGeometry, AGridOfBoxesFindsEveryBoxThatMeetsOne)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<double> place(-5000, 5000), size(0, 800);
    const AcGeVector3d far(3.1e7, -4.7e7, 0);
    BoxGrid grid;
    std::vector<AcDbExtents> boxes;
    for (int i = 0; i < 600; ++i) {
        const AcGePoint3d low = AcGePoint3d(place(random), place(random), 0) + far;
        // Twelve of the 600 boxes may reach 16000 a side, wider than the area over which the low
        // corners are scattered.
        const double scale = i % 50 == 7 ? 20 : 1;
        AcDbExtents box(low, low + AcGeVector3d(size(random) * scale, size(random) * scale, 0));
        // The low corner is copied from the last box's high corner, so the two meet in exactly one
        // point, with no rounding between them.
        if (i % 10 == 3 && !boxes.empty()) // exactly against the one before
            box = AcDbExtents(boxes.back().maxPoint(), boxes.back().maxPoint() + AcGeVector3d(100, 5, 0));
        std::vector<int> expected;
        for (int j = 0; j < i; ++j) {
            if (extentsOverlap(boxes[static_cast<std::size_t>(j)], box, /*touching=*/true))
                expected.push_back(j);
        }
        // Asked before the box is added, so that it can't find itself. The lists are compared in
        // order, so near must give the indices ascending and without repeats.
        ASSERT_EQ(grid.near(box), expected) << i;
        grid.add(i, box);
        boxes.push_back(box);
    }
}

} // namespace
