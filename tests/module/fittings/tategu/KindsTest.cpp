#include "TateguTest.h"

namespace {

using namespace support;
using namespace testing;

// A fitting centred at x = 1000 (or 2000 for the wide ones) in the wall of the fixture, with its hinge and side.
struct Kinds : TateguTest {
    void placeInWall(int kindButton, double width, const Steps& options, Point centre, const Steps& hingeAndSide)
    {
        startAfresh();
        addWall();
        play(addFitting(kindButton, width, options), centre, pickWall(), hingeAndSide, enter);
    }
};

TEST_F(Kinds, ASingleLeafHangsAtTheNearerEndAndOpensTowardsTheSide)
{
    struct Case {
        Point hinge, side;
        Line leaf;
        Arc swing;
    };
    const Case cases[] = {
        {{650, 500}, {1000, 500}, {{600, 60}, {600, 860}}, {{600, 60}, 800, 0, 90}},
        {{1350, 500}, {1000, 500}, {{1400, 60}, {1400, 860}}, {{1400, 60}, 800, 90, 180}},
        {{650, 500}, {1000, -500}, {{600, 60}, {600, -740}}, {{600, 60}, 800, 270, 360}},
        {{1000, 500}, {1000, 500}, {{600, 60}, {600, 860}}, {{600, 60}, 800, 0, 90}},
    };
    for (const auto& [hinge, side, leaf, swing] : cases) {
        placeInWall(IDC_CHILDTATEGU_SINGLE, 800, {}, {1000, 60}, {hinge, side});
        EXPECT_THAT(lines(kFittingLayer), LinesAre({leaf}));
        EXPECT_THAT(arcs(kFittingLayer), ElementsAre(swing));
    }
}

TEST_F(Kinds, TwoLeavesMeetAtTheMiddleOrWhereTheParentLeafEnds)
{
    placeInWall(IDC_CHILDTATEGU_DOUBLE, 1600, {}, {2000, 60}, Point{2000, 500});
    EXPECT_THAT(lines(kFittingLayer), LinesAre({{{1200, 60}, {1200, 860}}, {{2800, 60}, {2800, 860}}}));
    EXPECT_THAT(arcs(kFittingLayer), UnorderedElementsAre(Arc{{1200, 60}, 800, 0, 90}, Arc{{2800, 60}, 800, 90, 180}));

    const Steps parentLeaf = set(IDC_CHILDTATEGU_PARENT_WIDTH, 1000);
    placeInWall(IDC_CHILDTATEGU_UNEQUAL, 1600, parentLeaf, {2000, 60}, {Point{2700, 500}, Point{2000, 500}});
    EXPECT_THAT(lines(kFittingLayer), LinesAre({{{2800, 60}, {2800, 1060}}, {{1200, 60}, {1200, 660}}}));
    EXPECT_THAT(arcs(kFittingLayer), UnorderedElementsAre(Arc{{2800, 60}, 1000, 90, 180}, Arc{{1200, 60}, 600, 0, 90}));
}

TEST_F(Kinds, SlidingPanesStartFromTheLeftOrUpperEndAndTheirSpacingIsOnPaper)
{
    struct Case {
        Point end1, end2, side;
        std::vector<Line> panes;
    };
    const Case cases[] = {
        {{0, 0},
         {1800, 0},
         {900, 300},
         {{{0, 7.5}, {922.5, 7.5}}, {{1800, -7.5}, {877.5, -7.5}}, {{900, -80}, {900, 80}}}},
        {{0, 0},
         {1800, 0},
         {900, -300},
         {{{0, -7.5}, {922.5, -7.5}}, {{1800, 7.5}, {877.5, 7.5}}, {{900, -80}, {900, 80}}}},
        {{1800, 0},
         {0, 0},
         {900, 300},
         {{{0, 7.5}, {922.5, 7.5}}, {{1800, -7.5}, {877.5, -7.5}}, {{900, -80}, {900, 80}}}},
        {{0, 0},
         {0, 1800},
         {300, 900},
         {{{7.5, 1800}, {7.5, 877.5}}, {{-7.5, 0}, {-7.5, 922.5}}, {{-80, 900}, {80, 900}}}},
        {{0, 0},
         {0, 1800},
         {-300, 900},
         {{{-7.5, 1800}, {-7.5, 877.5}}, {{7.5, 0}, {7.5, 922.5}}, {{-80, 900}, {80, 900}}}},
    };
    for (const auto& [end1, end2, side, panes] : cases) {
        startAfresh(50);
        play(addFitting(IDC_CHILDTATEGU_SLIDING, 1800, atEnd()), end1, end2, enter, side, enter);
        EXPECT_THAT(lines(kFittingLayer), LinesAre(panes));
    }
}

// Its side lies a hair clockwise of the right, at an angle just short of a whole turn.
TEST_F(Kinds, ANearlyUprightSlidingFittingStartsFromItsUpperEnd)
{
    startAfresh(50);
    play(addFitting(IDC_CHILDTATEGU_SLIDING, 1800, atEnd()), Point{0, 0}, Point{0.9, 1800}, enter, Point{300, 900},
         enter);
    const std::vector<Line> drawn = lines(kFittingLayer);
    ASSERT_THAT(drawn, SizeIs(3));
    EXPECT_GT(drawn[0].from.y, 1799) << "pane 1 starts at the upper end";
    EXPECT_GT(drawn[0].from.x, 0) << "on the side of the side point";
}

TEST_F(Kinds, AFixedPaneIsOneLineAndAPlainOpeningOnlyItsJambs)
{
    placeInWall(IDC_CHILDTATEGU_FIXED, 800, {}, {1000, 60}, {});
    EXPECT_THAT(lines(kFittingLayer), LinesAre({{{600, 60}, {1400, 60}}}));
    placeInWall(IDC_CHILDTATEGU_OPENING, 800, {}, {1000, 60}, {});
    EXPECT_THAT(entities(kFittingLayer), IsEmpty());
    EXPECT_THAT(lines(kWallLayer), SizeIs(6));
}

TEST_F(Kinds, WithoutAHingeOrASideTheOpeningStaysAndTheNextFittingIsAskedFor)
{
    for (const Steps& answers : {Steps{escape}, Steps{Point{650, 500}, enter}}) {
        startAfresh();
        addWall();
        play(addFitting(IDC_CHILDTATEGU_SINGLE, 800), Point{1000, 60}, pickWall(), answers, Point{3000, 60}, pickWall(),
             Point{2650, 500}, Point{3000, 500}, enter);
        EXPECT_THAT(lines(kWallLayer), SizeIs(10)) << "three pieces of each wall line, and four jambs";
        EXPECT_THAT(lines(kFittingLayer), LinesAre({{{2600, 60}, {2600, 860}}}));
    }
}

TEST_F(Kinds, ASidePointOnTheFittingLineGivesNoSideAndNoLeaves)
{
    placeInWall(IDC_CHILDTATEGU_SINGLE, 800, {}, {1000, 60}, {Point{650, 500}, Point{1000, 60}});
    EXPECT_THAT(entities(kFittingLayer), IsEmpty());
    EXPECT_THAT(transcript(), HasSubstr("建具の作成ができません。"));
}

} // namespace
