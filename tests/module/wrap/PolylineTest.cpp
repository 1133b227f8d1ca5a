/*
 * Draws polylines in a host drawing, edits, joins and trims them through the wrapper, and reads
 * the stored entity back with polylineOf(). Reading both sides matters because the wrapper keeps
 * its own copy of the vertices, which has to follow each edit. A bulge belongs to the segment that
 * leaves its vertex, and it changes sign when the direction is reversed; the join and trim tables
 * rest on that.
 */
#include "wrap/curves/CVykPolyline.h"

#include "support/Drawing.h"
#include "support/HostTest.h"
#include "wrap/geometry/Angles.h"

using namespace support;
using testing::ElementsAre;
using enum VykResultCode;

namespace {

using PolylineWrapper = HostTest;

// The bulge of a quarter circle: the tangent of a quarter of its 90 degree sweep.
const double kQuarterBulge = std::tan(kHalfTurn / 8);

CVykPolyline drawn(const Polyline& shape, const AnyText& layer = {})
{
    CVykPolyline polyline;
    // EXPECT is used because an ASSERT can't return from a function that has a result.
    EXPECT_EQ(polyline.attach(add(shape, layer)), Ok);
    return polyline;
}

TEST_F(PolylineWrapper, CreationDropsZAndItsFlagMeansOpen)
{
    CVykPolyline polyline;
    polyline.setVertices({{0, 0, 5}, {10, 0, 5}, {10, 10, 5}});
    for (const bool open : {true, false}) {
        ASSERT_EQ(polyline.createPolyline(open), Ok);
        EXPECT_EQ(polylineOf(polyline.id()), (Polyline{{{0, 0}, {10, 0}, {10, 10}}, !open}));
    }
    // Attaching again reloads the vertices from the drawing, where the height of 5 has been
    // dropped.
    polyline.attach(polyline.id());
    AcGePoint3d point;
    polyline.getVertexAt(2, point);
    EXPECT_EQ(point, AcGePoint3d(10, 10, 0));
    EXPECT_EQ(polyline.getVertexAt(3, point), Failed);
}

TEST_F(PolylineWrapper, EditsRefreshTheCache)
{
    EXPECT_EQ(CVykPolyline().setVertexAt(0, {}, 0), NullObjectId);
    CVykPolyline polyline = drawn({{{0, 0}, {10, 0}}, true});
    // With two vertices, index 2 is allowed for adding, as it appends, but not for removing.
    EXPECT_EQ(polyline.addVertexAt(3, {}, 0), InvalidInput);
    EXPECT_EQ(polyline.removeVertexAt(2), InvalidInput);
    polyline.addVertexAt(2, Point{10, 10}, 1);
    polyline.setVertexAt(0, Point{1, 1}, -1);
    EXPECT_EQ(polyline.getVertexCount(), 3);
    EXPECT_EQ(polylineOf(polyline.id()), (Polyline{{{1, 1}, {10, 0}, {10, 10}}, true, {-1, 0, 1}}));

    // The new lists may be longer or shorter than the old ones: the count goes from 3 to 4 and
    // then to 2, while the polyline stays closed.
    polyline.setVerticesAndBulges({Point{0, 0}, Point{1, 0}, Point{2, 0}, Point{3, 1}}, {0, 0, 0, 1});
    EXPECT_EQ(polyline.getVertexCount(), 4);
    polyline.setVerticesAndBulges({Point{5, 5}, Point{6, 6}}, {1, 1});
    EXPECT_EQ(polylineOf(polyline.id()), (Polyline{{{5, 5}, {6, 6}}, true, {1, 1}}));
    // One polyline is closed and the other open, and they still compare equal. Vertices and bulges
    // decide, including the last bulge.
    EXPECT_TRUE(polyline.isEqualTo(add(Polyline{{{5, 5}, {6, 6}}, false, {1, 1}})));
    EXPECT_FALSE(polyline.isEqualTo(add(Polyline{{{5, 5}, {6, 6}}, true, {1, 0}})));
}

TEST_F(PolylineWrapper, TessellationFollowsEachArcsDirection)
{
    const CVykPolyline clockwise = drawn({{{-5, 0}, {5, 0}}, true, {-1, -1}});
    const AcGePoint3dArray points = clockwise.tessellateByCount(3);
    // Each arc delivers both its ends, so the vertex that two arcs share appears twice. The
    // negative bulges lead over the top first and back underneath.
    EXPECT_THAT(std::vector<Point>(points.begin(), points.end()),
                ElementsAre(Point{-5, 0}, Point{0, 5}, Point{5, 0}, Point{5, 0}, Point{0, -5}, Point{-5, 0}));
    // Straight segments give only their start, and the last vertex is repeated at the end; the
    // closing side doesn't return to (0, 0).
    EXPECT_THAT(drawn({{{0, 0}, {4, 0}, {4, 3}}, true}).tessellateByCount(3),
                ElementsAre(Point{0, 0}, Point{4, 0}, Point{4, 3}, Point{4, 3}));

    // Two steps need three points. The surplus at 2.005 is small enough to ignore, but 2.05 needs
    // a third step and so a fourth point.
    for (const auto& [steps, pointsPerArc] : {std::pair{2.0, 3}, {2.005, 3}, {2.05, 4}})
        EXPECT_EQ(clockwise.tessellateByStep(kHalfTurn / steps).length(), 2 * pointsPerArc) << steps;
    EXPECT_TRUE(clockwise.tessellateByStep(0).isEmpty());
}

TEST_F(PolylineWrapper, JoinsAtWhicheverEndsMeet)
{
    const Point start{0, 0}, end{10, 0}, away{5, 5};
    const Polyline own{{start, end}, false, {0.25}};
    // The polyline's own direction is kept and the other one is turned where needed. In the last
    // row the other runs start, away, end; reversed, its bulges 0.5 and 0.75 become -0.75 and
    // -0.5. When both ends meet, the result is closed and the shared vertex isn't repeated.
    const std::pair<Polyline, Polyline> cases[] = {
        {{{end, away}, false, {0.5}}, {{start, end, away}, false, {0.25, 0.5}}},
        {{{away, end}, false, {0.5}}, {{start, end, away}, false, {0.25, -0.5}}},
        {{{start, away}, false, {0.5}}, {{away, start, end}, false, {-0.5, 0.25}}},
        {{{away, start}, false, {0.5}}, {{away, start, end}, false, {0.5, 0.25}}},
        {{{end, away, start}, false, {0.5, 0.75}}, {{start, end, away}, true, {0.25, 0.5, 0.75}}},
        {{{start, away, end}, false, {0.5, 0.75}}, {{start, end, away}, true, {0.25, -0.75, -0.5}}},
    };
    for (const auto& [other, expected] : cases) {
        newDrawing();
        CVykPolyline polyline = drawn(own, "OWN"), joined;
        const CVykPolyline second = drawn(other);
        // joinToNew has to come first, as join then changes the polyline itself. Both results are
        // on layer OWN and must be alike.
        ASSERT_EQ(polyline.joinToNew(second, joined, AcGeContext::gTol), Ok) << other;
        ASSERT_EQ(polyline.join(second, AcGeContext::gTol), Ok) << other;
        EXPECT_THAT(polylines("OWN"), ElementsAre(expected, expected));
        EXPECT_EQ(polylineOf(second.id()), other);

        // Now the second polyline receives the result, in the vertex order of the one that joined
        // it.
        ASSERT_EQ(drawn(own).joinIntoOther(second, AcGeContext::gTol), Ok);
        EXPECT_EQ(polylineOf(second.id()), expected);
    }
}

TEST_F(PolylineWrapper, ARefusedJoinChangesNothing)
{
    const Polyline own{{{0, 0}, {10, 0}}};
    CVykPolyline polyline = drawn(own);
    // The three refusals are joining to itself, to one with no end in common, and to a closed one
    // that does touch.
    for (const CVykPolyline& other :
         {polyline, drawn({{{20, 0}, {30, 0}}}), drawn({{{10, 0}, {20, 0}, {20, 5}}, true})})
        EXPECT_EQ(polyline.join(other, AcGeContext::gTol), Failed);
    EXPECT_EQ(polylineOf(polyline.id()), own);
    EXPECT_EQ(entities().size(), 3u);
}

TEST_F(PolylineWrapper, TrimmingKeepsTheArcsShape)
{
    const Polyline whole{{{0, 0}, {10, 0}, {20, 0}}, false, {0, 1}};
    struct Case {
        Point at;
        bool removeStart;
        Polyline expected;
    };
    // (15, -5) is the lowest point of the half circle and cuts it into two quarters. Each needs
    // the bulge tan(22.5 degrees), about 0.414, not half of 1. A cut on a vertex must not leave a
    // segment without length.
    const Case cases[] = {
        {{15, -5}, true, {{{15, -5}, {20, 0}}, false, {kQuarterBulge}}},
        {{15, -5}, false, {{{0, 0}, {10, 0}, {15, -5}}, false, {0, kQuarterBulge}}},
        {{4, 0}, true, {{{4, 0}, {10, 0}, {20, 0}}, false, {0, 1}}},
        {{10, 0}, true, {{{10, 0}, {20, 0}}, false, {1}}},
    };
    for (const auto& [at, removeStart, expected] : cases) {
        CVykPolyline polyline = drawn(whole);
        ASSERT_EQ(polyline.trimAtPoint(at, removeStart), Ok);
        EXPECT_EQ(polylineOf(polyline.id()), expected);
    }
    // Parameter 2 is the end of the last segment, so removing everything before it would leave
    // nothing.
    EXPECT_EQ(drawn(whole).trimAtParam(2, true), InvalidInput);
    EXPECT_EQ(drawn(whole).trimAtPoint(Point{3, 3}, true), InvalidInput);
    EXPECT_EQ(drawn({whole.vertices, true}).trimAtParam(0.5, true), Failed);
}

} // namespace
