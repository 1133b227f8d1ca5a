/*
 * Checks plane geometry on plain numbers, with no host drawing behind it. The functions write
 * results through reference arguments and return a state, so the cases check both, including what
 * the outputs hold when a shape is too short or lines don't meet. Shapes such as Point and Line
 * serve to compare results.
 */
#include "wrap/geometry/PlaneGeometry.h"

#include "support/Shapes.h"

#include <gtest/gtest.h>

using namespace support;

namespace {

constexpr double kPi = kHalfTurn;

TEST(PlaneGeometry, ShortLengthsCountAsZero)
{
    // The limit lies between 0.03 and 0.04: a shorter length measures exactly zero, and a longer
    // one is returned unrounded.
    EXPECT_EQ(distance2d(0, 0, 0.03, 0), 0);
    EXPECT_DOUBLE_EQ(distance2d(0, 0, 0.04, 0), 0.04);

    double x = 7, y = 7;
    EXPECT_EQ(unitVector2d(0.03, 0, x, y), PlaneResult::Degenerate);
    // A refused call leaves the outputs alone, so the 7 set above survives.
    EXPECT_EQ(x, 7);
    EXPECT_FALSE(isParallel2d(0, 0, 0.03, 0, 0, 1, 5, 1, kGeoTolerance));
    // The second segment runs the opposite way, which still counts as parallel.
    EXPECT_TRUE(isParallel2d(0, 0, 3, 0, 5, 1, 0, 1, kGeoTolerance));
}

// Points, unlike the plain-double functions, measure short lengths as they are.
TEST(PlaneGeometry, PointsMeasureShortLengthsAndCoincideAxisByAxis)
{
    EXPECT_DOUBLE_EQ(distanceBetween({0, 0}, {0.03, 0}), 0.03);
    EXPECT_DOUBLE_EQ(distanceBetween({1, 1}, {4, 5}), 5);
    const PlanePoint m = middle({-2, 4}, {6, 0});
    EXPECT_DOUBLE_EQ(m.x, 2);
    EXPECT_DOUBLE_EQ(m.y, 2);

    // Each axis is compared by itself. Here both differ by 0.0009, which passes although the
    // straight distance is about 0.0013.
    EXPECT_TRUE(coincide({5, 5}, {5.0009, 4.9991}));
    EXPECT_FALSE(coincide({5, 5}, {5.002, 5}));
    EXPECT_FALSE(coincide({5, 5}, {5, 4.998}));
}

TEST(PlaneGeometry, LinesMeetOrAreParallel)
{
    struct Case {
        const char* name;
        PlaneSegment a, b;
        LineMeeting meeting;
        Point point;
    };
    // A parallel result still fills in a point: the start of b in the upright rows and the row
    // without length, (0, 0) for the nearly equal slopes. The 1e-13 of noise has to be taken as
    // upright, because dividing by it would give slopes of about 1e16.
    const Case cases[] = {
        {"crossing", {0, 0, 10, 10}, {0, 10, 10, 0}, LineMeeting::WithinBoth, {5, 5}},
        {"beyond an end", {0, 0, 10, 0}, {20, -5, 20, 5}, LineMeeting::Outside, {20, 0}},
        {"slopes within the tolerance", {0, 0, 10, 0}, {0, 1, 10, 1.005}, LineMeeting::Parallel, {0, 0}},
        {"both upright", {0, 0, 0, 10}, {3, 1, 3, 9}, LineMeeting::Parallel, {3, 1}},
        {"upright, one with noise", {0, 0, 0, 1000}, {150, 0, 150 + 1e-13, 1000}, LineMeeting::Parallel, {150, 0}},
        {"noise against level", {150, 0, 150 + 1e-13, 900}, {0, 20, 300, 20}, LineMeeting::WithinBoth, {150, 20}},
        {"no length", {3, 3, 3, 3}, {1, 2, 5, 9}, LineMeeting::Parallel, {1, 2}},
    };
    for (const auto& [name, a, b, meeting, point] : cases) {
        Point found;
        EXPECT_EQ(intersectLines2d(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2, found.x, found.y), meeting) << name;
        EXPECT_EQ(found, point) << name;
    }
}

TEST(PlaneGeometry, FeetAndDistances)
{
    Point foot;
    double param = 0, distance = 0;
    // The foot lies at (1*8 + 7*6) / 100 = 0.5 of the way along, which is (4, 3). From there to
    // (1, 7) is (-3, 4), hence the distance of 5 below.
    EXPECT_EQ(perpendicularFoot2d(0, 0, 8, 6, 1, 7, foot.x, foot.y, &param), PlaneResult::Ok);
    EXPECT_EQ(foot, Point(4, 3));
    EXPECT_DOUBLE_EQ(param, 0.5);
    distanceToLine2d(1, 7, 0, 0, 8, 6, distance);
    EXPECT_DOUBLE_EQ(distance, 5);
    EXPECT_EQ(lineDistance2d(1, 7, 2, 2, 2, 2.0005, distance), PlaneResult::Degenerate);

    PlanePoint projected;
    EXPECT_EQ(projectPointOnSegment2d({15, 1}, {0, 0, 10, 0}, projected), SegmentProjection::BeyondEnd);
    // The projection isn't clamped: x stays 15 although the segment ends at 10, and only the
    // result tells that it is beyond.
    EXPECT_DOUBLE_EQ(projected.x, 15);
    EXPECT_EQ(projectPointOnSegment2d({-1, 1}, {0, 0, 10, 0}, projected), SegmentProjection::BeforeStart);
    // A segment this short has no usable direction, so its start is returned as the projection and
    // reported as within.
    EXPECT_EQ(projectPointOnSegment2d({15, 1}, {0, 0, 0.03, 0}, projected), SegmentProjection::Within);
    EXPECT_EQ(projected.x, 0);
}

TEST(PlaneGeometry, AnglesKeepTheirRanges)
{
    EXPECT_DOUBLE_EQ(lineAngle2d(0, 5, 0, 0), 1.5 * kPi);
    EXPECT_DOUBLE_EQ(lineAngle2d(0, 0, -1, 0), kPi);
    EXPECT_DOUBLE_EQ(lineAngle2d(0, 0, 1, -1), 1.75 * kPi);
    // normalizeAngle turns zero into a full turn while wrapAngle keeps it, so one can't replace
    // the other.
    EXPECT_EQ(normalizeAngle(0), 2 * kPi);
    EXPECT_EQ(wrapAngle(0), 0);
    EXPECT_DOUBLE_EQ(wrapAngle(-kPi / 2), 1.5 * kPi);
    EXPECT_DOUBLE_EQ(sweepAngle(1.5 * kPi, kPi / 2, kGeoTolerance, false), kPi);
    EXPECT_EQ(sweepAngle(1.5 * kPi, kPi / 2, kGeoTolerance, true), 0);
    // The limits are one-sided: 45 degrees is steep, but 135 degrees is not.
    for (const double steep : {kPi / 4, kPi / 2, 1.5 * kPi, -kPi / 2})
        EXPECT_TRUE(isSteepAngle(steep)) << steep;
    for (const double shallow : {0.75 * kPi, 0.0, kPi})
        EXPECT_FALSE(isSteepAngle(shallow)) << shallow;
}

TEST(PlaneGeometry, OffsetsTowardsThePoint)
{
    PlaneSegment moved;
    for (const double side : {1, -1}) {
        // The point (5, 7) or (5, -7) only chooses the side; the distance moved is the 2 passed
        // before it.
        ASSERT_EQ(offsetSegmentToPoint2d(0, 0, 10, 0, 2, 5, 7 * side, moved), PlaneResult::Ok);
        EXPECT_EQ((Line{{moved.x1, moved.y1}, {moved.x2, moved.y2}}), (Line{{0, 2 * side}, {10, 2 * side}}));
    }
    // A point 0.0005 from the line is too close to show a side, so the offset is refused.
    EXPECT_EQ(offsetSegmentToPoint2d(0, 0, 10, 0, 2, 5, 0.0005, moved), PlaneResult::Degenerate);
}

TEST(PlaneGeometry, CirclesMeetWhereverTheyLie)
{
    for (const Frame& frame : kFrames) {
        const Point a = frame(0, 0), b = frame(8000, 0);
        int count = 0;
        std::array<PlanePoint, 2> points;
        // The centres are 8000 apart, so the crossings lie 4000 along and sqrt(5000² - 4000²) =
        // 3000 to either side. Their order is part of the check.
        intersectCircles2d(a.x, a.y, 5000, b.x, b.y, 5000, count, points);
        ASSERT_EQ(count, 2);
        EXPECT_EQ(Point(points[0].x, points[0].y), frame(4000, 3000));
        EXPECT_EQ(Point(points[1].x, points[1].y), frame(4000, -3000));

        // The radii add up to exactly 8000, so the circles touch and must give one point, not a
        // close pair, in each frame.
        intersectCircles2d(a.x, a.y, 3000, b.x, b.y, 5000, count, points);
        ASSERT_EQ(count, 1);
        EXPECT_EQ(Point(points[0].x, points[0].y), frame(3000, 0));

        intersectCircles2d(a.x, a.y, 3000, a.x, a.y, 5000, count, points);
        EXPECT_EQ(count, 0);
    }
}

} // namespace
