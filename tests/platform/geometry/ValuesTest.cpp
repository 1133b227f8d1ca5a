/*
 * Checks the value types that the geometry rests on: arrays, vectors, matrices, extents, and the
 * arc and line classes. Most tests compare single calls with results that can be worked out by
 * hand; the test of an arc through three points repeats in every frame.
 */
#include "Figures.h"

#include <host/GeCurves.h>

using host::kHalfPi;
using host::kPi;
using support::Point;
using testing::ElementsAre;

TEST(Array, EditsByIndexAndRefusesABadOne)
{
    AcArray<int> numbers{1, 2};
    EXPECT_EQ(numbers.append(3), 2);
    // The list goes from 1 2 3 to 1 2 3 4, then 0 1 2 3 4, then 0 1 3 4. Appending the array to
    // itself must double it, although its storage may have to grow while it is being read.
    numbers.insertAt(3, 4).insertAt(0, 0).removeAt(2).append(numbers);
    EXPECT_THAT(numbers, ElementsAre(0, 1, 3, 4, 0, 1, 3, 4));
    EXPECT_EQ(numbers.find(3), 2);
    EXPECT_FALSE(numbers.remove(2));
    EXPECT_THROW(numbers[-1], std::out_of_range);
    EXPECT_THROW(numbers.removeAt(8), std::out_of_range);
}

TEST(Vector, TurnsLeftAndMeasuresAngles)
{
    EXPECT_EQ(AcGeVector3d(0.6, 0.8, 0).perpVector(), AcGeVector3d(-0.8, 0.6, 0));
    EXPECT_EQ(AcGePoint2d() + AcGeVector2d(3, 4).perpVector(), AcGePoint2d(-4, 3));
    // Turning Z left within the XY plane would give a zero vector, so the X axis stands in.
    EXPECT_EQ(AcGeVector3d::kZAxis.perpVector(), AcGeVector3d::kXAxis);

    const AcGeVector3d down(0, -2, 0);
    EXPECT_DOUBLE_EQ(AcGeVector3d::kXAxis.angleTo(down), kHalfPi);
    // With a reference axis the angle runs counterclockwise up to a full turn, so straight down is
    // 270 degrees instead of 90.
    EXPECT_DOUBLE_EQ(AcGeVector3d::kXAxis.angleTo(down, AcGeVector3d::kZAxis), 3 * kHalfPi);
    // Adding a full turn to so small a negative angle would round to 2 pi, but the result must be
    // 0.
    EXPECT_EQ(AcGeVector2d(1, -1e-20).angle(), 0);
    EXPECT_FALSE(down.isParallelTo({}));
}

TEST(Matrix, ComposesRightToLeftAndInverts)
{
    const AcGeMatrix3d matrix = AcGeMatrix3d::translation({5, 0, 0}) *
                                AcGeMatrix3d::rotation(kHalfPi, AcGeVector3d::kZAxis, {1, 1, 0}) *
                                AcGeMatrix3d::scaling(AcGeScale3d(2, -3, 1));
    // The scaling gives (2, -3, 7), the quarter turn about (1, 1) makes it (5, 2, 7), and the
    // shift gives (10, 2, 7).
    EXPECT_EQ(matrix * AcGePoint3d(1, 1, 7), AcGePoint3d(10, 2, 7));
    EXPECT_EQ(matrix.inverse() * AcGePoint3d(10, 2, 7), AcGePoint3d(1, 1, 7));
    EXPECT_DOUBLE_EQ(matrix.det(), -6);
}

TEST(Matrix, KnowsThePlanesOfExtrusionDirections)
{
    // A plane facing down has its X axis along world -X and keeps Y, so x and the height change
    // sign.
    EXPECT_EQ(AcGeMatrix3d::planeToWorld({0, 0, -1}) * AcGePoint3d(1, 2, 3), AcGePoint3d(-1, 2, -3));
    EXPECT_EQ(AcGeMatrix3d::planeToWorld({1, 0, 0}) * AcGePoint3d(1, 2, 3), AcGePoint3d(3, 1, 2));
    EXPECT_EQ(AcGePoint3d(3, 1, 2).convert2d({{}, {1, 0, 0}}), AcGePoint2d(1, 2));
}

TEST(Extents, StayEmptyUntilAPointIsAdded)
{
    AcDbExtents box;
    box.addExt({});
    box.transformBy(AcGeMatrix3d::scaling(2));
    EXPECT_TRUE(box.isEmpty());

    // The corners are not in order: together they span x from 1 to 4 and y from 0 to 2. The
    // quarter turn maps (x, y) to (-y, x).
    box.addExt({{4, 0, 0}, {1, 2, 0}});
    box.transformBy(AcGeMatrix3d::rotation(kHalfPi, AcGeVector3d::kZAxis));
    EXPECT_EQ(box.minPoint(), AcGePoint3d(-2, 1, 0));
    EXPECT_EQ(box.maxPoint(), AcGePoint3d(0, 4, 0));
}

TEST(GeCurves, AnArcThroughThreePointsKnowsItsWayRound)
{
    support::inEveryFrame([](const support::Frame& at) {
        // The points are start, middle and end. Counterclockwise, (0, 500) would come before
        // (-500, 0), so the arc has to run clockwise through 270 degrees, with its normal pointing
        // down and its parameters counted along that way.
        const AcGeCircArc3d clockwise(at(500, 0), at(-500, 0), at(0, 500));
        EXPECT_EQ(Point(clockwise.center()), at(0, 0));
        EXPECT_NEAR(clockwise.startPoint().distanceTo(clockwise.center()), 500, 1e-6);
        EXPECT_NEAR(clockwise.normal().z, -1, 1e-12);
        EXPECT_NEAR(clockwise.endAng(), 3 * kHalfPi, 1e-9);
        EXPECT_NEAR(clockwise.paramOf(at(-500, 0)), kPi, 1e-9);
    });
    EXPECT_FALSE(AcGeCircArc2d({1, 0}, {0, 1}, {-1, 0}).isClockWise());
    // Three points on one line have no circle, and the centre stays at the origin.
    EXPECT_EQ(AcGeCircArc2d({0, 0}, {1, 0}, {2, 0}).center(), AcGePoint2d(0, 0));
}

TEST(GeCurves, LinesMeetUnlessParallelSkewOrShort)
{
    const AcGeLine3d axis(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    AcGePoint3d point;
    EXPECT_TRUE(axis.intersectWith(AcGeLineSeg3d({7, -1, 0}, {7, 1, 0}), point));
    EXPECT_EQ(point, AcGePoint3d(7, 0, 0));
    EXPECT_FALSE(axis.intersectWith(AcGeLineSeg3d({7, 1, 0}, {7, 2, 0}), point));
    EXPECT_FALSE(axis.intersectWith(AcGeLineSeg3d({7, -1, 1}, {7, 1, 1}), point));
    // A segment lying on the axis shares more than one point with it, so there is no single point
    // to return.
    EXPECT_FALSE(axis.intersectWith(AcGeLineSeg3d({7, 0, 0}, {9, 0, 0}), point));
}
