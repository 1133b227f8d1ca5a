/*
 * Plays the command that puts symbols on existing lines, choosing them by single picks or by a
 * fence. Both ways end with Enter, and only then may symbols remain; Escape drops the whole
 * choice. The place of the pick or crossing decides which end of the line gets the symbol, and the
 * order of the choice decides its number. Texts and circles are read from the symbol layer and
 * compared in that order.
 */
#include "GridTest.h"

namespace {

using namespace support;
using namespace testing;

struct GridSymbols : GridTest {
    // At 1/100 a symbol's centre lies 500 beyond its line's end, and its circle has a radius of 300.
    static Steps symbols(int placement, const AnyText& style = "1,2,3", const AnyText& start = "1", double gap = 2,
                         double height = 3)
    {
        // This hides the fixture's function of the same name, since the command has a dialog of
        // its own. The script ends with ok, so the picks or fence points follow directly.
        return {"VORNADDTORIKIGO",
                select(IDC_GRIDKIGOU_TYPE, style),
                set(IDC_GRIDKIGOU_START, start),
                set(IDC_GRIDKIGOU_EXTEND, gap),
                set(IDC_GRIDKIGOU_HEIGHT, height),
                check(IDC_GRIDKIGOU_CIRCLE),
                click(placement),
                ok};
    }

    static std::vector<Text> labels(const std::vector<std::pair<const char*, Point>>& expected, double height = 300)
    {
        // The height is in drawing units, 3 mm at 1/100 by default, and the rotation is always 0.
        std::vector<Text> texts;
        texts.reserve(expected.size());
        for (const auto& [contents, at] : expected)
            texts.push_back({contents, at, height, 0});
        return texts;
    }

    static void addVerticalLines(int count)
    {
        // The lines run upwards from y = 0 to 3000, so a pick above 1500 is nearer the top end.
        for (int i = 0; i < count; ++i)
            add(Line{{1000.0 * i, 0}, {1000.0 * i, 3000}}, kGridLayer);
    }
};

TEST_F(GridSymbols, PickedLinesAreNumberedInTurnAtTheEndNearerThePick)
{
    addVerticalLines(3);
    add(Polyline{{{5000, 0}, {5000, 3000}}}, kGridLayer);
    // The third pick hits the first line again and the fourth a polyline. Neither gets a symbol or
    // uses up a letter, so the last line is E. Its pick at 2000 is nearer the top.
    play(symbols(IDC_GRIDKIGOU_ONE_BY_ONE, "A,B,C", "C"), Point{0, 2900}, Point{1000, 100}, Point{0, 200},
         Point{5000, 1500}, Point{2000, 2000}, enter);
    EXPECT_THAT(texts(kMarkLayer),
                ElementsAreArray(labels({{"C", {0, 3500}}, {"D", {1000, -500}}, {"E", {2000, 3500}}})));
    EXPECT_THAT(circles(kMarkLayer),
                ElementsAre(Circle{{0, 3500}, 300}, Circle{{1000, -500}, 300}, Circle{{2000, 3500}, 300}));
}

TEST_F(GridSymbols, AFenceNumbersTheLinesInTheOrderItCrossesThem)
{
    addVerticalLines(5);
    add(Line{{6000, 0}, {6000, 3000}}, "0");
    add(Polyline{{{-1000, 0}, {-1000, 3000}}}, kGridLayer);
    add(Arc{{-2000, 1500}, 1500, 0, 90}, kGridLayer);
    // The fence runs from right to left, so numbering starts at x = 6000. That line counts
    // although it is on layer 0; the polyline and the arc, crossed near x = -1252, do not.
    play(symbols(IDC_GRIDKIGOU_ALONG_FENCE), Point{6500, 2800}, Point{-3000, 2800}, enter);
    EXPECT_THAT(texts(kMarkLayer), ElementsAreArray(labels({{"1", {6000, 3500}},
                                                            {"2", {4000, 3500}},
                                                            {"3", {3000, 3500}},
                                                            {"4", {2000, 3500}},
                                                            {"5", {1000, 3500}},
                                                            {"6", {0, 3500}}})));
}

TEST_F(GridSymbols, ALineCrossedTwiceGetsASymbolAtEachEndItWasCrossedNear)
{
    // The first fence crosses at 2900 and 100, thus near both ends, and both symbols carry the
    // same number. The second crosses twice near the top and gives one symbol. The third returns
    // to the bottom at 200 without adding another.
    const std::pair<std::vector<Point>, std::vector<Text>> cases[] = {
        {{{-100, 2900}, {100, 2900}, {100, 100}, {-100, 100}}, labels({{"1", {0, 3500}}, {"1", {0, -500}}})},
        {{{-100, 2900}, {100, 2900}, {100, 2800}, {-100, 2800}}, labels({{"1", {0, 3500}}})},
        {{{-100, 2900}, {100, 2900}, {100, 100}, {-100, 100}, {-100, 200}, {100, 200}},
         labels({{"1", {0, 3500}}, {"1", {0, -500}}})},
    };
    for (const auto& [fence, expected] : cases) {
        startAfresh();
        addVerticalLines(1);
        play(symbols(IDC_GRIDKIGOU_ALONG_FENCE), fence, enter);
        EXPECT_THAT(texts(kMarkLayer), ElementsAreArray(expected));
    }
}

TEST_F(GridSymbols, UndoingTheOnlyFencePointAsksForTheFirstAgain)
{
    addVerticalLines(2);
    // The fence ends at x = 500, before the second line, so a single label is expected.
    play(symbols(IDC_GRIDKIGOU_ALONG_FENCE), Point{5000, 5000}, "U", Point{-100, 2900}, Point{500, 2900}, enter);
    EXPECT_THAT(textContents(kMarkLayer), ElementsAre("1"));
    // Once at the start and once more after the undo has removed the only point.
    EXPECT_THAT(prompts(), Contains(HasSubstr("フェンスの一点目を指示して下さい")).Times(2));
}

TEST_F(GridSymbols, NothingIsDrawnWhenTheChoiceIsCancelledOrEmpty)
{
    addVerticalLines(2);
    // The rows cover Escape after a valid pick or fence, Enter with no pick or a single fence
    // point, a fence that crosses no line, and a cancelled dialog.
    const Steps cases[] = {
        {symbols(IDC_GRIDKIGOU_ONE_BY_ONE), Point{0, 2900}, escape},
        {symbols(IDC_GRIDKIGOU_ONE_BY_ONE), enter},
        {symbols(IDC_GRIDKIGOU_ALONG_FENCE), Point{-100, 2900}, enter},
        {symbols(IDC_GRIDKIGOU_ALONG_FENCE), Point{-100, 2900}, Point{100, 2900}, escape},
        {symbols(IDC_GRIDKIGOU_ALONG_FENCE), Point{3000, 0}, Point{3000, 3000}, enter},
        {"VORNADDTORIKIGO", cancel},
    };
    for (const Steps& steps : cases) {
        play(steps);
        EXPECT_THAT(entities(kMarkLayer), IsEmpty());
    }
}

TEST_F(GridSymbols, TheSizesAreInPaperMillimetres)
{
    startAfresh(50);
    add(Line{{0, 0}, {0, 1000}}, kGridLayer);
    // With no gap the centre lies one radius beyond the end: 3 mm at 1/50 is 150, and 1000 + 150 =
    // 1150.
    play(symbols(IDC_GRIDKIGOU_ONE_BY_ONE, "X1,X2,X3", "X7", 0, 3), Point{0, 900}, enter);
    EXPECT_THAT(circles(kMarkLayer), ElementsAre(Circle{{0, 1150}, 150}));
    EXPECT_THAT(texts(kMarkLayer), ElementsAreArray(labels({{"X7", {0, 1150}}}, 150)));
    EXPECT_EQ(setting("GridKigou", "MarkDefault"), "X7");
    EXPECT_EQ(setting("GridKigou", "CreateKobetsuFlg"), "1");
}

TEST_F(GridSymbols, AStartThatIsNoLabelOfTheStyleIsRefused)
{
    // Y alone is a prefix without a number, so it is refused like an empty start.
    const std::pair<Steps, const char*> cases[] = {
        {set(IDC_GRIDKIGOU_START, ""), "開始番号/開始記号の入力値が不正です"},
        {{select(IDC_GRIDKIGOU_TYPE, "Y1,Y2,Y3"), set(IDC_GRIDKIGOU_START, "Y")},
         "開始番号/開始記号の入力値が不正です"},
        {set(IDC_GRIDKIGOU_EXTEND, -1), "通り芯からの距離には0未満は入力できません"},
        {set(IDC_GRIDKIGOU_HEIGHT, ""), "文字高さが未入力です"},
    };
    for (const auto& [steps, message] : cases) {
        play("VORNADDTORIKIGO", steps, ok, cancel);
        EXPECT_THAT(messages(), ElementsAre(message));
    }
    // The checks run between the steps while the dialog is open, so they see the start right after
    // the style is chosen and after typing.
    play("VORNADDTORIKIGO", select(IDC_GRIDKIGOU_TYPE, "A,B,C"),
         then([&] { EXPECT_EQ(control(IDC_GRIDKIGOU_START).text, "A"); }), set(IDC_GRIDKIGOU_START, "ab"),
         then([&] { EXPECT_EQ(control(IDC_GRIDKIGOU_START).text, "AB"); }), cancel);
}

} // namespace
