/*
 * Checks the drawing of single straight and curved walls, from the settings in the dialog to the
 * lines and arcs. A test plays the dialog steps, then ok, then the points, and enter ends the
 * command. Alignment and offset decide where the faces lie beside the picked line. Input that
 * gives no wall must draw nothing, and apart from three points in line the command goes on asking.
 */
#include "WallTest.h"

namespace {

using namespace support;
using namespace testing;

struct AddWall : WallTest {
    // The dialog is still open after these steps, so a test can set more fields before it plays
    // ok.
    const Steps straight = addWall(IDC_KABESET_STRAIGHT, 150);
    const Steps curved = addWall(IDC_KABESET_ARC, 200);
    const Steps alongX{Point{0, 0}, Point{1000, 0}};
    // Both orders give the same half circle of radius 1000 above the X axis, entered from opposite
    // ends.
    const Steps counterClockwise{Point{1000, 0}, Point{0, 1000}, Point{-1000, 0}};
    const Steps clockwise{Point{-1000, 0}, Point{0, 1000}, Point{1000, 0}};

    static Steps offset(double distance)
    {
        return {check(IDC_KABESIZE_USE_OFFSET), set(IDC_KABESIZE_OFFSET, distance)};
    }

    static void expectHalfRing(double inner, double outer)
    {
        EXPECT_THAT(arcs(kLayer), ElementsAre(Arc{{0, 0}, outer, 0, 180}, Arc{{0, 0}, inner, 0, 180}));
        EXPECT_THAT(lines(kLayer), LinesAre({{{-outer, 0}, {-inner, 0}}, {{inner, 0}, {outer, 0}}}));
    }
};

TEST_F(AddWall, TheAlignmentPlacesTheSides)
{
    // The last two columns are the Y of the left and right face, seen from the first point to the
    // second. A left part of 200 is more than the thickness of 150, so the right face lies left of
    // the line too, at 200 - 150 = 50.
    const std::tuple<Steps, double, double> cases[] = {
        {{}, 75, -75},
        {click(IDC_KABESIZE_LEFT_FACE), 0, -150},
        {click(IDC_KABESIZE_RIGHT_FACE), 150, 0},
        {set(IDC_KABESIZE_LEFT_PART, 50), 50, -100},
        {set(IDC_KABESIZE_LEFT_PART, 200), 200, 50},
    };
    for (const auto& [steps, left, right] : cases) {
        startAfresh();
        play(straight, steps, ok, kSkewFrame(0, 0), kSkewFrame(1000, 0), enter);
        const std::vector<Line> drawn = kSkewFrame.local(lines(kLayer));
        ASSERT_THAT(drawn, OutlineOf(Box{0, right, 1000, left}));
        // The outline starts at the beginning of the left face and comes back along the right one.
        EXPECT_EQ(drawn[0].from, Point(0, left));
        EXPECT_EQ(drawn[2].from, Point(1000, right));
    }
}

TEST_F(AddWall, TheOffsetGoesTowardsThePickedSideAndWithoutOneTheWallIsStillBuilt)
{
    // A negative distance goes away from the picked side, and a point on the line counts as left.
    // Enter or escape at the side question leaves the wall on the line. An offset of 0.0005 counts
    // as none, so no side is asked for.
    const std::tuple<double, Steps, double> cases[] = {
        {300, Point{500, 400}, 300},
        {300, Point{500, -400}, -300},
        {-300, Point{500, 400}, -300},
        {300, Point{500, 0}, 300},
        {300, enter, 0},
        {300, escape, 0},
        {0.0005, {}, 0},
    };
    for (const auto& [distance, side, centre] : cases) {
        startAfresh();
        play(straight, offset(distance), ok, alongX, side, enter);
        EXPECT_THAT(lines(), OutlineOf(Box{0, centre - 75, 1000, centre + 75}));
        EXPECT_THAT(prompts().back(), HasSubstr("1点目"));
    }
}

TEST_F(AddWall, WallsWithoutLengthOrOutOfReachAreSkipped)
{
    // A thickness this large gives no wall, and neither do two equal points or a first point with
    // no second.
    play(addWall(IDC_KABESET_STRAIGHT, 1e14), ok, alongX, enter);
    play(straight, ok, Point{5, 5}, Point{5, 5}, alongX, Point{0, 900}, enter);
    EXPECT_THAT(lines(), OutlineOf(Box{0, -75, 1000, 75}));
}

TEST_F(AddWall, ALockedCurrentLayerDoesNotCatchTheWall)
{
    addLayer("0", LayerState::Locked);
    play(straight, ok, alongX, enter);
    EXPECT_THAT(lines(kLayer), SizeIs(4));
}

TEST_F(AddWall, TheLeftOfAnArcDependsOnTheWayItWasEntered)
{
    // Going counterclockwise the centre is on the left. With the picked arc as left face the wall
    // then lies outside it, from 1000 to 1200; going clockwise it lies inside, from 800 to 1000.
    const std::tuple<int, Steps, double> cases[] = {
        {IDC_KABESIZE_SPLIT, counterClockwise, 900},      {IDC_KABESIZE_SPLIT, clockwise, 900},
        {IDC_KABESIZE_LEFT_FACE, counterClockwise, 1000}, {IDC_KABESIZE_LEFT_FACE, clockwise, 800},
        {IDC_KABESIZE_RIGHT_FACE, counterClockwise, 800}, {IDC_KABESIZE_RIGHT_FACE, clockwise, 1000},
    };
    for (const auto& [button, points, inner] : cases) {
        startAfresh();
        play(curved, click(button), ok, points, enter);
        expectHalfRing(inner, inner + 200);
    }
}

TEST_F(AddWall, AnArcCanBeShapedByItsHeightOrByItsDirection)
{
    // The first method takes the side from the cursor and the height as a number, 1000 over a half
    // chord of 1000. The second takes the direction at the start, here straight up. Both give the
    // half circle.
    const std::pair<const char*, Steps> cases[] = {{"始・終・膨指定", {moveTo({0, 300}), 1000}},
                                                   {"始・終・方指定", Point{1000, 500}}};
    for (const auto& [method, shape] : cases) {
        startAfresh();
        play(curved, click(IDC_KABESIZE_LEFT_FACE), tab(0), select(IDC_KABESET_ARC_METHOD, method), ok, Point{1000, 0},
             Point{-1000, 0}, shape, enter);
        expectHalfRing(1000, 1200);
    }
}

TEST_F(AddWall, AnArcIsOffsetUnlessNothingWouldBeLeftOfIt)
{
    // The side point is almost at the centre, so the middle radius becomes 1000 - 300 = 700. An
    // offset of 1500 would pass the centre, so the wall is drawn without it.
    play(curved, offset(300), ok, clockwise, Point{0, 0.5}, enter);
    expectHalfRing(600, 800);
    startAfresh();
    play(curved, offset(1500), ok, clockwise, Point{0, 0.5}, enter);
    expectHalfRing(900, 1100);
}

TEST_F(AddWall, AnArcThatIsTooTightDrawsNothingAndTheNextIsAskedFor)
{
    // The inner face would be at 1000 - 1500, below zero. A thickness of 2000 takes it to 1000 -
    // 1000 = 0, which is refused as well.
    const Steps farInside{curved, set(IDC_KABESIZE_LEFT_PART, 1500)};
    for (const Steps& settings : {addWall(IDC_KABESET_ARC, 2000), farInside}) {
        play(settings, ok, counterClockwise, enter);
        EXPECT_THAT(entities(), IsEmpty());
        EXPECT_THAT(prompts().back(), HasSubstr("円弧の始点"));
    }
}

TEST_F(AddWall, ThreePointsInLineEndTheCommand)
{
    // No circle passes through the three points. No enter is played, as the command has ended by
    // itself.
    play(curved, ok, Point{0, 0}, Point{500, 0}, Point{1000, 0});
    EXPECT_THAT(entities(), IsEmpty());
    EXPECT_THAT(prompts(), SizeIs(3));
}

} // namespace
