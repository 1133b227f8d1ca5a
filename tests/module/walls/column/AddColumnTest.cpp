/*
 * Places columns through VORNADDCOLUMN, one by one at given points or at the crossings of grid
 * lines inside a window, and compares the resulting lines and circles with computed positions.
 * Steps built by byFace and atCrossings fill in the dialog, and the points or keywords after ok
 * drive the placing. Square columns are checked by their outlines, round ones by centre and
 * radius.
 */
#include "ColumnTest.h"

namespace {

using namespace support;
using namespace testing;

struct AddColumn : ColumnTest {
    static constexpr Point kPoint{1000, 2000};

    // The face radio button has to come first, because the anchor buttons on the faces are
    // disabled under centre alignment.
    static Steps byFace(int anchorButton) { return {click(IDC_HASHIRAYORI_BY_FACE), click(anchorButton)}; }

    // Round columns of diameter 100 are aligned by their centres, so each circle's centre can be
    // compared directly with a crossing. The steps end at ok, leaving the two window corners to
    // the caller.
    static Steps atCrossings()
    {
        return {"VORNADDCOLUMN",
                click(IDC_HASHIRA_AT_CROSSINGS),
                select(IDC_HASHIRASET_GRID_LAYER, kGridLayer),
                tab(1),
                click(IDC_HASHIRASIZE_ROUND),
                set(IDC_HASHIRASIZE_X, 100),
                ok};
    }

    std::vector<Point> centresOfColumns() const
    {
        std::vector<Point> centres;
        for (const Circle& circle : circles(kLayer))
            centres.push_back(circle.centre);
        return centres;
    }
};

// A 600 x 400 column with offsets 50 and 30, placed at (1000, 2000).
TEST_F(AddColumn, TheAnchorAndTheOffsetsPlaceTheColumn)
{
    // An offset pushes an anchored face outwards past the point. For the top left, left = 1000 -
    // 50 = 950 and top = 2000 + 30 = 2030, and the size gives right 1550 and bottom 1630. Along an
    // axis without an anchored face the column is centred and shifted by the signed offset: for
    // the top, x runs from 1000 - 300 + 50 = 750 to 1350.
    const std::pair<Steps, Box> cases[] = {
        {byFace(IDC_HASHIRAYORI_TOP_LEFT), {950, 1630, 1550, 2030}},
        {byFace(IDC_HASHIRAYORI_BOTTOM_RIGHT), {450, 1970, 1050, 2370}},
        {byFace(IDC_HASHIRAYORI_TOP), {750, 1630, 1350, 2030}},
        {byFace(IDC_HASHIRAYORI_LEFT), {950, 1830, 1550, 2230}},
        {byFace(IDC_HASHIRAYORI_BOTTOM), {750, 1970, 1350, 2370}},
        {click(IDC_HASHIRAYORI_BY_CENTRE), {750, 1830, 1350, 2230}},
        {{click(IDC_HASHIRAYORI_BY_CENTRE), set(IDC_HASHIRAYORI_Y, -30)}, {750, 1770, 1350, 2170}},
    };
    for (const auto& [steps, box] : cases) {
        startAfresh();
        play(addColumns(600, 400, 50, 30), steps, ok, AcGePoint3d(kPoint.x, kPoint.y, 500), enter);
        const std::vector<Line> drawn = lines(kLayer);
        EXPECT_THAT(drawn, OutlineOf(box));
        ASSERT_THAT(drawn, SizeIs(4));
        EXPECT_EQ(drawn[0], (Line{{box.left, box.top}, {box.right, box.top}}));
        // Pins the direction too: the outline starts at the top left corner.
        EXPECT_EQ(drawn[0].from, (Point{box.left, box.top}));
    }
}

TEST_F(AddColumn, ARoundColumnIsACircleOfDiameterX)
{
    // The Y size of 900 plays no part; X = 500 gives a radius of 250.
    play(addColumns(500, 900), tab(1), click(IDC_HASHIRASIZE_ROUND), tab(2), click(IDC_HASHIRAYORI_BY_CENTRE), ok,
         kPoint, Point{0, 0}, enter);
    EXPECT_THAT(circles(kLayer), ElementsAre(Circle{kPoint, 250}, Circle{{0, 0}, 250}));
    EXPECT_THAT(lines(), IsEmpty());
}

TEST_F(AddColumn, KeywordsChangeTheAnchorAndOffsetsForThisRunOnly)
{
    // Escape at the X prompt keeps the offset of 50, so the second column is the plain top left
    // box. With X = 75 and Y = 0 the third has left = 1000 - 75 = 925 and top = 2000.
    play(addColumns(600, 400, 50, 30), byFace(IDC_HASHIRAYORI_TOP_LEFT), ok, "8", kPoint, "X", escape, "7", kPoint, "X",
         75, "Y", 0, kPoint, enter);
    EXPECT_THAT(lines(kLayer), LinesAre([] {
                    std::vector<Line> expected = sidesOf(Box{750, 1630, 1350, 2030}.corners());
                    for (const Box& box : {Box{950, 1630, 1550, 2030}, Box{925, 1600, 1525, 2000}}) {
                        const std::vector<Line> sides = sidesOf(box.corners());
                        expected.insert(expected.end(), sides.begin(), sides.end());
                    }
                    return expected;
                }()));
    EXPECT_THAT(prompts(), Contains(HasSubstr("[左下(1)/下(2)/右下(3)/左(4)/右(6)/左上(7)/上(8)/右上(9)/")));

    startAfresh();
    // The dialog is accepted unchanged and gives the top left box with offsets 50 and 30 again, so
    // the keywords of the first run were not saved.
    play("VORNADDCOLUMN", ok, kPoint, "E");
    EXPECT_THAT(lines(kLayer), OutlineOf(Box{950, 1630, 1550, 2030}));
}

TEST_F(AddColumn, UnderCentreAlignmentTheKeypadIsNotOffered)
{
    play(addColumns(600, 400), click(IDC_HASHIRAYORI_BY_CENTRE), ok, enter);
    EXPECT_THAT(prompts(), Contains(EndsWith("[寄りX設定(X) /寄りY設定(Y) /終了(Enter)]:")));
}

TEST_F(AddColumn, EachCrossingInTheWindowGetsOneColumn)
{
    // The diagonal meets the corners (0, 0) and (3000, 3000), where two grid lines already cross,
    // and each must get one column only. The second of these also lies exactly on the window's
    // corner, so the border counts as inside.
    add(std::vector<Line>{{{0, 0}, {0, 3000}},
                          {{3000, 0}, {3000, 3000}},
                          {{-500, 0}, {3500, 0}},
                          {{-500, 3000}, {3500, 3000}},
                          {{-500, -500}, {3500, 3500}}}, // through two crossings
        kGridLayer);
    // Its ends touch the grid lines at (1000, 0) and (0, 1000), and it cuts the diagonal at about
    // (707, 707).
    add(Arc{{0, 0}, 1000, 0, 90}, kGridLayer);
    add(Line{{3400, -100}, {3400, 100}}, kGridLayer); // crosses outside the window
    add(Line{{2000, -100}, {2000, 3000}}, "0");       // not on the grid layer
    play(atCrossings(), Point{-10, -10}, Point{3000, 3000});
    EXPECT_THAT(centresOfColumns(),
                UnorderedElementsAre(Point{0, 0}, Point{3000, 0}, Point{0, 3000}, Point{3000, 3000}, Point{1000, 0},
                                     Point{0, 1000}, Point{1000 / std::sqrt(2.0), 1000 / std::sqrt(2.0)}));
    for (const Circle& circle : circles(kLayer))
        EXPECT_EQ(circle.radius, 50);
}

TEST_F(AddColumn, LinesThroughOnePointFarAwayAndTurnedGiveOneColumn)
{
    // Large coordinates and an odd angle bring rounding into the crossings. The three lines meet
    // pairwise in the centre, so three nearly equal points must merge into one column.
    const Frame frame{{-31415926.5, 98765432.1}, 17.3};
    add(frame(std::vector<Line>{{{-1000, 0}, {1000, 0}}, {{0, -1000}, {0, 1000}}, {{-700, -700}, {700, 700}}}),
        kGridLayer);
    // The arc starts and ends at the same point, which also lies on a line, and that point must
    // not be doubled. With six cuts and the centre, seven columns are expected.
    add(frame(Arc{{0, 0}, 500, 0, 360}), kGridLayer);
    const Point centre = frame(0, 0);
    play(atCrossings(), Point{centre.x - 2000, centre.y - 2000}, Point{centre.x + 2000, centre.y + 2000});
    EXPECT_THAT(centresOfColumns(),
                UnorderedElementsAre(centre, frame(500, 0), frame(-500, 0), frame(0, 500), frame(0, -500),
                                     frame(500 / std::sqrt(2.0), 500 / std::sqrt(2.0)),
                                     frame(-500 / std::sqrt(2.0), -500 / std::sqrt(2.0))));
}

TEST_F(AddColumn, AGridLayerWithoutLinesPlacesNothingAndAsksForNoWindow)
{
    // A circle on the grid layer does not count as a grid line, so the command stops before asking
    // for a window.
    add(Circle{{0, 0}, 1000}, kGridLayer);
    play(atCrossings());
    EXPECT_THAT(messages(), ElementsAre("\n通芯画層に対象オブジェクトが存在しない為、配置できません。"));
    EXPECT_THAT(prompts(), Not(Contains(HasSubstr("範囲の一点目"))));

    add(Line{{0, 0}, {1000, 0}}, kGridLayer);
    add(Line{{500, -500}, {500, 500}}, kGridLayer);
    play(atCrossings(), escape);
    // The only crossing, (500, 0), lies outside this window.
    play(atCrossings(), Point{600, 600}, Point{1000, 1000});
    EXPECT_THAT(circles(kLayer), IsEmpty());
}

} // namespace
