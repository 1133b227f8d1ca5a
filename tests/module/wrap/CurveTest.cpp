#include "wrap/curves/CVykCurve.h"

#include "support/Drawing.h"
#include "support/HostTest.h"
#include "wrap/curves/CVyk2dPolyline.h"
#include "wrap/curves/CVyk3dPolyline.h"
#include "wrap/curves/CVykArc.h"
#include "wrap/curves/CVykCircle.h"
#include "wrap/curves/CVykLine.h"
#include "wrap/curves/CVykRegion.h"
#include "wrap/geometry/Angles.h"

#include <host/GeCurves.h>

using namespace support;
using testing::ElementsAre;
using enum VykResultCode;

namespace {

using CurveWrapper = HostTest;

TEST_F(CurveWrapper, RefusesWhatIsNoCurve)
{
    const AcDbObjectId line = add(Line{{0, 0}, {10, 0}}), text = add(Text{"A", {0, 0}, 5});
    CVykCurve curve(line);
    EXPECT_EQ(curve.attach(text), Failed);
    EXPECT_EQ(curve.id(), line);

    AcGePoint3d point(1, 2, 3);
    EXPECT_EQ(CVykCurve(text).getMidPoint(point), Failed);
    EXPECT_EQ(CVykCurve().getStartPoint(point), NullObjectId);
    EXPECT_EQ(point, AcGePoint3d(1, 2, 3));
    EXPECT_EQ(CVykCurve().isPointOn(point), Failed);
}

TEST_F(CurveWrapper, MeasuresAlongTheCurve)
{
    const CVykCurve curve(add(Polyline{{{0, 0}, {30, 0}, {30, 10}}}));
    AcGePoint3d middle;
    curve.getMidPoint(middle);
    EXPECT_EQ(Point(middle), Point(20, 0));
    EXPECT_EQ(curve.isPointOn({5, 0, 5}), Present);
    EXPECT_EQ(curve.isPointOn({35, 0, 0}), Absent);

    AcGePoint3dArray points{Point{30, 2}, Point{5, 0}, Point{30, 8}};
    curve.sortPointsByDistance(points, false);
    EXPECT_THAT(points, ElementsAre(Point{30, 8}, Point{30, 2}, Point{5, 0}));
    CVykCurve(add(Arc{{0, 0}, 10, 0, 90})).getVertexPoints(points);
    EXPECT_THAT(points, ElementsAre(Point{10, 0}, Point{0, 10}));
}

TEST_F(CurveWrapper, AnArcsBulgeFollowsItsOwnSweep)
{
    const Point east{5, 0}, north{0, 5}, between{3, 4}, west{-5, 0};
    const auto bulgeOf = [](const AcGeCurve3d& segment) {
        double bulge = 9;
        EXPECT_EQ(CVykCurve::bulgeFromGeCurve(segment, bulge), Ok);
        return bulge;
    };
    EXPECT_NEAR(bulgeOf(AcGeCircArc3d(east, between, north)), std::tan(kHalfTurn / 8), kTolerance);
    EXPECT_NEAR(bulgeOf(AcGeCircArc3d(north, between, east)), -std::tan(kHalfTurn / 8), kTolerance);
    EXPECT_NEAR(bulgeOf(AcGeCircArc3d(east, west, north)), -std::tan(3 * kHalfTurn / 8), kTolerance);
    EXPECT_EQ(bulgeOf(AcGeLineSeg3d(east, north)), 0);
}

TEST_F(CurveWrapper, LinesArcsAndCirclesAreMadeFromTheirCaches)
{
    CVykLine line;
    line.attach(add(Line{{0, 0}, {10, 0}}));
    line.move(Point{0, 0}, Point{0, 5});
    line.setEndPoint(Point{7, 7});
    line.create();
    EXPECT_THAT(lines(), ElementsAre(Line{{0, 5}, {10, 5}}, Line{{0, 5}, {7, 7}}));

    CVykArc arc;
    arc.attach(add(Arc{{1, 2}, 3, 270, 45}));
    arc.setRadius(4);
    arc.create();
    EXPECT_EQ(arcOf(arc.id()), (Arc{{1, 2}, 4, 270, 45}));

    CVykCircle circle;
    circle.attach(add(Circle{{1, 2}, 3}));
    circle.setCenter(Point{8, 9});
    circle.create();
    EXPECT_EQ(circle.attach(arc.id()), Failed);
    EXPECT_EQ(circleOf(circle.id()), (Circle{{8, 9}, 3}));

    EXPECT_EQ(line.attach(arc.id()), Failed);
    EXPECT_EQ(line.id(), arc.id());
    EXPECT_EQ(Point(line.endPoint()), Point(7, 7));
}

TEST_F(CurveWrapper, A3dPolylineReadsBack)
{
    const AcGePoint3dArray corners{{0, 0, 2}, {10, 0, 2}, {10, 10, 2}};
    CVyk3dPolyline made, read;
    made.setVertices(corners);
    ASSERT_EQ(made.createPolyline(false, AcDb::k3dSimplePoly), Ok);
    EXPECT_EQ(CVyk2dPolyline().attach(made.id()), Failed);
    read.attach(made.id());
    ASSERT_EQ(read.attach(made.id()), Ok);

    AcGePoint3dArray points;
    read.getVertices(points);
    EXPECT_EQ(points, corners);
    bool closed = false;
    read.isClosed(closed);
    EXPECT_TRUE(closed);
    double area = 0;
    read.getArea(area);
    EXPECT_NEAR(area, 50, kTolerance);
}

TEST_F(CurveWrapper, RegionsAreComparedOnCopies)
{
    const auto regionOf = [](const Box& box) {
        AcDbObjectIdArray ids;
        EXPECT_EQ(CVykRegion::createFromCurves({add(Text{"A", {0, 0}, 5}), add(Polyline{box.corners(), true})}, ids),
                  Ok);
        CVykRegion region;
        EXPECT_EQ(region.attach(ids.first()), Ok);
        return region;
    };
    const CVykRegion small = regionOf({5, 5, 15, 15}), large = regionOf({0, 0, 20, 20}),
                     apart = regionOf({50, 0, 60, 10});
    EXPECT_EQ(small.isInsideOf(large.id()), Present);
    EXPECT_EQ(large.isInsideOf(small.id()), Absent);
    EXPECT_EQ(large.overlaps(small.id()), Present);
    EXPECT_EQ(large.overlaps(apart.id()), Absent);

    std::unique_ptr<AcDbRegion> pRing;
    ASSERT_EQ(large.booleanOper(small.id(), AcDb::kBoolSubtract, pRing), Ok);
    double area = 0;
    pRing->getArea(area);
    EXPECT_NEAR(area, 300, kTolerance);
    large.getArea(area);
    EXPECT_NEAR(area, 400, kTolerance);
}

} // namespace
