/*
 * Starts each jig with scripted cursor moves and typed answers, then compares the point it settles
 * on. For the arc jigs the arc's middle is enough to tell the side, the size and whether the long
 * or the short arc was taken.
 */
#include "common/jigs/ArcJigs.h"
#include "common/jigs/LineJigs.h"
#include "support/HostTest.h"

namespace {

using namespace support;

struct Jigs : HostTest {
    // The middle of the arc that the steps drag between (0,0) and (10,0); none when the drag gives no arc.
    template <class Jig>
    std::optional<Point> middleAfter(const Steps& steps, const AcGePoint3d& second = {10, 0, 0})
    {
        Jig jig(AcGePoint3d::kOrigin, second);
        run([&] { jig.start(); }, steps);
        AcGePoint3d middle;
        if (jig.getStatus() != AcEdJig::kNormal || !jig.getMidPoint(middle))
            return std::nullopt;
        return middle;
    }
};

TEST_F(Jigs, AnArcThroughThreePoints)
{
    EXPECT_EQ(middleAfter<CclsJigArcThreePoint>(Point{10, 0}, {5, 5, 0}), Point(5, 5));
    EXPECT_EQ(middleAfter<CclsJigArcThreePoint>(Point{20, 0}), std::nullopt);
}

TEST_F(Jigs, ABulgeStandsOnTheCursorsSide)
{
    EXPECT_EQ(middleAfter<CclsJigArcBulge>(Point{10, 5}), Point(5, 5));
    EXPECT_EQ(middleAfter<CclsJigArcBulge>({moveTo({10, 5}), Point{10, -5}}), Point(5, -5));
    EXPECT_EQ(middleAfter<CclsJigArcBulge>({moveTo({0, -1}), "100"}), Point(5, -100));
    // The cursor move has already set a side, yet the refused answer must not leave that preview
    // behind as a result.
    for (const char* refused : {"10a", "0", "inf", enter, escape})
        EXPECT_EQ(middleAfter<CclsJigArcBulge>({moveTo({0, 1}), refused}), std::nullopt) << refused;
}

TEST_F(Jigs, ADirectionIsTheTangentAtTheStart)
{
    EXPECT_EQ(middleAfter<CclsJigArcDir>(Point{0, 1}), Point(5, 5));
    // The tangent falls at 45°, so the centre is (5,5) and the radius 5√2; the middle lies at 5 −
    // 7.07 ≈ −2.07.
    EXPECT_EQ(middleAfter<CclsJigArcDir>(Point{1, -1}), Point(5, 5 - 5 * std::sqrt(2)));
    EXPECT_EQ(middleAfter<CclsJigArcDir>(Point{3, 0}), std::nullopt);
}

TEST_F(Jigs, ARadiusGivesEitherArcOfOneCircle)
{
    // The cursor is 10 from the second point, which is the radius, so the centre stands √(100 −
    // 25) ≈ 8.66 above the chord. Below the chord the short arc results, above it the long one.
    const double centre = 5 * std::sqrt(3);
    EXPECT_EQ(middleAfter<CclsJigArcRadius>(Point{10, -10}), Point(5, centre - 10));
    EXPECT_EQ(middleAfter<CclsJigArcRadius>(Point{10, 10}), Point(5, centre + 10));

    CclsJigArcRadius jig({0, 0, 0}, {10, 0, 0});
    // Half the chord is 5, so no circle of radius 4 reaches both points.
    run([&] { EXPECT_EQ(jig.start(), AcEdJig::kCancel); }, 4);
    EXPECT_TRUE(jig.isRadiusTooSmall());
}

TEST_F(Jigs, PointsAlongALine)
{
    // The direction's length of 2 must not scale the result.
    CclsJigDir2Pnt foot({100, 100, 0}, {0, 2, 0}, L"\n点:");
    run([&] { foot.start(); }, Point{0, 0});
    EXPECT_EQ(Point(foot.getPoint()), Point(100, 0));

    CclsJigDist2Pnt distance({100, 100, 0}, {0, 1, 0}, L"\n距離:");
    run([&] { distance.start(); }, -2500);
    EXPECT_EQ(Point(distance.getPoint()), Point(100, -2400));
}

TEST_F(Jigs, AFenceTellsItsThreeAnswersApart)
{
    CclsJigFence fence({{0, 0, 0}, {100, 0, 0}});
    run([&] { fence.start(); }, "@0,50");
    EXPECT_EQ(fence.getStatus(), AcEdJig::kNormal);
    run([&] { fence.start(); }, "U");
    EXPECT_TRUE(fence.isUndo());
    run([&] { fence.start(); }, enter);
    EXPECT_EQ(fence.getStatus(), AcEdJig::kNull);
}

} // namespace
