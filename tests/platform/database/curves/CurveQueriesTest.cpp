/*
 * Checks what curve entities answer about parameters, distances, derivatives, intersections and
 * closest points. Plain shapes are turned into entities by curveOf, queried through ask, which
 * also expects success, and compared as flat points. Several tests run inside inEveryFrame, where
 * each coordinate passes through the frame at, so the same numbers must hold wherever the shape is
 * placed. Lengths, areas and parameters are compared directly, because they must not depend on the
 * placement.
 */
#include "Specimens.h"

using namespace specimens;
using namespace support;
using host::kPi;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The first curve is the one that kExtendThis extends, the second the one that kExtendArg extends.
// A failed status is recorded but does not stop the test, so the points gathered so far are still
// returned.
std::vector<Point> meetings(const AcDbCurve& a, const AcDbCurve& b, AcDb::Intersect mode)
{
    AcGePoint3dArray points;
    EXPECT_EQ(a.intersectWith(&b, mode, points), Acad::eOk);
    return {points.begin(), points.end()};
}

AcGeVector3d firstDerivative(const AcDbCurve& curve, double param)
{
    AcGeVector3d derivative;
    EXPECT_EQ(curve.getFirstDeriv(param, derivative), Acad::eOk);
    return derivative;
}

} // namespace

TEST(CurveParameters, OfAPolylineAreIndexPlusFraction)
{
    inEveryFrame([](const Frame& at) {
        const AcDbPolyline hook = curveOf(at(kHook));
        EXPECT_EQ(ask(hook, &AcDbCurve::getEndParam), 2);
        EXPECT_EQ(ask(hook, &AcDbCurve::getParamAtPoint, at(1000, 0)), 1);
        EXPECT_EQ(ask(hook, &AcDbCurve::getParamAtPoint, at(1000, 600)), 2);
        EXPECT_NEAR(ask(hook, &AcDbCurve::getParamAtDist, 250), 0.25, 1e-9);
        EXPECT_EQ(Point(ask(hook, &AcDbCurve::getPointAtParam, 1.5)), at(1300, 300));
        EXPECT_NEAR(ask(hook, &AcDbCurve::getDistAtPoint, at(1300, 300)), 1000 + 150 * kPi, 1e-6);
        EXPECT_NEAR(ask(hook, &AcDbCurve::getArea), 300000 + 45000 * kPi, 1e-3);
    });
}

// The arc runs from 270 to 90 degrees, so its end parameter is 2.5π rather than 0.5π, and the
// point at angle zero answers 2π. The first derivative is as long as the radius, and the second
// points back to the centre.
TEST(CurveParameters, OfAnArcRiseThroughAngleZero)
{
    const AcDbArc arc = curveOf(Arc{{0, 0}, 100, 270, 90});
    EXPECT_DOUBLE_EQ(ask(arc, &AcDbCurve::getStartParam), 1.5 * kPi);
    EXPECT_DOUBLE_EQ(ask(arc, &AcDbCurve::getEndParam), 2.5 * kPi);
    EXPECT_DOUBLE_EQ(ask(arc, &AcDbCurve::getParamAtPoint, Point{100, 0}), 2 * kPi);
    EXPECT_DOUBLE_EQ(ask(arc, &AcDbCurve::getDistAtParam, 2.5 * kPi), 100 * kPi);
    EXPECT_EQ(firstDerivative(arc, 2 * kPi), AcGeVector3d(0, 100, 0));

    AcGeVector3d second;
    EXPECT_EQ(arc.getSecondDeriv(AcGePoint3d(100, 0, 0), second), Acad::eOk);
    EXPECT_EQ(second, AcGeVector3d(-100, 0, 0));
}

// The line spans (300, 400), so its end parameter is the length 500, while the derivative stays
// (300, 400, 0) and is not scaled to one. The direction (0, 5, 0) of the xline is normalised,
// which makes parameter -70 land at y = -70, not -350.
TEST(CurveParameters, OfALineAreDistancesButItsDerivativeIsItsWholeVector)
{
    const AcDbLine line({10, 10, 0}, {310, 410, 0});
    EXPECT_EQ(ask(line, &AcDbCurve::getEndParam), 500);
    EXPECT_EQ(firstDerivative(line, 0), AcGeVector3d(300, 400, 0));
    EXPECT_EQ(Point(ask(AcDbXline({}, {0, 5, 0}), &AcDbCurve::getPointAtParam, -70)), Point(0, -70));
}

TEST(CurveParameters, GoOnRoundAClosedCurve)
{
    const AcDbPolyline square = curveOf(Polyline{Box{0, 0, 100, 100}.corners(), true});
    EXPECT_EQ(ask(square, &AcDbCurve::getParamAtPoint, Point{0, 0}), 0);
    // A parameter just below zero falls on the last side, which runs down from (0, 100) to (0, 0).
    EXPECT_EQ(firstDerivative(square, -2e-6), AcGeVector3d(0, -100, 0));
    // The perimeter is 400, so distance 410 is 10 along the first side again.
    EXPECT_EQ(Point(ask(square, &AcDbCurve::getPointAtDist, 410)), Point(10, 0));
}

TEST(CurveParameters, AreRefusedOffTheCurve)
{
    const AcDbLine line({0, 0, 0}, {100, 0, 0});
    // The sevens are markers: the checks at the end prove that a refused query leaves its output
    // argument untouched.
    AcGePoint3d point(7, 7, 7);
    double param = 7;
    EXPECT_EQ(line.getPointAtParam(100.001, point), Acad::eInvalidInput);
    EXPECT_EQ(line.getPointAtDist(-0.001, point), Acad::eInvalidInput);
    EXPECT_EQ(line.getParamAtPoint({50, 0.001, 0}, param), Acad::ePointNotOnEntity);
    EXPECT_EQ(AcDbRay().getEndPoint(point), Acad::eNotApplicable);
    EXPECT_EQ(AcDbPolyline().getStartPoint(point), Acad::eDegenerateGeometry);
    EXPECT_EQ(point, AcGePoint3d(7, 7, 7));
    EXPECT_EQ(param, 7);
}

// The full circle meets the height y = 300 at x = -400 and x = 400. The first lies on the arc but
// left of the line, the second on the line but outside the arc's 100 to 200 degrees. Each
// one-sided mode thus finds exactly one of them, and the unextended curves never meet.
TEST(CurveIntersection, HasFourExtendModes)
{
    inEveryFrame([](const Frame& at) {
        const AcDbLine line = curveOf(at(Line{{0, 300}, {600, 300}}));
        const AcDbArc arc = curveOf(at(Arc{{0, 0}, 500, 100, 200}));
        EXPECT_THAT(meetings(line, arc, AcDb::kOnBothOperands), IsEmpty());
        EXPECT_THAT(meetings(line, arc, AcDb::kExtendThis), ElementsAre(at(-400, 300)));
        EXPECT_THAT(meetings(line, arc, AcDb::kExtendArg), ElementsAre(at(400, 300)));
        EXPECT_THAT(meetings(line, arc, AcDb::kExtendBoth), ElementsAre(at(-400, 300), at(400, 300)));
    });
}

// The open path runs on from its first segment to x = -500 and from its last to x = 500. Its
// middle segment is not prolonged, or (100, -500) and (100, 500) would appear too. Once closed it
// has no ends to extend and lies wholly inside the square.
TEST(CurveIntersection, ExtendsAPolylineOnlyAtItsEnds)
{
    inEveryFrame([](const Frame& at) {
        Polyline steps{{{0, 0}, {100, 0}, {100, 100}, {200, 100}}};
        const AcDbPolyline around = curveOf(at(Polyline{Box{-500, -500, 500, 500}.corners(), true}));
        EXPECT_THAT(meetings(curveOf(at(steps)), around, AcDb::kExtendBoth), ElementsAre(at(-500, 0), at(500, 100)));
        steps.closed = true;
        EXPECT_THAT(meetings(curveOf(at(steps)), around, AcDb::kExtendBoth), IsEmpty());
    });
}

TEST(CurveIntersection, AppendsAndCanLookPastHeights)
{
    const AcDbLine low({0, 0, 0}, {10, 0, 0});
    const AcDbLine high({4, -1, 9}, {4, 1, 9});
    AcGePoint3dArray points{{1, 2, 3}};
    // The curves pass each other 9 apart in height, so this call succeeds and adds nothing.
    EXPECT_EQ(high.intersectWith(&low, AcDb::kOnBothOperands, points), Acad::eOk);
    // Projected on the XY plane they cross at (4, 0). The point is reported on the curve that was
    // asked, hence height 9, and goes after the one already in the array.
    EXPECT_EQ(high.intersectWith(&low, AcDb::kOnBothOperands, AcGePlane::kXYPlane, points), Acad::eOk);
    EXPECT_THAT(points, ElementsAre(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 0, 9)));
}

TEST(CurveClosestPoint, LiesOnTheLineOfSightIfItCan)
{
    inEveryFrame([](const Frame& at) {
        // A direction is not moved by at, so it is turned by the frame's angle here to keep its
        // slant relative to the curve.
        const AcGeVector3d slanted = AcGeVector3d(1, 1, 0).rotateBy(host::toRadians(at.angle), AcGeVector3d::kZAxis);
        const auto seen = [&](const AcDbCurve& curve, Point from, bool extend) {
            AcGePoint3d point;
            EXPECT_EQ(curve.getClosestPointTo(at(from), slanted, point, extend), Acad::eOk);
            return at.local(Point(point));
        };
        const AcDbLine line = curveOf(at(Line{{0, 0}, {1000, 0}}));
        EXPECT_EQ(seen(line, {500, 200}, false), Point(300, 0));
        // The sight line through (100, 200) reaches the axis at (-100, 0), before the line begins,
        // so the nearer end is the answer.
        EXPECT_EQ(seen(line, {100, 200}, false), Point(0, 0));
        EXPECT_EQ(seen(line, {100, 200}, true), Point(-100, 0));
        // Here the sight line is parallel to the curve and never meets it; the answer is the
        // ordinary foot of the perpendicular.
        EXPECT_EQ(seen(curveOf(at(Line{{0, 0}, {100, 100}})), {0, 100}, false), Point(50, 50));

        const AcDbArc arc = curveOf(at(Arc{{0, 0}, 500, 90, 270}));
        // The sight line cuts the full circle at (300, 400) and (-400, -300). Only the second is
        // on the left half that the arc covers; with extension both count and the nearer one wins.
        EXPECT_EQ(seen(arc, {100, 200}, false), Point(-400, -300));
        EXPECT_EQ(seen(arc, {100, 200}, true), Point(300, 400));
    });
}
