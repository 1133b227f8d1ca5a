/*
 * Tests what can be done to curves: splitting, extending, offsetting, transforming, exploding and
 * building regions. Expected results are written as plain shapes, such as Line, Arc and Polyline,
 * which curveOf turns into entities and lineOf, arcOf and polylineOf read back. Many tests run
 * inside inEveryFrame, where at places a shape in the frame under test and at.local brings results
 * back for comparison. Curves handed out through pointer arrays go to owned, which keeps them
 * alive for the checks. Arc angles are in degrees and run counter-clockwise.
 */
#include "Specimens.h"

#include <host/Region.h>

using namespace specimens;
using namespace support;
using host::kPi;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const Polyline kSquare{Box{0, 0, 100, 100}.corners(), true};
const AcGeMatrix3d kMirrorX = AcGeMatrix3d::scaling(AcGeScale3d(-1, 1, 1));
const AcGeMatrix3d kStretch = AcGeMatrix3d::scaling(AcGeScale3d(1, 2, 1));

// Also checks that success and an empty result never go together, so a caller that finds no curves
// knows that the call itself reported a failure.
Curves offset(const AcDbCurve& curve, double distance)
{
    AcDbVoidPtrArray curves;
    const Acad::ErrorStatus status = curve.getOffsetCurves(distance, curves);
    EXPECT_EQ(status == Acad::eOk, !curves.isEmpty());
    return owned(curves);
}

// The curves stay with the caller, who may pass locals. Gives null when they enclose nothing.
std::unique_ptr<AcDbRegion> regionOf(const std::vector<AcDbEntity*>& curves)
{
    AcDbVoidPtrArray regions;
    AcDbRegion::createFromCurves(AcDbVoidPtrArray({curves.begin(), curves.end()}), regions);
    EXPECT_LE(regions.length(), 1);
    return std::unique_ptr<AcDbRegion>(regions.isEmpty() ? nullptr : static_cast<AcDbRegion*>(regions.first()));
}

} // namespace

TEST(CurveSplit, MakesNoPieceAtTheEndsOrBetweenRepeatedPoints)
{
    inEveryFrame([](const Frame& at) {
        const AcDbLine line = curveOf(at(Line{{0, 0}, {1000, 0}}));
        // Five points make only two cuts: 1000 and 0 are the ends, and the two points near 200 lie
        // 5e-7 apart and count as one. The pieces come in the order of the line, not of the
        // points.
        const Curves pieces = split(line, {at(1000, 0), at(700, 0), at(0, 0), at(200, 0), at(200 + 5e-7, 0)});
        EXPECT_THAT(at.local(all(lineOf, pieces)),
                    ElementsAre(Line{{0, 0}, {200, 0}}, Line{{200, 0}, {700, 0}}, Line{{700, 0}, {1000, 0}}));
        EXPECT_EQ(lineOf(*pieces.at(1)).from, at(200, 0));

        // The arc runs from 270 through 0 to 90 degrees, so the points at (0, -500) and (0, 500)
        // are its ends and only (500, 0) cuts.
        const AcDbArc arc = curveOf(at(Arc{{0, 0}, 500, 270, 90}));
        EXPECT_THAT(at.local(all(arcOf, split(arc, {at(0, -500), at(500, 0), at(0, 500)}))),
                    ElementsAre(Arc{{0, 0}, 500, 270, 0}, Arc{{0, 0}, 500, 0, 90}));
    });
}

TEST(CurveSplit, AtTheEndsAloneGivesOneWholeCopy)
{
    inEveryFrame([](const Frame& at) {
        // On a closed curve both points are the same, and it must still come back whole instead of
        // being opened or lost.
        const auto atEnds = [](const AcDbCurve& curve) {
            return split(curve, {ask(curve, &AcDbCurve::getStartPoint), ask(curve, &AcDbCurve::getEndPoint)});
        };
        const Line line = at(Line{{0, 0}, {1000, 0}});
        const Arc arc = at(Arc{{0, 0}, 500, 300, 200});
        EXPECT_THAT(all(lineOf, atEnds(curveOf(line))), ElementsAre(line));
        EXPECT_THAT(all(arcOf, atEnds(curveOf(arc))), ElementsAre(arc));
        EXPECT_THAT(all(polylineOf, atEnds(curveOf(at(kHook)))), ElementsAre(at(kHook)));
        EXPECT_THAT(all(polylineOf, atEnds(curveOf(at(kSquare)))), ElementsAre(at(kSquare)));
        EXPECT_EQ(atEnds(curveOf(at(Circle{{0, 0}, 500}))).at(0)->isA(), AcDbCircle::desc());
    });
}

TEST(CurveSplit, RunsAcrossTheSeamOfAClosedCurve)
{
    inEveryFrame([](const Frame& at) {
        // Two cuts of a closed curve give two pieces, not three: the one from 180 to 90 degrees
        // runs on through the start at 0.
        EXPECT_THAT(at.local(all(arcOf, split(curveOf(at(Circle{{0, 0}, 500})), {at(0, 500), at(-500, 0)}))),
                    testing::UnorderedElementsAre(Arc{{0, 0}, 500, 90, 180}, Arc{{0, 0}, 500, 180, 90}));
        EXPECT_THAT(
            at.local(all(polylineOf, split(curveOf(at(kSquare)), {at(100, 100), at(30, 0)}))),
            ElementsAre(Polyline{{{30, 0}, {100, 0}, {100, 100}}}, Polyline{{{100, 100}, {0, 100}, {0, 0}, {30, 0}}}));

        const AcGePoint3d centre = at(0, 0);
        const AcDbEllipse ellipse(centre, AcGeVector3d::kZAxis, AcGeVector3d(1000, 0, 0), 0.5);
        const Curves halves = split(ellipse, {centre + AcGeVector3d(0, 500, 0), centre + AcGeVector3d(0, -500, 0)});
        ASSERT_EQ(halves.size(), 2U);
        EXPECT_EQ(halves[1]->isA(), AcDbEllipse::desc());
        // The cuts lie at the top and the bottom, a quarter and three quarters of the way round.
        // The second half starts at 1.5 pi and crosses the seam, so its parameters run on and 2 pi
        // lies inside it.
        EXPECT_EQ(Point(ask(*halves[1], &AcDbCurve::getPointAtParam, 2 * kPi)), Point(centre.x + 1000, centre.y));
    });
}

TEST(CurveSplit, SharesOutBulgesAndWidths)
{
    AcDbPolyline arrow;
    // A half circle from (0, 0) to (0, 600) that widens from 10 to 30.
    arrow.addVertexAt(0, {0, 0}, 1, 10, 30);
    arrow.addVertexAt(1, {0, 600});
    AcDbVoidPtrArray array;
    ASSERT_EQ(arrow.getSplitCurves(AcGeDoubleArray{0.5}, array), Acad::eOk);
    const Curves pieces = owned(array);
    // Halfway round lies (300, 300). A bulge is the tangent of a quarter of the sweep, so a half
    // circle with bulge 1 splits into quarters of about 0.414 and not 0.5.
    EXPECT_THAT(all(polylineOf, pieces), ElementsAre(Polyline{{{0, 0}, {300, 300}}, false, {kQuarterBulge}},
                                                     Polyline{{{300, 300}, {0, 600}}, false, {kQuarterBulge}}));
    double start = 0, end = 0;
    AcDbPolyline::cast(pieces.at(1).get())->getWidthsAt(0, start, end);
    // The width at the cut is midway between 10 and 30, so the second piece starts at 20.
    EXPECT_EQ(std::pair(start, end), std::pair(20.0, 30.0));
}

TEST(CurveSplit, OfAnInfiniteLineLeavesRaysAndOffTheCurveNothing)
{
    const AcDbXline axis({}, AcGeVector3d::kXAxis);
    const Curves pieces = split(axis, {{-5, 0, 0}, {9, 0, 0}});
    ASSERT_EQ(pieces.size(), 3U);
    // The first ray points backwards, away from the cut, because the infinite line has no start to
    // begin from.
    EXPECT_EQ(dynamic_cast<AcDbRay&>(*pieces[0]).unitDir(), -AcGeVector3d::kXAxis);
    EXPECT_EQ(lineOf(*pieces[1]), (Line{{-5, 0}, {9, 0}}));
    EXPECT_EQ(dynamic_cast<AcDbRay&>(*pieces[2]).basePoint(), AcGePoint3d(9, 0, 0));

    AcDbVoidPtrArray none;
    // One point off the line refuses the whole call, even though (1, 0) alone would have been a
    // valid cut.
    EXPECT_EQ(axis.getSplitCurves(AcGePoint3dArray{{1, 0, 0}, {2, 1, 0}}, none), Acad::ePointNotOnEntity);
    EXPECT_TRUE(none.isEmpty());
}

TEST(CurveExtend, LengthensTheEndSegment)
{
    inEveryFrame([](const Frame& at) {
        AcDbLine line = curveOf(at(Line{{0, 0}, {10, 0}}));
        // The first argument chooses the end to move: true for the start, false for the end.
        EXPECT_EQ(line.extend(false, at(9000, 0)), Acad::eOk);
        EXPECT_EQ(line.extend(true, at(-50, 0)), Acad::eOk);
        EXPECT_EQ(lineOf(line), at(Line{{-50, 0}, {9000, 0}}));

        AcDbArc arc = curveOf(at(Arc{{0, 0}, 500, 10, 80}));
        EXPECT_EQ(arc.extend(true, at(0, -500)), Acad::eOk);
        EXPECT_EQ(arc.extend(false, at(-500, 0)), Acad::eOk);
        EXPECT_EQ(arcOf(arc), at(Arc{{0, 0}, 500, 270, 180}));

        AcDbPolyline hook =
            curveOf(at(Polyline{{{0, 0}, {0, 0}, {1000, 0}, {1300, -300}}, false, {0, 0, -kQuarterBulge}}));
        EXPECT_EQ(hook.extend(true, at(-200, 0)), Acad::eOk);
        EXPECT_EQ(hook.extend(false, at(1000, -600)), Acad::eOk);
        EXPECT_EQ(polylineOf(hook), at(Polyline{{{-200, 0}, {-200, 0}, {1000, 0}, {1000, -600}}, false, {0, 0, -1}}));
    });
}

TEST(CurveExtend, FailsOnTheCurveOffItsCarrierAndRatherThanClose)
{
    inEveryFrame([](const Frame& at) {
        // Takes the curve by value and tries the points on that one copy, so a refused call that
        // still moved the end would show up.
        const auto expectRefused = [&](auto curve, const std::vector<Point>& points) {
            const Point end = ask(curve, &AcDbCurve::getEndPoint);
            for (const Point point : points)
                EXPECT_NE(curve.extend(false, at(point)), Acad::eOk) << point;
            EXPECT_EQ(Point(ask(curve, &AcDbCurve::getEndPoint)), end);
        };
        // The points lie on the line, at its end, 1e-4 beside its carrier and behind its start.
        expectRefused(curveOf(at(Line{{0, 0}, {1000, 0}})), {{400, 0}, {1000, 0}, {1500, 1e-4}, {-100, 0}});
        // The points lie on the arc, 1e-4 outside its circle and at its start, where extending
        // would close it into a full circle.
        expectRefused(curveOf(at(Arc{{0, 0}, 500, 0, 90})), {{300, 400}, {-500.0001, 0}, {500, 0}});
        expectRefused(curveOf(at(kHook)), {{500, 0}, {1000, 0}, {900, 600}});
        // Closed curves have no end to lengthen.
        expectRefused(curveOf(at(kSquare)), {{0, -50}});
        expectRefused(curveOf(at(Circle{{0, 0}, 500})), {{600, 0}});
    });
}

TEST(CurveOffset, PositiveIsLeftOfALineAndOutwardOfAnArc)
{
    inEveryFrame([](const Frame& at) {
        EXPECT_THAT(all(lineOf, offset(curveOf(at(Line{{0, 0}, {1000, 0}})), 75)),
                    ElementsAre(at(Line{{0, 75}, {1000, 75}})));
        const AcDbArc arc = curveOf(at(Arc{{0, 0}, 500, 300, 40}));
        EXPECT_THAT(all(arcOf, offset(arc, 75)), ElementsAre(at(Arc{{0, 0}, 575, 300, 40})));
        // At -500 the radius would be zero and at -600 negative, so nothing is left to return.
        EXPECT_THAT(offset(arc, -500), IsEmpty());
        EXPECT_THAT(offset(arc, -600), IsEmpty());
        EXPECT_NEAR(dynamic_cast<AcDbCircle&>(*offset(curveOf(at(Circle{{0, 0}, 500})), 75).at(0)).radius(), 575, 1e-9);
        // Along a polyline positive means left throughout, which is inwards for this arc: its
        // radius shrinks from 300 to 200, so it ends at (1000, 500).
        EXPECT_THAT(all(polylineOf, offset(curveOf(at(kHook)), 100)),
                    ElementsAre(at(Polyline{{{0, 100}, {1000, 100}, {1000, 500}}, false, {0, 1}})));
    });
    // An ellipse is refused even for a small distance.
    EXPECT_THAT(offset(AcDbEllipse({}, AcGeVector3d::kZAxis, {100, 0, 0}, 0.5), 10), IsEmpty());
}

TEST(CurveTransform, MirrorsWithinThePlane)
{
    AcDbArc arc = curveOf(Arc{{100, 0}, 50, 0, 60});
    EXPECT_EQ(arc.transformBy(kMirrorX), Acad::eOk);
    // Mirroring turns 0 and 60 degrees into 180 and 120. The ends trade places so that the arc
    // still runs counter-clockwise and the normal need not flip.
    EXPECT_EQ(arcOf(arc), (Arc{{-100, 0}, 50, 120, 180}));
    EXPECT_EQ(arc.normal(), AcGeVector3d::kZAxis);

    AcDbPolyline hook = curveOf(kHook);
    // The factors apply from right to left: mirror, double, then lift by 7, so the elevation is
    // not doubled. Mirroring turns the bulge from 1 to -1.
    EXPECT_EQ(hook.transformBy(AcGeMatrix3d::translation({0, 0, 7}) * AcGeMatrix3d::scaling(2) * kMirrorX), Acad::eOk);
    EXPECT_EQ(polylineOf(hook), (Polyline{{{0, 0}, {-2000, 0}, {-2000, 1200}}, false, {0, -1}}));
    EXPECT_EQ(hook.elevation(), 7);
}

TEST(CurveTransform, StretchesAnArcOnlyAsACopy)
{
    AcDbArc arc = curveOf(Arc{{0, 0}, 100, 0, 90});
    // An arc cannot hold the stretched shape, and neither can a polyline with a bulge. The square
    // has straight sides only, so it can be stretched in place.
    EXPECT_EQ(arc.transformBy(kStretch), Acad::eCannotScaleNonUniformly);
    EXPECT_EQ(curveOf(kHook).transformBy(kStretch), Acad::eCannotScaleNonUniformly);
    EXPECT_EQ(curveOf(kSquare).transformBy(kStretch), Acad::eOk);

    AcDbEntity* copy = nullptr;
    ASSERT_EQ(arc.getTransformedCopy(kStretch, copy), Acad::eOk);
    const Curves ellipse = owned({copy});
    // The stretched radius of 200 becomes the long axis and 100 the short one.
    EXPECT_DOUBLE_EQ(dynamic_cast<AcDbEllipse&>(*copy).radiusRatio(), 0.5);
    EXPECT_EQ(Point(ask(*ellipse[0], &AcDbCurve::getStartPoint)), Point(100, 0));
    EXPECT_EQ(Point(ask(*ellipse[0], &AcDbCurve::getEndPoint)), Point(0, 200));
    // A quarter of the ellipse, pi * 100 * 200 / 4, less the triangle under its chord, 100 * 200 /
    // 2.
    EXPECT_NEAR(ask(*ellipse[0], &AcDbCurve::getArea), 5000 * kPi - 10000, 1e-6);
}

TEST(CurveExplode, GivesAPolylinesLinesAndCounterClockwiseArcs)
{
    // The doubled first vertex gives no piece. The closing segment runs clockwise below the axis
    // from (100, 0) to (0, 0) and comes back as the same half circle read the other way, from 180
    // to 0 degrees.
    const Curves pieces = exploded(curveOf(Polyline{{{0, 0}, {0, 0}, {100, 0}}, true, {0, 0, -1}}));
    ASSERT_EQ(pieces.size(), 2U);
    EXPECT_EQ(lineOf(*pieces[0]), (Line{{0, 0}, {100, 0}}));
    EXPECT_EQ(arcOf(*pieces[1]), (Arc{{50, 0}, 50, 180, 0}));
    EXPECT_EQ(pieces[1]->normal(), AcGeVector3d::kZAxis);

    AcDbVoidPtrArray none;
    EXPECT_EQ(pieces[0]->explode(none), Acad::eNotApplicable);
}

TEST(Region, IsMadeFromLoopsAndCanHaveHoles)
{
    AcDbLine chord({-100, 0, 0}, {100, 0, 0});
    AcDbArc bow = curveOf(Arc{{0, 0}, 100, 180, 0});
    AcDbCircle hole = curveOf(Circle{{0, -50}, 10});
    // A single line encloses nothing, so there is no region.
    EXPECT_EQ(regionOf({&chord}), nullptr);

    const auto region = regionOf({&chord, &bow});
    const auto cutter = regionOf({&hole});
    ASSERT_TRUE(region && cutter);
    EXPECT_EQ(region->booleanOper(AcDb::kBoolSubtract, cutter.get()), Acad::eOk);
    // Subtracting uses up the other region, which is empty afterwards.
    EXPECT_TRUE(cutter->isNull());
    EXPECT_EQ(region->transformBy(kStretch * kMirrorX), Acad::eOk);

    double area = 0;
    EXPECT_EQ(region->getArea(area), Acad::eOk);
    // The half disc has 5000 pi and the hole 100 pi, which leaves 4900 pi. Stretching doubles it,
    // and the mirroring must not make it negative.
    EXPECT_NEAR(area, 2 * 4900 * kPi, 1e-6);
    // The three curves are the chord, the bow and the hole; the two boundaries are the outer loop
    // and the hole.
    EXPECT_EQ(exploded(*region).size(), 3U);
    EXPECT_EQ(region->boundaryPolylines().size(), 2U);
}
