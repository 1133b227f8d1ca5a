/*
 * Plays the loop command with sides or corners given in its various modes and checks the closed
 * outline, its tag, its label and the messages. Sides are entered as lines or arcs that need not
 * reach the corners, and the corners come from cutting neighbouring sides with each other. Most
 * cases aim at the same plot of 4000 by 3000, so one helper can judge outlines made in very
 * different ways. Tests that loop over several cases start afresh each time, because they count
 * what is left in the drawing.
 */
#include "PolyAreaTest.h"

#include "database/SpatialIndex.h"

#include <host/Polylines.h>

#include <cmath>
#include <numbers>

namespace {

using namespace support;
using namespace testing;

struct LoopBuilder : PolyAreaTest {
    // A plot of 4000 by 3000: 12 m² and 14 m of outline.
    const Box plot{0, 0, 4000, 3000};

    // Polylines on other layers are not counted, so the size of this list says how many outlines
    // lie on the layer set for them.
    std::vector<AcDbObjectId> outlines() { return entitiesOf(AcDbPolyline::desc(), kLineLayer); }

    void expectPlotOutline(const Frame& frame = {})
    {
        // An ASSERT that fails here leaves this helper, while the calling test carries on.
        ASSERT_THAT(outlines(), SizeIs(1));
        const Polyline outline = polylineOf(outlines().front());
        // The order of the vertices is left open, since the starting corner and the direction may
        // depend on how the sides were entered.
        EXPECT_THAT(outline.vertices, UnorderedElementsAreArray(frame(plot.corners())));
        EXPECT_TRUE(outline.closed);
    }
};

TEST_F(LoopBuilder, FourSidesThroughTwoPointsEachMakeATaggedAndLabelledArea)
{
    for (const Frame& frame : kFrames) {
        startAfresh();
        // The points stop 500 short of the corners, so (4000, 0) exists only once the first two
        // sides are cut with each other. "F" also joins the last side to the first, and the two
        // Enters accept the category and the symbol offered, both "1".
        play("VORNMAKELOOP", through(frame(500, 0), frame(3500, 0)), through(frame(4000, 500), frame(4000, 2500)),
             through(frame(3500, 3000), frame(500, 3000)), through(frame(0, 2500), frame(0, 500)), "F", enter, enter);
        EXPECT_THAT(prompts(), Contains(HasSubstr("（面積領域直接入力）［２点モード］２点目を指定")));
        expectPlotOutline(frame);
        const auto tag = tagOf(outlines().front());
        ASSERT_TRUE(tag);
        EXPECT_EQ(tag->getCategory(), L"1");
        EXPECT_EQ(tag->getSymbol(), L"1");
        EXPECT_NEAR(tag->getArea(), 12e6, 1e-3);
        EXPECT_NEAR(tag->getPerimeter(), 14000, 1e-6);
        ASSERT_THAT(texts(kTextLayer), SizeIs(1));
        // Category, symbol, area and perimeter stand on lines of their own, parted by the
        // paragraph code \P. 12,000,000 mm² reads 12.00 in m² and 14000 mm reads 14.00 in m.
        EXPECT_EQ(texts(kTextLayer)[0].contents, "1\\P1\\P12.00\\P14.00");
        EXPECT_EQ(texts(kTextLayer)[0].place, frame(2000, 1500));
        EXPECT_THAT(lines(), IsEmpty()) << "the construction lines are gone";
        std::vector<AcDbObjectId> drawn = entities();
        host::sortByDrawOrder(drawn);
        EXPECT_EQ(drawn.back(), outlines().front()) << "the outline is drawn over its label";
    }
}

TEST_F(LoopBuilder, EveryKindOfSideGivesTheSameOutline)
{
    add(Line{{1000, -100}, {3000, -100}});
    add(Line{{1000, 100}, {3000, 100}});
    add(Line{{4000, -500}, {4000, 3500}});
    add(Line{{-500, 2900}, {4500, 2900}});
    add(Line{{-500, 3100}, {4500, 3100}});
    add(Line{{-1000, -500}, {-1000, 3500}});
    // The window holds the lines at y = -100 and y = 100, whose centre is y = 0. The picked line
    // gives x = 4000, the pair at 2900 and 3100 gives y = 3000, and the line at x = -1000 moved to
    // the given point gives x = 0. Enter in place of a distance makes the offset reach that point.
    play("VORNMAKELOOP", "R", window({900, -200}, {3100, 200}), enter, // centre of the range
         "D", Point{4000, 1500},                                       // a line itself
         "I", Point{2000, 2900}, Point{2000, 3100},                    // centre of a pair
         "O", Point{-1000, 1500}, Point{0, 1500}, enter,               // the offset to a point
         "F", enter, enter);
    expectPlotOutline();
    EXPECT_THAT(lines(), SizeIs(6)) << "the picked lines stay";
}

TEST_F(LoopBuilder, TheBisectorOfTwoPointsAndATypedOffsetAreSidesToo)
{
    add(Line{{0, 4000}, {4000, 4000}});
    // The bisector of (3500, 1000) and (4500, 1000) is x = 4000. For the offset, the point at y =
    // 3500 tells just the side, and the typed 1000 sets the distance: 4000 - 1000 = 3000.
    play("VORNMAKELOOP", through({500, 0}, {3500, 0}), "L", Point{3500, 1000}, Point{4500, 1000}, "O",
         Point{2000, 4000}, Point{2000, 3500}, 1000, through({0, 2500}, {0, 500}), "F", enter, enter);
    expectPlotOutline();
}

TEST_F(LoopBuilder, ALineAndAnArcAreCutWhereTheyMeetEvenJustPastTheArcsEnd)
{
    // The arc stops 5° short of the horizontal side; a quarter disc of radius 1000 is left.
    add(Arc{{0, 0}, 1000, 5, 90});
    // Both straight sides pass through the arc's centre, so they are cut at (0, 0) and at the arc.
    // That leaves two radii of 1000 and a quarter arc of 500π: 3570.8 in all, printed as 3.57.
    play("VORNMAKELOOP", through({-100, 0}, {100, 0}), "D", Point{707.1068, 707.1068}, through({0, -100}, {0, 100}),
         "F", enter, enter);
    ASSERT_THAT(outlines(), SizeIs(1));
    const auto tag = tagOf(outlines().front());
    ASSERT_TRUE(tag);
    EXPECT_NEAR(tag->getArea(), std::numbers::pi * 1e6 / 4, 1e-3);
    EXPECT_NEAR(tag->getPerimeter(), 2000 + std::numbers::pi * 500, 1e-6);
    EXPECT_EQ(texts(kTextLayer)[0].contents, "1\\P1\\P0.79\\P3.57");
}

TEST_F(LoopBuilder, CornersEnteredOneByOneCloseWithC)
{
    // "U" takes back the corner at (9999, 9999), and the next point continues from (4000, 0). "C"
    // closes the outline without the first corner being entered again.
    play("VORNMAKELOOP", "P", Point{0, 0}, Point{4000, 0}, Point{9999, 9999}, "U", Point{4000, 3000}, Point{0, 3000},
         "C", enter, enter);
    expectPlotOutline();
    EXPECT_THAT(textContents(kTextLayer), ElementsAre("1\\P1\\P12.00\\P14.00"));
}

TEST_F(LoopBuilder, AnOutlineHasAtMost512Sides)
{
    // Spreads the corners evenly over a circle of radius 10000, so no two coincide and the outline
    // does not cross itself.
    const auto corners = [](int count) {
        std::vector<Point> points;
        points.reserve(count);
        for (int i = 0; i < count; ++i)
            points.emplace_back(10000 * std::cos(2 * std::numbers::pi * i / count),
                                10000 * std::sin(2 * std::numbers::pi * i / count));
        return points;
    };
    play("VORNMAKELOOP", "P", corners(512), "C", enter, enter);
    ASSERT_THAT(outlines(), SizeIs(1));
    EXPECT_THAT(polylineOf(outlines().front()).vertices, SizeIs(512));

    startAfresh();
    play("VORNMAKELOOP", "P", corners(513), "C", enter);
    // The 513th corner is refused, and "C" then ends in an error rather than closing the 512
    // corners already taken, so the drawing stays empty.
    EXPECT_THAT(messages(), ElementsAre("これ以上の頂点は追加できません", "領域の指定に誤りがあります"));
    EXPECT_THAT(entities(), IsEmpty());
}

TEST_F(LoopBuilder, TheLabelIsAsHighAsTheSettingsSayOnPaper)
{
    setUpDrawing(100);
    addLayers();
    play("VORNMAKELOOP", "P", Point{0, 0}, Point{4000, 0}, Point{4000, 3000}, Point{0, 3000}, "C", enter, enter);
    ASSERT_THAT(texts(kTextLayer), SizeIs(1));
    // The text height setting of 3 times the scale of 100 gives 300 in drawing units.
    EXPECT_DOUBLE_EQ(texts(kTextLayer)[0].height, 300);
}

TEST_F(LoopBuilder, UndoingTheOnlyCornerAsksForTheFirstAgain)
{
    play("VORNMAKELOOP", "P", Point{-700, -700}, "U", Point{0, 0}, Point{4000, 0}, Point{4000, 3000}, Point{0, 3000},
         "C", enter, enter);
    expectPlotOutline();
    // The prompt for the starting point appears once at the beginning and once more after "U" has
    // removed the single corner.
    EXPECT_THAT(prompts(), Contains(HasSubstr("始点を指定")).Times(2));
}

TEST_F(LoopBuilder, OutlinesThatDoNotCloseLeaveNothing)
{
    // Two sides are too few, and the other cases break off at a prompt or never answer with "C".
    // The check for an empty drawing also covers the construction lines of the sides already
    // accepted.
    const std::pair<const char*, Steps> cases[] = {
        {"too few sides", {through({0, 0}, {1000, 0}), through({1000, 0}, {1000, 1000}), "F"}},
        {"Enter instead of a point", {through({0, 0}, {1000, 0}), "T", enter}},
        {"ESC", {through({0, 0}, {1000, 0}), through({1000, 0}, {1000, 1000}), "T", escape}},
        {"corners not closed", {"P", Point{0, 0}, Point{1000, 0}, Point{1000, 1000}, enter}},
        {"no corner at all", {"P", enter}},
    };
    for (const auto& [name, steps] : cases) {
        startAfresh();
        play("VORNMAKELOOP", steps);
        EXPECT_THAT(entities(), IsEmpty()) << name;
    }
}

TEST_F(LoopBuilder, ASideThatCannotBeTakenIsRefusedAndTheLoopGoesOn)
{
    // In order: a side parallel to the first one; two equal points, which give no direction; an
    // arc of radius 500 offset inwards by 500, which would leave radius 0; a side point lying on
    // the line to be offset; a line paired with an arc; and a pick on a circle.
    const std::pair<Steps, const char*> cases[] = {
        {through({0, 3000}, {4000, 3000}), "１つ前の線と交点がありません"},
        {through({600, 600}, {600, 600}), "線の向きが決まりません"},
        {{"O", Point{0, 500}, Point{0, 100}, 500}, "円弧の半径以上"},
        {{"O", Point{50, 0}, Point{70, 0}, 30}, "オフセットする側が決まりません"},
        {{"I", Point{50, 0}, Point{0, 500}}, "線分と線分又は円弧と円弧を選択して下さい"},
        {{"D", Point{-2000, -1900}}, "線分又は円弧を選択して下さい"},
    };
    for (const auto& [refused, message] : cases) {
        startAfresh();
        add(Arc{{0, 0}, 500, 0, 180});
        add(Line{{0, 0}, {100, 0}});
        add(Circle{{-2000, -2000}, 100});
        // The refused side comes second. The remaining three still complete the plot, which shows
        // that a refusal neither ends the command nor disturbs the first side.
        play("VORNMAKELOOP", through({500, 0}, {3500, 0}), refused, through({4000, 500}, {4000, 2500}),
             through({3500, 3000}, {500, 3000}), through({0, 2500}, {0, 500}), "F", enter, enter);
        EXPECT_THAT(messages(), Contains(HasSubstr(message)));
        expectPlotOutline();
        EXPECT_THAT(arcs(), SizeIs(1)) << "nothing of the user's is taken for a side";
        EXPECT_THAT(lines(), SizeIs(1));
    }
}

TEST_F(LoopBuilder, EscapeAtTheCategoryLeavesNoOutline)
{
    // The first answer escapes at the category prompt, the second accepts the category and escapes
    // at the symbol. The triangle is already closed with "C" by then, yet it must not stay.
    for (const Steps& atPrompt : {Steps{escape}, Steps{enter, escape}}) {
        startAfresh();
        play("VORNMAKELOOP", "P", Point{0, 0}, Point{4000, 0}, Point{4000, 3000}, "C", atPrompt);
        EXPECT_THAT(entities(), IsEmpty());
    }
}

TEST_F(LoopBuilder, AreaInformationGoesOnAnExistingOutlineOnlyBeforeTheFirstSide)
{
    add(Polyline{plot.corners(), true});
    // One side has been entered, so "A" is refused and Escape ends the command.
    play("VORNMAKELOOP", through({0, 0}, {1000, 0}), "A", escape);
    EXPECT_THAT(transcript(), HasSubstr("このコマンドはポリライン作成途中に実行できません"));
    // As the first answer, "A" takes the outline picked on its bottom edge, then category B and
    // symbol 7. The closing Escape does not undo the tag and label already made.
    play("VORNMAKELOOP", "A", Point{2000, 0}, "B", "7", escape);
    ASSERT_THAT(outlines(), SizeIs(1));
    const auto tag = tagOf(outlines().front());
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->getCategory(), L"B");
    EXPECT_EQ(tag->getSymbol(), L"7");
    EXPECT_THAT(textContents(kTextLayer), ElementsAre("B\\P7\\P12.00\\P14.00"));
}

// 20 m long, the bottom edge rises 1 mm: the arc adds 20000² × 1e-7 / 3 mm², to the tag and to the label alike.
TEST_F(LoopBuilder, AFlatArcCountsToTheLastDigitOfTheTagAndTheLabel)
{
    // The area is printed in mm² with four decimals, so an error in the fourth decimal of a
    // nine-digit figure would show. The lengths stay in metres: 60000 mm prints as 60.00.
    writeSetting(kDefinition, "AreaType", "0");
    writeSetting(kDefinition, "Precision", "4");
    reloadModule();
    addLayers();
    add(Polyline{{{0, 0}, {20000, 0}, {20000, 10000}, {0, 10000}}, true, {1e-7}});
    play("VORNMAKELOOP", "A", Point{20000, 5000}, "B", "7", escape);
    const auto tag = tagOf(outlines().front());
    ASSERT_TRUE(tag);
    EXPECT_NEAR(tag->getArea(), 200000000 + 40.0 / 3, 1e-6);
    EXPECT_THAT(textContents(kTextLayer), ElementsAre("B\\P7\\P200000013.3333\\P60.00"));
}

TEST_F(LoopBuilder, EnterRepeatsTheModeUsedLast)
{
    EXPECT_THAT(misfitOf("VORNMAKELOOP", escape), IsEmpty());
    EXPECT_THAT(prompts().front(), HasSubstr("<T>"));
    play("VORNMAKELOOP", "P", Point{0, 0}, Point{4000, 0}, Point{4000, 3000}, Point{0, 3000}, "C", enter, enter);
    // Enter at the first prompt picks the mode in angle brackets, here <P> from the run before, so
    // the points that follow are taken as corners.
    play("VORNMAKELOOP", enter, Point{5000, 0}, Point{6000, 0}, Point{6000, 1000}, "C", enter, enter);
    EXPECT_THAT(prompts().front(), HasSubstr("<P>"));
    EXPECT_THAT(outlines(), SizeIs(2));
}

} // namespace
