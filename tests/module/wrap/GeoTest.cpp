/*
 * Checks the geometry helpers, first on bare points and then, in the GeoCurves cases, on curves
 * held in a host drawing. arrayOf and plain convert between the Point vectors that the tests are
 * written in and the host arrays that the helpers take. Duplicate removal and the curve ray test
 * are compared with a second, independent way of getting the answer instead of with fixed values.
 */
#include "wrap/geometry/CVykGeo.h"

#include "support/Drawing.h"
#include "support/HostTest.h"
#include "support/Matchers.h"
#include "wrap/geometry/Angles.h"
#include "wrap/geometry/Bulge.h"
#include "wrap/geometry/PolylineCutting.h"

#include <random>

using namespace CVykGeo;
using namespace support;
using testing::ElementsAre;

namespace {

AcGePoint3dArray arrayOf(const std::vector<Point>& points)
{
    return AcGePoint3dArray(std::vector<AcGePoint3d>(points.begin(), points.end()));
}

std::vector<Point> plain(const AcGePoint3dArray& points)
{
    return {points.begin(), points.end()};
}

// The first corner is repeated at the end, since the outline helpers take the last point as the
// closing one.
const std::vector<Point> kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};

TEST(Geo, SegmentsIncludeTheirEnds)
{
    const Point start{0, 0}, end{10, 0};
    EXPECT_EQ(isPointOnSegment(start, end, Point{10.0000005, 0}), OnSegment::On);
    EXPECT_EQ(isPointOnSegment(start, end, Point{10.01, 0}), OnSegment::Off);

    // The height of 7 shows that only x and y of the foot are written; z stays as the caller set
    // it.
    AcGePoint3d foot(0, 0, 7);
    EXPECT_EQ(perpendicularFootSide(start, end, Point{-5, 1}, foot), FootPosition::BeforeStart);
    EXPECT_EQ(foot, AcGePoint3d(-5, 0, 7));
    // The foot lies 0.000005 past the end and still counts as within, so the ends have a small
    // tolerance.
    EXPECT_EQ(perpendicularFootSide(start, end, Point{10.000005, 1}, foot), FootPosition::Within);
    EXPECT_EQ(perpendicularFootSide(start, end, Point{15, 1}, foot), FootPosition::BeyondEnd);

    AcGePoint3d meeting;
    // The first segment stops at (4, 4), short of the crossing, so the result is false. The point
    // where the extended lines meet, (5, 5), is delivered all the same.
    EXPECT_FALSE(intersectSegments(start, Point{4, 4}, Point{0, 10}, end, meeting));
    EXPECT_EQ(Point(meeting), Point(5, 5));
    EXPECT_TRUE(segmentsIntersect(start, Point{5, 5}, Point{0, 10}, end));
    // Segments that overlap along one line, here from x = 5 to 10, don't count as intersecting,
    // while an end that touches the other segment does.
    EXPECT_FALSE(segmentsIntersect(start, end, Point{5, 0}, Point{15, 0}));
}

TEST(Geo, AreaComesWithOrientation)
{
    AcGePoint3dArray outline = arrayOf(kSkewFrame(kSquare));
    double area = 0;
    EXPECT_EQ(getArea(outline, area), Orientation::Counterclockwise);
    EXPECT_NEAR(area, 100, kTolerance);
    reversePoints(outline);
    EXPECT_EQ(getArea(outline, area), Orientation::Clockwise);
    // Without the repeated corner, the last real corner is taken for the closing point and drops
    // out. Three corners remain, which halves the area from 100 to 50.
    getArea(outline.removeLast(), area);
    EXPECT_NEAR(area, 50, kTolerance);
}

TEST(Geo, LaysPointsAlongSegmentsAndArcs)
{
    AcGePoint3dArray points;
    // The third argument is a spacing. One longer than the segment is refused, and so is zero.
    EXPECT_EQ(divideSegment(Point{0, 0}, Point{10, 0}, 11, points), VykResultCode::Failed);
    EXPECT_EQ(divideSegment(Point{0, 0}, Point{10, 0}, 0, points), VykResultCode::Failed);
    divideSegment(Point{0, 0}, Point{10, 0}, 5, points);
    // The spacing of 5 divides the length exactly, so the last step lands on the end and the end
    // is then added again. Callers that need distinct points must allow for the pair.
    EXPECT_THAT(plain(points), ElementsAre(Point{0, 0}, Point{5, 0}, Point{10, 0}, Point{10, 0}));

    // The end angle is smaller than the start angle, so the arc runs from 270 degrees through zero
    // to 90. The three points replace what the array held.
    getArcPoints(Point{1, 1}, 2, 3 * kQuarterTurn, kQuarterTurn, 3, points);
    EXPECT_THAT(plain(points), ElementsAre(Point{1, -1}, Point{3, 1}, Point{1, 3}));
}

TEST(Geo, SortsPoints)
{
    AcGePoint3dArray points = arrayOf({{0, 0}, {1, 5}, {2, 1}});
    // The points spread 2 in x and 5 in y, so they are ordered by y, the longer extent.
    sortPointsByExtent(points);
    EXPECT_THAT(plain(points), ElementsAre(Point{0, 0}, Point{2, 1}, Point{1, 5}));

    points = arrayOf({{3, 0}, {-2, 0}, {1, 0}});
    EXPECT_THAT(plain(sortPointsAlongDirection(points, {}, {1, 0, 0})),
                ElementsAre(Point{-2, 0}, Point{1, 0}, Point{3, 0}));
    std::vector<int> indices;
    // The indices refer to the array as passed in, which the earlier sort left in its order. With
    // the last flag set, (-2, 0) is dropped because it lies behind the origin, leaving index 2 for
    // x = 1 and index 0 for x = 3.
    sortPointsAlongDirection(points, {}, {1, 0, 0}, &indices, true);
    EXPECT_THAT(indices, ElementsAre(2, 0));
}

TEST(Geo, DuplicateRemovalAgreesWithComparingEveryPair)
{
    // The fixed seed gives the same points on each run, so a failure can be repeated.
    std::mt19937 random(4);
    std::uniform_real_distribution<double> coordinate(-1e-5, 1e-5);
    AcGePoint3dArray points, expected;
    for (int i = 0; i < 500; ++i) {
        // Each point carries its index as z, so the final comparison shows which one of a close
        // group was kept.
        const AcGePoint3d point{coordinate(random), coordinate(random), double(i)};
        points.append(point);
        // A point is compared with those kept so far, not with dropped ones. One that is close
        // only to a dropped point therefore stays, and the order of the input matters.
        if (std::ranges::none_of(expected, [&](const AcGePoint3d& kept) { return isEqualPoint(kept, point); }))
            expected.append(point);
    }
    removeDuplicatePoints(points);
    EXPECT_EQ(points, expected);
}

TEST(Geo, ThreePointsGiveABulgeAtAnyHeight)
{
    // The arc starts at (1, 0) in each case. The bulge is the tangent of a quarter of the sweep,
    // positive when counterclockwise: a half circle gives 1 and a quarter circle tan(22.5
    // degrees).
    struct Case {
        Point end, through;
        double bulge;
    };
    const double diagonal = std::sqrt(0.5);
    // The last three rows have all points on one line. The bulge is 0 there even when the middle
    // point lies past the end or on it.
    const Case cases[] = {{{-1, 0}, {0, 1}, 1},
                          {{-1, 0}, {0, -1}, -1},
                          {{0, 1}, {diagonal, diagonal}, std::tan(kHalfTurn / 8)},
                          {{0, 1}, {-1, 0}, -std::tan(3 * kHalfTurn / 8)},
                          {{5, 0}, {3, 0}, 0},
                          {{5, 0}, {9, 0}, 0},
                          {{5, 0}, {5, 0}, 0}};
    double bulge = 0;
    for (const double z : {0, 3000}) {
        for (const auto& [end, through, expected] : cases) {
            EXPECT_EQ(computeBulgeFromThreePoints({1, 0, z}, {end.x, end.y, z}, {through.x, through.y, z}, bulge),
                      VykResultCode::Ok);
            EXPECT_NEAR(bulge, expected, kTolerance) << end << " by way of " << through;
        }
    }
    // Equal start and end with a different middle point would need a full circle, which no finite
    // bulge can describe.
    EXPECT_EQ(computeBulgeFromThreePoints({1, 0, 0}, {1, 0, 0}, {0, 1, 0}, bulge), VykResultCode::Failed);
}

TEST(Geo, PointInPolygon)
{
    const AcGePoint3dArray square = arrayOf(kSquare);
    EXPECT_EQ(pointInPolygon(Point{5, 5}, square), Containment::Inside);
    for (const Point on : {Point{10, 5}, {5, 0}, {5, 10.0000005}, {0, 0}})
        EXPECT_EQ(pointInPolygon(on, square), Containment::OnOutline) << on;
    // Two of these lie straight below the upright sides, in line with an edge without touching it.
    for (const Point off : {Point{15, 5}, {0, -5}, {10, -5}})
        EXPECT_EQ(pointInPolygon(off, square), Containment::Outside) << off;

    // The centre and the points 0.005 beside it are level with, or almost level with, two corners.
    // A method that counts crossings could easily count such a corner twice or not at all.
    const AcGePoint3dArray diamond = arrayOf({{0, -9000}, {9000, 0}, {0, 9000}, {-9000, 0}, {0, -9000}});
    for (const double x : {0.0, 0.005, -0.005})
        EXPECT_EQ(pointInPolygon(Point{x, 0}, diamond), Containment::Inside) << x;
    EXPECT_EQ(pointInPolygon(Point{9000, -5}, diamond), Containment::Outside);
}

using GeoCurves = HostTest;

TEST_F(GeoCurves, RayTestAgreesWithThePolygonTestOnAGrid)
{
    // Rays from the grid run along the comb's sides and through its corners.
    const std::vector<Point> comb{{0, 0},     {600, 0},   {600, 400}, {400, 400}, {400, 200},
                                  {300, 100}, {200, 200}, {200, 400}, {0, 400}};
    for (const Frame& frame : kFrames) {
        const Opened<AcDbCurve> pCurve(add(frame(Polyline{comb, true})));
        AcGePoint3dArray outline = arrayOf(frame(comb));
        // The curve is closed by its flag, whereas the polygon test needs the first point
        // repeated.
        outline.append(outline.first());
        for (int x = -100; x <= 700; x += 50) {
            for (int y = -100; y <= 500; y += 50) {
                const Point point = frame(x, y);
                // isPointInside has no separate answer for the outline, so a point on the edge
                // must count as inside.
                EXPECT_EQ(isPointInside(pCurve.get(), point), pointInPolygon(point, outline) != Containment::Outside)
                    << Point(x, y) << frame;
            }
        }
    }
}

TEST_F(GeoCurves, RayTestKnowsArcs)
{
    const Opened<AcDbCurve> pCircle(add(Circle{{0, 0}, 100}));
    EXPECT_TRUE(isPointInside(pCircle.get(), Point{0, 0}));
    // (60, 80) is exactly 100 from the centre, so it lies on the circle and counts as inside.
    EXPECT_TRUE(isPointInside(pCircle.get(), Point{60, 80}));
    // This point is level with the top of the circle, where a level ray touches without crossing.
    EXPECT_FALSE(isPointInside(pCircle.get(), Point{-200, 100}));

    // A half circle hangs from the top side down to y = 200, where level rays graze it.
    const Opened<AcDbCurve> pNotched(
        add(Polyline{{{0, 0}, {600, 0}, {600, 300}, {400, 300}, {200, 300}, {0, 300}}, true, {0, 0, 0, -1}}));
    EXPECT_TRUE(isPointInside(pNotched.get(), Point{100, 200}));
    EXPECT_TRUE(isPointInside(pNotched.get(), Point{500, 200}));
    EXPECT_FALSE(isPointInside(pNotched.get(), Point{300, 250}));

    const Opened<AcDbCurve> pOpen(add(Polyline{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}));
    // An open polyline has no inside, even for a point among its corners, and neither has a null
    // curve.
    EXPECT_FALSE(isPointInside(pOpen.get(), Point{5, 5}));
    EXPECT_FALSE(isPointInside(nullptr, Point{5, 5}));
}

TEST_F(GeoCurves, SplittingAddsPiecesAndKeepsTheCurve)
{
    const Line whole{{0, 0}, {10, 0}};
    const AcDbObjectId id = add(whole, "WALL");
    AcDbObjectIdArray pieces;
    ASSERT_EQ(splitCurveAtPoints(id, arrayOf({{4, 0}}), pieces), VykResultCode::Ok);
    // Cutting at the curve's own ends gives one piece, a full copy. Its id is added to the two
    // already in the array, which makes three.
    ASSERT_EQ(splitCurveAtPoints(id, arrayOf({{0, 0}, {10, 0}}), pieces), VykResultCode::Ok);
    EXPECT_EQ(pieces.length(), 3);
    EXPECT_THAT(lines("WALL"), ElementsAre(whole, Line{{0, 0}, {4, 0}}, Line{{4, 0}, {10, 0}}, whole));
    EXPECT_EQ(splitCurveAtPoints(add(Text{"A", {0, 0}, 5}), arrayOf({{4, 0}}), pieces), VykResultCode::Failed);
}

TEST_F(GeoCurves, TrimsALineByAnOutline)
{
    CVykLine line;
    line.attach(add(Line{{-5, 5}, {25, 5}}));
    std::vector<CVykLine> kept, removed;
    ASSERT_EQ(trimLineByOutline(line, arrayOf(kSquare), kept, removed), VykResultCode::Ok);
    // The trimmed pieces are not yet in the drawing; create() puts them there.
    for (CVykLine& piece : kept)
        piece.create();
    EXPECT_THAT(lines(), LinesAre({{{-5, 5}, {0, 5}}, {{10, 5}, {25, 5}}}));
    // Only the two kept pieces are in the drawing, so trimming took the original line out and the
    // removed piece was never added.
    EXPECT_EQ(entities().size(), 2u);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ((Line{removed[0].startPoint(), removed[0].endPoint()}), (Line{{0, 5}, {10, 5}}));
}

} // namespace
