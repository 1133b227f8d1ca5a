/*
 * Plays the grid command from dialog to placement and compares the entities it leaves with
 * hand-calculated geometry. The tests share one plan of spans and append further dialog steps to
 * it; a later step for the same control overrides the earlier one. Paper sizes become drawing
 * units through the scale, so 5 mm at 1/100 is 500. The results are read back by layer, which is
 * why loops over several cases start a new drawing for each case.
 */
#include "GridTest.h"

#include "database/Access.h"
#include "database/SymbolKind.h"
#include "support/UserFolder.h"

#include <host/Blocks.h>
#include <host/Curves.h>
#include <host/Texts.h>

namespace {

using namespace support;
using namespace testing;

struct AddGrid : GridTest {
    // X lines at 0, 1000 and 3000, Y lines at 0 and 3000, running 500 past the outermost ones at 1/100.
    const Steps plan = grid("1000,2000", "3000");

    static std::vector<Point> centresOf(const std::vector<Circle>& circles)
    {
        // The result follows the order of the circles, so a test can compare creation order as
        // well as position.
        std::vector<Point> centres;
        centres.reserve(circles.size());
        for (const Circle& circle : circles)
            centres.push_back(circle.centre);
        return centres;
    }
};

TEST_F(AddGrid, TheLinesRunPastTheOutermostOnesAndArePlacedWhereTheUserSays)
{
    const std::vector<Line> expected{{{0, -500}, {0, 3500}},
                                     {{1000, -500}, {1000, 3500}},
                                     {{3000, -500}, {3000, 3500}},
                                     {{-500, 0}, {3500, 0}},
                                     {{-500, 3000}, {3500, 3000}}};
    // The same plan goes to the origin and to a second point; only the origin of the skew frame is
    // used, so the grid is moved but not turned.
    for (const Point at : {Point{0, 0}, kSkewFrame.origin}) {
        startAfresh();
        play(plan, ok, at);
        const std::vector<Line> drawn = lines(kGridLayer);
        EXPECT_THAT(drawn, LinesAre(Frame{at}(expected)));
        // This stops the test before the indexed checks below could read past the end.
        ASSERT_THAT(drawn, SizeIs(5));
        // X lines come before Y lines, so index 3 is the first Y line. They start at the lower and
        // the left end.
        EXPECT_EQ(drawn[0].from, Frame{at}(Point{0, -500}));
        EXPECT_EQ(drawn[3].from, Frame{at}(Point{-500, 0}));
    }

    startAfresh();
    // With a Y span of 0 and no overhang, the X lines shrink to points and the two Y lines
    // coincide; all four are still drawn.
    play(grid("6000", "0", 0), ok, Point{0, 0});
    EXPECT_THAT(lines(kGridLayer), ElementsAre(Line{{0, 0}, {0, 0}}, Line{{6000, 0}, {6000, 0}},
                                               Line{{0, 0}, {6000, 0}}, Line{{0, 0}, {6000, 0}}));
}

TEST_F(AddGrid, EachSideCanHaveAChainThatMeasuresEverySpan)
{
    using Dimensions = std::vector<Dimension>;
    // The dimension line lies 10 mm, thus 1000 units, beyond the outermost grid line and not
    // beyond the overhang: at the top 3000 + 1000 = 4000. The chain starts at the lower coordinate
    // and has one dimension for each span.
    const std::pair<int, Dimensions> cases[] = {
        {IDC_GRID_DIM_TOP,
         {{{0, 3000}, {1000, 3000}, {1000, 4000}, 1000}, {{1000, 3000}, {3000, 3000}, {3000, 4000}, 2000}}},
        {IDC_GRID_DIM_BOTTOM, {{{0, 0}, {1000, 0}, {1000, -1000}, 1000}, {{1000, 0}, {3000, 0}, {3000, -1000}, 2000}}},
        {IDC_GRID_DIM_LEFT, {{{0, 0}, {0, 3000}, {-1000, 3000}, 3000}}},
        {IDC_GRID_DIM_RIGHT, {{{3000, 0}, {3000, 3000}, {4000, 3000}, 3000}}},
    };
    for (const auto& [box, expected] : cases) {
        startAfresh();
        play(plan, check(box), set(IDC_GRID_DIM_EXTEND, 10), ok, Point{0, 0});
        const Dimensions drawn = dimensions(kDimLayer);
        // Equal sizes are required before both lists are walked with one index.
        ASSERT_EQ(drawn.size(), expected.size()) << box;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].from, expected[i].from);
            EXPECT_EQ(drawn[i].to, expected[i].to);
            EXPECT_EQ(drawn[i].line, expected[i].line);
            EXPECT_NEAR(drawn[i].measured, expected[i].measured, kTolerance);
        }
    }
}

// With the shipped settings and the template's styles, a chain's text takes the set-up's text height, 3 mm on paper,
// and its extension lines keep 1 mm clear of the grid lines, whatever the scale.
TEST_F(AddGrid, TheShippedSettingsGiveChainsThatReadOnPaperAtEveryScale)
{
    for (const double scale : {100.0, 50.0}) {
        newDrawing();
        // The template comes first because the chains below are expected in its dimension style;
        // scale and layers are then set in that drawing.
        play("VORNOPENTEMPLATE");
        setUpDrawing(scale);
        addLayer(kGridLayer), addLayer(kMarkLayer), addLayer(kDimLayer);
        play("VORNADDTORI", ok, Point{0, 0});
        const std::vector<AcDbObjectId> chains = entitiesOf(AcDbAlignedDimension::desc(), kDimLayer);
        ASSERT_FALSE(chains.empty()) << scale;
        for (const AcDbObjectId id : chains) {
            const auto* dimension = host::peek<AcDbAlignedDimension>(id);
            EXPECT_STREQ(host::symbolName(dimension->dimensionStyle()), L"QVN_DIM_STYLE1");
            // The drawn parts of a dimension live in its own block, so text height and line ends
            // are measured there as they appear.
            const auto* block = host::peek<AcDbBlockTableRecord>(dimension->dimBlockId());
            ASSERT_NE(block, nullptr);
            int textCount = 0;
            for (const AcDbObjectId part : block->allEntityIds()) {
                if (const auto* text = host::peek<AcDbMText>(part)) {
                    ++textCount;
                    // 3 mm on paper is 300 units at 1/100 and 150 at 1/50.
                    EXPECT_NEAR(text->textHeight(), 3 * scale, kTolerance) << scale;
                }
                if (const auto* line = host::peek<AcDbLine>(part)) {
                    for (const AcGePoint3d& end : {line->startPoint(), line->endPoint()}) {
                        // Both ends of every line in the block are held against both measured
                        // points, so it need not be known which lines are extension lines. The
                        // clearance is 100 units at 1/100 and 50 at 1/50.
                        for (const AcGePoint3d& measured : {dimension->xLine1Point(), dimension->xLine2Point()})
                            EXPECT_GE(end.distanceTo(measured), scale - kTolerance) << scale;
                    }
                }
            }
            // Without this count, a block that had no text would pass the height check unnoticed.
            EXPECT_EQ(textCount, 1);
        }
    }
}

TEST_F(AddGrid, SymbolsStandOnTheLinesBeyondTheirEnds)
{
    // The Y style and start follow symbols(), which sets both directions alike, so that only the Y
    // side changes to letters.
    play(plan, check(IDC_GRID_MARK_TOP), check(IDC_GRID_MARK_LEFT), check(IDC_GRID_MARK_CIRCLE),
         symbols(2, 4, "1,2,3", "1"), select(IDC_GRID_MARK_TYPE_Y, "A,B,C"), set(IDC_GRID_MARK_START_Y, "A"), ok,
         Point{0, 0});
    // A centre lies overhang, gap and radius beyond the outermost line: 3000 + 500 + 200 + 400 =
    // 4100 at the top and -500 - 200 - 400 = -1100 on the left. The top row comes before the left
    // one.
    const std::vector<Point> centres{{0, 4100}, {1000, 4100}, {3000, 4100}, {-1100, 0}, {-1100, 3000}};
    EXPECT_THAT(centresOf(circles(kMarkLayer)), ElementsAreArray(centres));
    for (const Circle& circle : circles(kMarkLayer))
        EXPECT_EQ(circle.radius, 400);
    const char* labels[] = {"1", "2", "3", "A", "B"};
    std::vector<Text> expected;
    // The text is centred in its circle, and its height equals the radius, 4 mm or 400 units.
    for (std::size_t i = 0; i < centres.size(); ++i)
        expected.push_back({labels[i], centres[i], 400, 0});
    EXPECT_THAT(texts(kMarkLayer), ElementsAreArray(expected));
}

TEST_F(AddGrid, ATurnedGridKeepsItsLabelsUpright)
{
    // The angle step comes after the plan, which has already set the angle to 0.
    play(plan, set(IDC_GRID_ANGLE, 90), check(IDC_GRID_MARK_TOP), check(IDC_GRID_MARK_CIRCLE, false), symbols(2, 4), ok,
         Point{0, 0});
    const Frame turned{{0, 0}, 90};
    // A quarter turn takes (x, y) to (-y, x), so the first line from (0, -500) to (0, 3500) runs
    // from (500, 0) to (-3500, 0).
    EXPECT_EQ(lines(kGridLayer).front(), (Line{{500, 0}, {-3500, 0}}));
    EXPECT_THAT(lines(kGridLayer), LinesAre(turned(std::vector<Line>{{{0, -500}, {0, 3500}},
                                                                     {{1000, -500}, {1000, 3500}},
                                                                     {{3000, -500}, {3000, 3500}},
                                                                     {{-500, 0}, {3500, 0}},
                                                                     {{-500, 3000}, {3500, 3000}}})));
    EXPECT_THAT(circles(), IsEmpty());
    // The labels keep the distance they would have with circles, 3500 + 200 + 400 = 4100, and a
    // rotation of 0 although the lines are turned.
    EXPECT_THAT(texts(kMarkLayer), ElementsAre(Text{"1", {-4100, 0}, 400, 0}, Text{"2", {-4100, 1000}, 400, 0},
                                               Text{"3", {-4100, 3000}, 400, 0}));
}

TEST_F(AddGrid, LongLabelsAreNarrowed)
{
    // The factor depends on the length of the label: 1 up to two characters, 0.7 for three and 0.5
    // for four. X9 to X10 and X99 to X100 cross those steps within one grid. The start 99 also
    // shows that the prefix may be left out.
    const std::tuple<const char*, const char*, std::vector<std::string>, std::vector<double>> cases[] = {
        {"A,B,C", "Y", {"Y", "Z", "AA", "AB"}, {1, 1, 1, 1}},
        {"X1,X2,X3", "X9", {"X9", "X10", "X11", "X12"}, {1, 0.7, 0.7, 0.7}},
        {"X1,X2,X3", "99", {"X99", "X100", "X101", "X102"}, {0.7, 0.5, 0.5, 0.5}},
    };
    for (const auto& [style, start, labels, factors] : cases) {
        startAfresh();
        // Three repeated spans give four X lines, and just the bottom side has symbols, hence four
        // labels.
        play(grid("1000*3", "1000"), check(IDC_GRID_MARK_BOTTOM), symbols(2, 3, style, start), ok, Point{0, 0});
        EXPECT_THAT(textContents(kMarkLayer), ElementsAreArray(labels));
        EXPECT_THAT(widthFactors(kMarkLayer), ElementsAreArray(factors));
    }
}

TEST_F(AddGrid, WithoutAPlaceTheGridGoesAgain)
{
    const AcDbObjectId before = add(Line{{0, 0}, {10, 10}});
    // As saved, less the handle seed of the header: the drag's copies of the dimensions leave no blocks behind.
    const auto saved = [this](const std::string& name) {
        saveDrawing(tempPath(name));
        const std::string file = readFile(tempPath(name)).value_or("");
        // If the marker is not found, find returns npos and the minimum makes this an empty string
        // instead of letting substr throw.
        return file.substr(std::min(file.find("\nTABLES\n"), file.size()));
    };
    const std::string drawing = saved("before.dxf");
    // Escape and a bare Enter at the placement prompt must both take back the grid, its symbols
    // and its dimensions.
    for (const Steps& answer : {Steps(escape), Steps(enter)}) {
        play(plan, check(IDC_GRID_MARK_TOP), check(IDC_GRID_DIM_TOP), symbols(2, 3), ok, answer);
        EXPECT_THAT(entities(), ElementsAre(before));
        EXPECT_THAT(transcript(), HasSubstr("配置位置を指示して下さい(ESC=キャンセル)"));
        EXPECT_EQ(saved("after.dxf"), drawing);
    }
    // Here the dialog itself is cancelled, so no placement is reached.
    play(plan, cancel);
    EXPECT_THAT(entities(), ElementsAre(before));
}

TEST_F(AddGrid, ADrawingWithoutItsSetUpIsRefused)
{
    // The new drawing replaces the one the fixture has set up, leaving no scale to work with.
    newDrawing();
    play("VORNADDTORI");
    EXPECT_THAT(dialogsShown(), IsEmpty());
    EXPECT_THAT(entities(), IsEmpty());
}

} // namespace
