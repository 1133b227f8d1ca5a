/*
 * Calls the trimming, extending and overshooting helpers and moveSideEnd directly on drawn curves,
 * without playing a command. Curves are added to the drawing and wrapped as CVykCurve by id; the
 * point helpers answer through their end and point arguments. Where a test runs in several frames,
 * results are turned back with frame.local, so the expected values stay in plain local
 * coordinates.
 */
#include "EnvelopeTest.h"

#include "envelope/LinePairs.h"
#include "support/Placements.h"

#include <numbers>

namespace {

using namespace support;
using namespace testing;

struct LinePairs : EnvelopeTest {};

TEST_F(LinePairs, TheTrimKeepsThePickedSideUpToTheFarCrossing)
{
    // A pick at 10 lies on the start's side of 40 and 60, so the end is moved to 60; a pick at 70
    // moves the start to 40. Midway, at 50, the start's side is kept. Three crossings or none give
    // no answer, and end and at are then not compared.
    const struct {
        double pick;
        std::vector<double> crossings;
        bool found;
        CurveEnd end;
        double at;
    } cases[] = {
        {10, {40, 60}, true, CurveEnd::End, 60},     {70, {40, 60}, true, CurveEnd::Start, 40},
        {50, {60, 40}, true, CurveEnd::End, 60},     {55, {40, 60}, true, CurveEnd::Start, 40},
        {40, {40}, true, CurveEnd::End, 40},         {80, {40}, true, CurveEnd::Start, 40},
        {10, {20, 40, 60}, false, CurveEnd::End, 0}, {10, {}, false, CurveEnd::End, 0},
    };
    inEveryFrame([&](const Frame& frame) {
        newDrawing();
        const CVykCurve line(add(frame(Line{{0, 0}, {100, 0}})));
        for (const auto& row : cases) {
            AcGePoint3dArray crossings;
            for (const double at : row.crossings)
                crossings.append(frame(at, 0));
            CurveEnd end = CurveEnd::End;
            AcGePoint3d point;
            // The pick lies 3 off the line, so it need not be on the curve.
            ASSERT_EQ(findTrimPoint(line, frame(row.pick, 3), crossings, end, point), row.found) << row.pick;
            if (row.found) {
                EXPECT_EQ(std::pair(end, frame.local(Point(point))), std::pair(row.end, Point{row.at, 0})) << row.pick;
            }
        }
    });
}

TEST_F(LinePairs, AnOffsetPullsTwoCrossingsBackTowardsThePick)
{
    const CVykCurve line(add(Line{{0, 0}, {100, 0}}));
    CurveEnd end = CurveEnd::Start;
    AcGePoint3d point;
    // The offset takes 7 from the far crossing, back towards the pick: 60 becomes 53 here, and 40
    // becomes 47 for the pick at 90.
    ASSERT_TRUE(findTrimPoint(line, {10, 0, 0}, {{40, 0, 0}, {60, 0, 0}}, end, point, 7));
    EXPECT_EQ(Point(point), (Point{53, 0}));
    ASSERT_TRUE(findTrimPoint(line, {90, 0, 0}, {{40, 0, 0}, {60, 0, 0}}, end, point, 7));
    EXPECT_EQ(Point(point), (Point{47, 0}));
}

TEST_F(LinePairs, ExtensionsMeetTheTargetAndOvershootItInTheirOwnDirection)
{
    constexpr double kDegree = std::numbers::pi / 180;
    const auto polar = [](double radius, double angle) {
        return Point{radius * std::cos(angle * kDegree), radius * std::sin(angle * kDegree)};
    };
    inEveryFrame([&](const Frame& frame) {
        newDrawing();
        const CVykCurve line(add(frame(Line{{0, 0}, {10, 0}})));
        const CVykCurve ahead(add(frame(Line{{15, -10}, {15, 10}}))), behind(add(frame(Line{{-5, -10}, {-5, 10}})));
        CurveEnd end = CurveEnd::Start;
        AcGePoint3d point;
        ASSERT_TRUE(findExtensionPoint(line, ahead, end, point));
        EXPECT_EQ(std::pair(end, frame.local(Point(point))), std::pair(CurveEnd::End, Point{15, 0}));
        ASSERT_TRUE(findExtensionPoint(line, behind, end, point));
        EXPECT_EQ(std::pair(end, frame.local(Point(point))), std::pair(CurveEnd::Start, Point{-5, 0}));
        ASSERT_TRUE(findOvershootPoint(line, ahead, 5, point, end));
        EXPECT_EQ(std::pair(end, frame.local(Point(point))), std::pair(CurveEnd::End, Point{20, 0}));

        // Past the circle's zero direction at its end, and back past it at its start.
        const CVykCurve arc(add(frame(Arc{{0, 0}, 100, 300, 350})));
        const CVykCurve atTen(add(frame(Line{{0, 0}, polar(200, 10)})));
        const CVykCurve atTwoSeventy(add(frame(Line{{0, 0}, polar(200, 270)})));
        ASSERT_TRUE(findOvershootPoint(arc, atTen, 5, point, end));
        // An overshoot of 5 on a radius of 100 is 0.05 radians, about 2.86 degrees, measured along
        // the arc: the end goes from 350 over 0 to about 12.86, the start back from 300 to about
        // 267.14.
        EXPECT_EQ(std::pair(end, frame.local(Point(point))), std::pair(CurveEnd::End, polar(100, 10 + 0.05 / kDegree)));
        ASSERT_TRUE(findOvershootPoint(arc, atTwoSeventy, 5, point, end));
        EXPECT_EQ(std::pair(end, frame.local(Point(point))),
                  std::pair(CurveEnd::Start, polar(100, 270 - 0.05 / kDegree)));
    });
}

TEST_F(LinePairs, AnEndMovesOnlyWhereTheCurveCanGoAndOnlyThenLosesItsCaps)
{
    const Wall wall = straight({0, 0}, {1000, 0});
    const std::vector<AcDbObjectId> ids = draw({}, wall);
    const CclsCurve model = wallOfPair({ids[0], ids[1]});
    // The side runs along y = 50, so (1200, 300) cannot be reached by lengthening it and all four
    // lines stay. (1200, 50) can, and then the cap at that end goes, as it no longer fits the
    // moved side.
    EXPECT_FALSE(moveSideEnd(CVykCurve(ids[0]), model, {1200, 300, 0}, CurveEnd::End));
    EXPECT_THAT(lines(), SizeIs(4));
    EXPECT_TRUE(moveSideEnd(CVykCurve(ids[0]), model, {1200, 50, 0}, CurveEnd::End));
    EXPECT_THAT(lines(), UnorderedElementsAre(Line{{0, 50}, {1200, 50}}, wall.side2, wall.caps[0]));
}

} // namespace
