/*
 * Draws floor shapes by playing commands, runs the table command over them and compares the cells
 * it writes with expected formulas, rounded areas and totals. Settings are written first, then the
 * shapes are drawn, and the table command comes last, because it lists what the drawing holds at
 * that moment. The step builders return lists of answers that a single play call can join into one
 * sequence. The cells are then read back as rows of text, from which one column at a time can be
 * taken out and compared.
 */
#include "../AreaTest.h"

#include "areas/floor/AreaShapeRecord.h"
#include "areas/shared/AreaTag.h"

#include <host/Table.h>

namespace {

using namespace support;
using namespace testing;

struct FloorTable : AreaTest {
    // The unit is a code: "1" gives m², "0" gives mm², and "2" divides the m² figure by 3.3. Call
    // this before the commands that are to use it.
    void tableIn(const char* unit, int precision)
    {
        writeSetting("YukaAreaList", "AreaType", unit);
        writeSetting("YukaAreaList", "Precision", precision);
    }

    static Steps rectangle(Point p1, Point p2, Point p3, const char* symbol = "")
    {
        return {"VORNDEFYUKAREC", p1, p2, p3, symbol, enter};
    }

    // Everything at the first prompt, nothing to subtract, and placed.
    static Steps tableOfAll() { return {"VORNADDYUKAAREA", enter, enter, Point{50000, 0}}; }

    static std::vector<std::string> column(const TableCells& cells, std::size_t index)
    {
        // A row shorter than the index yields an empty text, so the result keeps one entry per
        // table row and can be compared in row order.
        std::vector<std::string> texts;
        for (const auto& row : cells)
            texts.push_back(index < row.size() ? row[index] : "");
        return texts;
    }
};

TEST_F(FloorTable, ARectangleShowsItsPrintedLengthsAndTheirExactProductInEachUnit)
{
    const std::tuple<const char*, int, std::string, std::string> cases[] = {
        {"1", 2, "3.64x2.73", "9.94"},    // 9.9372
        {"0", 0, "3640x2730", "9937200"}, // in mm²
        {"2", 2, "3.64x2.73", "3.01"},    // 9.9372 / 3.3 = 3.0112...
        {"1", 4, "3.6400x2.7300", "9.9372"},
    };
    // The divisor for unit "2" touches the area alone: the formula still shows 3.64x2.73 in
    // metres, exactly as for unit "1".
    for (const auto& [unit, precision, shown, area] : cases) {
        // A new drawing for each case keeps the previous table and rectangle out of the cells read
        // below, so the drawing setup and the table layer have to be repeated too.
        newDrawing();
        setUpDrawing(100);
        addLayer(kTableLayer);
        tableIn(unit, precision);
        play(rectangle({0, 0}, {3640, 0}, {3640, 2730}), tableOfAll());
        EXPECT_THAT(tableCells(),
                    ElementsAre(ElementsAre("面積表", _, _), ElementsAre("記号", "計算式", "面積"),
                                ElementsAre("1", formula(shown), number(area)), ElementsAre("合計", number(area), _)));
    }
}

TEST_F(FloorTable, TheTotalAddsTheRoundedRowsAndTakesOffTheSubtractedOnes)
{
    tableIn("1", 1);
    // 1.02 x 1.02 = 1.0404 and 2.0 x 3.0, to one decimal.
    play(rectangle({0, 0}, {1020, 0}, {1020, 1020}), rectangle({2000, 0}, {3020, 0}, {3020, 1020}),
         rectangle({5000, 0}, {7000, 0}, {7000, 3000}));
    // The first Enter takes all figures, the point on the right edge of the third rectangle picks
    // it for subtraction, the next Enter ends that selection and the last point places the table.
    play("VORNADDYUKAAREA", enter, Point{7000, 1500}, enter, Point{50000, 0});
    const TableCells cells = tableCells();
    // 1.0404 prints as 1.0 twice, and the total is 1.0 + 1.0 - 6.0 = -4.0. Summing before rounding
    // would give 2.0808 - 6 = -3.9192, printed as -3.9.
    EXPECT_THAT(column(cells, 2), ElementsAre("", "面積", number("1.0"), number("1.0"), number("-6.0"), ""));
    EXPECT_EQ(cells.back()[1], number("-4.0")); // not 2.1 - 6.0
}

TEST_F(FloorTable, RowsGoBySymbolNumberAndAFigureWithoutItsShapeIsLeftOut)
{
    // Drawn in the order 10, A, 2 and expected as A, 2, 10: the letter comes first and numbers go
    // by value, since as text "10" would stand before "2".
    play(rectangle({0, 0}, {1000, 0}, {1000, 1000}, "10"), rectangle({2000, 0}, {3000, 0}, {3000, 1000}, "A"),
         rectangle({4000, 0}, {5000, 0}, {5000, 1000}, "2"));
    // This outline gets an area tag but is not drawn by a shape command. If it were listed, its
    // symbol 1 would show up in the column checked below.
    const AcDbObjectId bare = add(Polyline{{{0, 5000}, {1000, 5000}, {1000, 6000}}, true});
    writeAreaTag({kFloorAreaApp, L"1"}, bare);
    play(tableOfAll());
    EXPECT_THAT(column(tableCells(), 0), ElementsAre("面積表", "記号", "A", "2", "10", "合計"));
}

TEST_F(FloorTable, ABowBeyondAHalfTurnAddsItsCentreTriangle)
{
    tableIn("1", 2);
    // Radius 3 m from 150° round to 30°: a sweep of 240°, a chord of 5.196 m and 1.5 m from the centre.
    play("VORNDEFYUKABOWED", Point{-2598.0762113533, 1500}, Point{0, -3000}, Point{2598.0762113533, 1500}, enter, enter,
         tableOfAll());
    // 3.00 x 3.00 x 3.14 x 240.00 / 360 = 18.84, and 5.20 x 1.50 x 0.5 = 3.90.
    EXPECT_THAT(tableCells()[2], ElementsAre("1", formula("3.00x3.00x3.14x240.00/360+5.20x1.50x0.5"), number("22.74")));
}

TEST_F(FloorTable, TheOtherShapesHaveTheirFormulas)
{
    tableIn("1", 2);
    play("VORNDEFYUKATRAP", Point{0, 0}, Point{4000, 0}, Point{3000, 2000}, Point{1000, 2000}, enter, enter);
    play("VORNDEFYUKATRI", Point{0, 12000}, Point{-1500, 10000}, Point{1500, 10000}, enter, enter);
    play("VORNDEFYUKACIR", Point{20000, 0}, Point{21000, 0}, enter, enter);
    // Three points on a quarter circle of radius 2000 give the sector, and the same three shifted
    // by 10000 give the bow below, so the two formulas differ just by the triangle.
    play("VORNDEFYUKASECTOR", Point{32000, 0}, Point{31414.2135624, 1414.2135624}, Point{30000, 2000}, enter, enter);
    // A quarter circle of 2 m less the triangle of its chord, 2.83 m, and 1.41 m from the centre.
    play("VORNDEFYUKABOWED", Point{42000, 0}, Point{41414.2135624, 1414.2135624}, Point{40000, 2000}, enter, enter);
    play(tableOfAll());
    const TableCells cells = tableCells();
    // The total adds the printed rows: 6.00 + 3.00 + 3.14 + 3.14 + 1.14 = 16.42.
    EXPECT_THAT(column(cells, 1), ElementsAre("", "計算式", formula("(4.00+2.00)x2.00x0.5"), formula("3.00x2.00x0.5"),
                                              formula("1.00x1.00x3.14"), formula("2.00x2.00x3.14x90.00/360"),
                                              formula("2.00x2.00x3.14x90.00/360-2.83x1.41x0.5"), number("16.42")));
    // 6, 3, 3.14, 3.14 and 3.14 - 1.99515 = 1.14485.
    EXPECT_THAT(column(cells, 2), ElementsAre("", "面積", number("6.00"), number("3.00"), number("3.14"),
                                              number("3.14"), number("1.14"), ""));
}

TEST_F(FloorTable, LengthsHalfWayBetweenTwoFiguresRoundUpInATurnedPlan)
{
    tableIn("1", 2);
    // In a turned frame, floating-point coordinates can put a length of 2.725 a hair below the
    // half, where plain rounding would print 2.72 instead of 2.73.
    for (const Frame& frame : kFrames) {
        SCOPED_TRACE(PrintToString(frame));
        newDrawing();
        setUpDrawing(100);
        addLayer(kTableLayer);
        // A base of 2.725 m and a height of 1.815 m; parallel sides of 4.005 m and 2 m, 2.015 m apart.
        play("VORNDEFYUKATRI", frame(1000, 1815), frame(0, 0), frame(2725, 0), enter, enter);
        play("VORNDEFYUKATRAP", frame(10000, 0), frame(14005, 0), frame(13000, 2015), frame(11000, 2015), enter, enter);
        play("VORNADDYUKAAREA", enter, enter, frame(50000, 0));
        const TableCells cells = tableCells();
        // 2.73 x 1.82 x 0.5 = 2.4843, and (4.01 + 2.00) x 2.02 x 0.5 = 6.0701.
        EXPECT_THAT(column(cells, 1), ElementsAre("", "計算式", formula("2.73x1.82x0.5"),
                                                  formula("(4.01+2.00)x2.02x0.5"), number("8.55")));
        EXPECT_THAT(column(cells, 2), ElementsAre("", "面積", number("2.48"), number("6.07"), ""));
    }
}

TEST_F(FloorTable, ADeductionThatIsNegativeAlreadyIsTurnedPositive)
{
    tableIn("1", 0);
    // Both settings sections get zero decimals. Radius 1.45, chord 2.05 and centre distance 1.03
    // then print as 1, 2 and 1, which is what makes the bow's area negative.
    writeSetting("YukaAreaSet", "Precision", 0);
    // A quarter circle of 1.45 m prints as 1 x 1 x 3.14 x 90 / 360 - 2 x 1 x 0.5 = -0.215.
    play("VORNDEFYUKABOWED", Point{1450, 0}, Point{1025.3048327, 1025.3048327}, Point{0, 1450}, enter, enter);
    play(rectangle({5000, 0}, {7000, 0}, {7000, 3000}));
    play("VORNADDYUKAAREA", enter, Point{1025.3048327, 1025.3048327}, enter, Point{50000, 0});
    const TableCells cells = tableCells();
    // The deduction of 0.215 prints as 0 without a minus sign, and the total stays at the 2 x 3 =
    // 6 of the rectangle.
    EXPECT_THAT(column(cells, 2), ElementsAre("", "面積", number("0"), number("6"), ""));
    EXPECT_EQ(cells.back()[1], number("6")) << transcript();
}

TEST_F(FloorTable, NothingIsMadeWithoutItsStyleOrWhenItIsNotPlaced)
{
    play(rectangle({0, 0}, {1000, 0}, {1000, 1000}));
    // The third Enter answers the prompt for the place with nothing, so no table remains.
    play("VORNADDYUKAAREA", enter, enter, enter);
    EXPECT_THAT(entitiesOf(AcDbTable::desc()), IsEmpty());

    writeSetting("YukaAreaList", "TextStyle", "無い");
    writeSetting("YukaAreaList", "CreateLayer", "無い層");
    // The command is played without answers: both missing names are reported in one message, a
    // line for each, before anything is asked.
    play("VORNADDYUKAAREA");
    EXPECT_THAT(messages(), ElementsAre("[無い]が見つかりません\n[無い層]が見つかりません\n"));
}

} // namespace
