#include "../AreaTest.h"

#include "areas/shared/AreaTag.h"
#include "resources/sansya/resource.h"

#include <host/Table.h>

#include <cmath>

namespace {

using namespace support;
using namespace testing;

struct Triangles : AreaTest {
    std::vector<std::wstring> tags()
    {
        std::vector<std::wstring> values;
        for (const AcDbObjectId id : selectTaggedEntities(kTriangleApp))
            values.push_back(readAreaTag({kTriangleApp}, id).value.str());
        return values;
    }
};

TEST_F(Triangles, ABaseAndAnApexGiveTheTriangleItsHeightLineAndItsLengths)
{
    // The apex's foot lies beyond the base, on its extension.
    play("VORNADDSANSYAVERTEX", Point{0, 0}, Point{3000, 0}, Point{4000, 2000}, enter, enter);
    EXPECT_THAT(polylines(kFigureLayer), ElementsAre(Polyline{{{0, 0}, {3000, 0}, {4000, 2000}}, true}));
    EXPECT_THAT(lines(kFigureLayer), ElementsAre(Line{{4000, 2000}, {4000, 0}}));
    // 2.5 mm at 1/100, a quarter of it off the base, and off the height line to the left of its way down.
    EXPECT_THAT(texts(kFigureLayer),
                ElementsAre(Text{"3.00", {1500, 62.5}, 250, 0}, Text{"2.00", {4062.5, 1000}, 250, 270}));
    EXPECT_THAT(circles(kSymbolLayer), ElementsAre(Circle{{7000.0 / 3, 2000.0 / 3}, 400}));
    EXPECT_THAT(tags(), ElementsAre(L"1"));
}

TEST_F(Triangles, SymbolsAreProposedInTurnAndMayBeTypedOrLeftOut)
{
    const Steps vertex{Point{0, 0}, Point{3000, 0}, Point{1000, 2000}};
    play("VORNADDSANSYAVERTEX", vertex, enter, vertex, "B12", vertex, escape);
    EXPECT_THAT(prompts(), Contains(HasSubstr("記号を入力して下さい [2]<2>:")));
    EXPECT_THAT(tags(), ElementsAre(L"1", L"B12"));
    EXPECT_THAT(polylines(kFigureLayer), SizeIs(2)); // the cancelled one is gone
    // After a symbol that is no number the count starts again.
    play("VORNADDSANSYAVERTEX", vertex, enter, enter);
    EXPECT_THAT(tags(), ElementsAre(L"1", L"B12", L"1"));

    writeSetting("SetSansya", "KigouFlag", 0);
    play("VORNADDSANSYAVERTEX", vertex, enter);
    EXPECT_THAT(tags(), ElementsAre(L"1", L"B12", L"1", L""));
}

TEST_F(Triangles, TwoSidesFromTheBaseMeetOnThePickedSide)
{
    const std::tuple<Point, std::vector<Point>> cases[] = {
        {{2000, 5000}, {{0, 0}, {4000, 0}, {4000 * 9.0 / 16, std::sqrt(3000.0 * 3000 - 2250.0 * 2250)}}},
        {{2000, -5000}, {{0, 0}, {4000, 0}, {2250, -std::sqrt(3000.0 * 3000 - 2250.0 * 2250)}}},
    };
    for (const auto& [side, corners] : cases) {
        newDrawing();
        setUpDrawing(100);
        addLayer(kFigureLayer);
        play("VORNADDSANSYAEDGE", Point{0, 0}, Point{4000, 0}, 3000, 2645.75131106459, side, enter, enter);
        EXPECT_THAT(polylines(kFigureLayer), ElementsAre(Polyline{corners, true}));
    }
    play("VORNADDSANSYAEDGE", Point{0, 0}, Point{4000, 0}, 1000, 1000, enter);
    EXPECT_THAT(transcript(), HasSubstr("三角形が作成できません"));
}

TEST_F(Triangles, TwoLinesMeetAtTheApexAndTheirFarEndsMakeTheRest)
{
    add(Line{{0, 0}, {4000, 0}});
    add(Line{{1000, -1000}, {1000, 3000}});
    add(Line{{0, 5000}, {4000, 5000}});
    play("VORNADDSANSYA2LINE", Point{3000, 0}, Point{1000, 2000}, enter, Point{3000, 0}, Point{2000, 5000}, enter);
    // The longest side, from (4000, 0) to (1000, 3000), is the base.
    EXPECT_THAT(polylines(kFigureLayer), ElementsAre(Polyline{{{4000, 0}, {1000, 3000}, {1000, 0}}, true}));
    EXPECT_THAT(transcript(), HasSubstr("交点がありません"));
}

TEST_F(Triangles, TheTableListsBaseHeightAndTheExactSumOfTheRoundedDoubledAreas)
{
    const std::tuple<const char*, std::vector<std::string>> cases[] = {
        {"0", {"3640.00", "2730.00", "9937200.00"}}, {"1", {"3.64", "2.73", "9.94"}}, // 9.9372
    };
    for (const auto& [unit, shown] : cases) {
        writeSetting("SetAreaSansya", "AreaType", unit);
        writeSetting("SetAreaSansya", "Precision", 2);
        play("VORNADDSANSYAVERTEX", Point{0, 0}, Point{3640, 0}, Point{1000, 2730}, "10", enter);
        play("VORNADDLISTSANSYA", enter, Point{50000, 0});
        const TableCells cells = tableCells();
        ASSERT_THAT(cells, SizeIs(6));
        EXPECT_EQ(cells[0][0], "求積表");
        EXPECT_THAT(cells[1], ElementsAre("記号", "底辺", "高さ", "倍面積"));
        EXPECT_THAT(cells[2], ElementsAre("10", number(shown[0]), number(shown[1]), number(shown[2])));
        EXPECT_EQ(cells[3][1], number(shown[2]));
        newDrawing();
        setUpDrawing(100);
        addLayer(kTableLayer);
    }

    // Doubled areas of 0.10, 0.20 and 0.30 m², numbered out of order.
    writeSetting("SetAreaSansya", "AreaType", 1);
    const std::pair<const char*, double> triangles[] = {{"10", 100}, {"2", 200}, {"1", 300}};
    for (const auto& [symbol, height] : triangles)
        play("VORNADDSANSYAVERTEX", Point{0, 0}, Point{1000, 0}, Point{500, height}, symbol, enter);
    play("VORNADDLISTSANSYA", enter, Point{50000, 0});
    const TableCells cells = tableCells();
    std::vector<std::string> symbols, doubled;
    for (const auto& row : cells) {
        symbols.push_back(row[0]);
        doubled.push_back(row.size() > 3 ? row[3] : "");
    }
    EXPECT_THAT(symbols, ElementsAre("求積表", "記号", "1", "2", "10", "合計", "1/2", "面積"));
    EXPECT_THAT(doubled, ElementsAre("", "倍面積", number("0.30"), number("0.20"), number("0.10"), "", "", ""));
    EXPECT_THAT(cells[5][1], number("0.60"));
    EXPECT_THAT(cells[6][1], number("0.30"));
    EXPECT_THAT(cells[7][1], number("0.30"));
}

TEST_F(Triangles, ASliverKeepsItsHeightOnThePlanAndInTheTable)
{
    for (const char* section : {"SetAreaSansya", "SetSansya"}) {
        writeSetting(section, "AreaType", 0);
        writeSetting(section, "Precision", 4);
        writeSetting(section, "RoundFlag", 0);
    }
    reloadModule();
    // The apex lies 400 / 31622.776601... = 0.012649 off a base of 31622.776601 (cross product 30000 x 3333.32 -
    // 10000 x 10000): 0.0126 and 31622.7766 cut to four decimals, whose product 398.44698516 cuts to 398.4469.
    play("VORNADDSANSYAVERTEX", Point{100000, 0}, Point{130000, 10000}, Point{110000, 3333.32}, enter, enter);
    EXPECT_THAT(textContents(kFigureLayer), ElementsAre("31622.7766", "0.0126"));
    play("VORNADDLISTSANSYA", enter, Point{200000, 0});
    const TableCells cells = tableCells();
    ASSERT_THAT(cells, SizeIs(6));
    EXPECT_THAT(cells[2], ElementsAre("1", number("31622.7766"), number("0.0126"), number("398.4469")));
}

TEST_F(Triangles, LengthsHalfWayBetweenTwoFiguresRoundUpInATurnedPlanFarFromTheOrigin)
{
    writeSetting("SetAreaSansya", "AreaType", 1);
    writeSetting("SetAreaSansya", "Precision", 2);
    for (const Frame& frame : {Frame{}, kSkewFrame, Frame{{-31415926.5, 98765432.1}, 133.7}}) {
        SCOPED_TRACE(PrintToString(frame));
        newDrawing();
        setUpDrawing(100);
        addLayer(kTableLayer);
        // A base of 2.725 m and a height of 1.815 m.
        play("VORNADDSANSYAVERTEX", frame(0, 0), frame(2725, 0), frame(1000, 1815), enter, enter);
        play("VORNADDLISTSANSYA", enter, frame(50000, 0));
        const TableCells cells = tableCells();
        ASSERT_THAT(cells, SizeIs(6));
        // 2.73 x 1.82 = 4.9686, and half of the rounded 4.97 is 2.485.
        EXPECT_THAT(cells[2], ElementsAre("1", number("2.73"), number("1.82"), number("4.97")));
        EXPECT_EQ(cells[3][1], number("4.97"));
        EXPECT_EQ(cells[4][1], number("2.49"));
        EXPECT_EQ(cells[5][1], number("2.49"));
    }
}

TEST_F(Triangles, TheTableSkipsHiddenLayersAndIsNotKeptUnplaced)
{
    play("VORNADDSANSYAVERTEX", Point{0, 0}, Point{1000, 0}, Point{500, 100}, enter, enter);
    writeSetting("SetSansya", "CreateLayer", "隠す");
    addLayer("隠す", LayerState::Off);
    play("VORNADDSANSYAVERTEX", Point{0, 0}, Point{1000, 0}, Point{500, 200}, enter, enter);
    play("VORNADDLISTSANSYA", enter, Point{50000, 0});
    EXPECT_THAT(tableCells(), SizeIs(6));
    play("VORNADDLISTSANSYA", enter, enter);
    EXPECT_THAT(entitiesOf(AcDbTable::desc()), SizeIs(1));
}

TEST_F(Triangles, TheDialogsCheckTheirSizesAndSwitchTheSymbolFields)
{
    play("VORNSETSANSYA", check(IDC_SETSANSYA_SYMBOL, false));
    EXPECT_FALSE(control(IDC_SETSANSYA_SYMBOL_SIZE).enabled);
    EXPECT_FALSE(control(IDC_SETSANSYA_STYLE).enabled);
    EXPECT_TRUE(control(IDC_SETSANSYA_LAYER).enabled);
    EXPECT_TRUE(control(IDC_SETSANSYA_M).checked);

    play("VORNSETLISTSANSYA", set(IDC_SETAREASANSYA_HEIGHT, "abc"), ok, cancel);
    EXPECT_THAT(messages(), ElementsAre("文字高さ(出力時mm)に数値以外は入力できません"));
    play("VORNSETSANSYA", set(IDC_SETSANSYA_DIM_HEIGHT, 0), ok, cancel);
    EXPECT_THAT(messages(), ElementsAre("寸法（文字）高さには0以下は入力できません"));

    play("VORNSETSANSYA", select(IDC_SETSANSYA_PRECISION, "0.000"), click(IDC_SETSANSYA_MM), ok);
    EXPECT_EQ(setting("SetSansya", "Precision"), "3");
    EXPECT_EQ(setting("SetSansya", "AreaType"), "0");
    play("VORNADDSANSYAVERTEX", Point{0, 0}, Point{3640, 0}, Point{1000, 2730}, enter, enter);
    EXPECT_THAT(textContents(kFigureLayer), ElementsAre("3640.000", "2730.000"));
}

} // namespace
