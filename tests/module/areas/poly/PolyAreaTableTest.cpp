/*
 * Tags outlines in a drawing, runs the list command and checks the table it places: the text of
 * the cells, the merged ranges, the layer and the messages. Rows are grouped by category and
 * sorted by symbol, with a subtotal for a category and one total for the table. The answers follow
 * a fixed order: the areas to list, those to subtract, then the place. Settings that shape the
 * table are written before the module is reloaded, and the list command runs after that.
 */
#include "PolyAreaTest.h"

#include "database/Access.h"

#include <host/Table.h>

#include <array>

namespace {

using namespace support;
using namespace testing;

// An ideographic space, a full-width blank that follows the figures in the cells, after the unit
// where one is shown.
constexpr const char* kPad = "\u3000";

std::string padded(const std::string& number)
{
    return number + kPad;
}

// A category's rows share one merged cell for it and one for the subtotal; the total spans all rows. The covered cells
// keep what was written into them.
struct PolyAreaTable : PolyAreaTest {
    // Rectangles 1000 high, side by side: a length in m is the area in m².
    AcDbObjectId addStrip(double x, double width, const char* category, const char* symbol)
    {
        return addTaggedArea({{x, 0}, {x + width, 0}, {x + width, 1000}, {x, 1000}}, category, symbol);
    }

    void addExample()
    {
        // Category A adds up to 12.50 + 7.25 = 19.75 and B to 10.00, so the total is 29.75.
        addStrip(0, 12500, "A", "1");
        addStrip(20000, 7250, "A", "2");
        addStrip(40000, 10000, "B", "1");
    }

    /// The rows and columns of the merged cell that covers this one; none when it is not merged.
    static std::array<int, 4> mergeAt(int row, int column)
    {
        std::array<int, 4> range{-1, -1, -1, -1};
        // Looks at the last table in the drawing, so one must have been placed before this is
        // called.
        const AcDbTable* pTable = host::peek<AcDbTable>(entitiesOf(AcDbTable::desc()).back());
        pTable->isMergedCell(row, column, &range[0], &range[1], &range[2], &range[3]);
        // The order is first row, last row, first column, last column: {2, 3, 0, 0} covers rows 2
        // and 3 of column 0.
        return range;
    }

    // The first Enter takes all tagged areas, the second subtracts nothing, and the point places
    // the table below the strips.
    static Steps listAll() { return {"VORNPOLYLIST", enter, enter, Point{0, -5000}}; }
};

TEST_F(PolyAreaTable, SubtotalsGoByCategoryAndTheTotalAddsThePrintedRows)
{
    addExample();
    writeSetting(kTable, "UnitFlg", "1");
    reloadModule();
    play(listAll());
    // Formatting codes for an m with a raised 2 at 0.7 of the text height. With the unit switched
    // on it appears in the total alone, between the figure and the blank.
    const std::string m2 = "\\A1;m{\\H0.7x;\\S2^;}";
    EXPECT_THAT(tableCells(),
                ElementsAre(ElementsAre("面積表", "", "", "", ""), ElementsAre("区分", "記号", "面積", "小計", "合計"),
                            ElementsAre("A", "1", padded("12.50"), padded("19.75"), "29.75" + m2 + kPad),
                            ElementsAre("A", "2", padded("7.25"), "", ""),
                            ElementsAre("B", "1", padded("10.00"), padded("10.00"), "")));
    EXPECT_EQ(layerOf(entitiesOf(AcDbTable::desc()).back()), kTableLayer);
    EXPECT_THAT(mergeAt(0, 4), ElementsAre(0, 0, 0, 4));
    // Row 3 is the second row of A, so it lies in the cells that start at row 2. The title covers
    // all five columns, and the total covers rows 2 to 4.
    EXPECT_THAT(mergeAt(3, 0), ElementsAre(2, 3, 0, 0));
    EXPECT_THAT(mergeAt(3, 3), ElementsAre(2, 3, 3, 3));
    EXPECT_THAT(mergeAt(4, 4), ElementsAre(2, 4, 4, 4));
}

TEST_F(PolyAreaTable, AnAreaPickedAgainToSubtractIsListedOnceBelowZero)
{
    addExample();
    // The point lies on the left edge of the second strip, which the first Enter had already
    // taken. It is listed once as -7.25, giving 12.50 - 7.25 = 5.25 for A and 15.25 in all.
    play("VORNPOLYLIST", enter, Point{20000, 500}, enter, Point{0, -5000});
    EXPECT_THAT(tableCells(), ElementsAre(_, _, ElementsAre("A", "1", padded("12.50"), padded("5.25"), padded("15.25")),
                                          ElementsAre("A", "2", padded("-7.25"), "", ""),
                                          ElementsAre("B", "1", padded("10.00"), padded("10.00"), "")));
}

TEST_F(PolyAreaTable, SymbolsSortAsTextAndOneRowIsItsOwnSubtotalAndTotal)
{
    addStrip(0, 1000, "1", "2");
    addStrip(2000, 2000, "1", "10");
    addStrip(5000, 3000, "1", "1");
    play(listAll());
    const TableCells cells = tableCells();
    ASSERT_THAT(cells, SizeIs(5));
    // Symbols are compared as text, so "10" stands before "2"; by value it would come last.
    EXPECT_THAT((std::vector{cells[2][1], cells[3][1], cells[4][1]}), ElementsAre("1", "10", "2"));

    startAfresh();
    addStrip(0, 1234, "1", "1");
    play(listAll());
    EXPECT_THAT(tableCells().back(), ElementsAre("1", "1", padded("1.23"), padded("1.23"), padded("1.23")));
}

TEST_F(PolyAreaTable, BothListsGiveEightColumnsUnderATitleOfFive)
{
    // Type "2" lists areas and perimeters side by side, while "0" and "1" give one of them in five
    // columns.
    writeSetting(kTable, "PolyListType", "2");
    writeSetting(kTable, "CircumUnitFlg", "1");
    reloadModule();
    addStrip(0, 2000, "1", "1");
    addStrip(3000, 500, "1", "2");
    play(listAll());
    const std::string m = "\\A1;m";
    // The strips are 1000 high, so the perimeters are 2 x (2 + 1) = 6 and 2 x (0.5 + 1) = 3,
    // together 9. The unit is switched on for the perimeter alone, so the area total carries none.
    EXPECT_THAT(tableCells(), ElementsAre(ElementsAre("面積表", "", "", "", "", "", "", ""),
                                          ElementsAre("区分", "記号", "面積", "小計", "合計", "周長", "小計", "合計"),
                                          ElementsAre("1", "1", padded("2.00"), padded("2.50"), padded("2.50"),
                                                      padded("6.00"), padded("9.00"), "9.00" + m + kPad),
                                          ElementsAre("1", "2", padded("0.50"), "", "", padded("3.00"), "", "")));
}

TEST_F(PolyAreaTable, APerimeterListMergesItsCategoriesToo)
{
    writeSetting(kTable, "PolyListType", "1");
    reloadModule();
    addStrip(0, 2000, "1", "1");
    addStrip(3000, 500, "1", "2");
    addStrip(5000, 1000, "2", "1");
    play(listAll());
    // Widths of 2, 0.5 and 1 m give 6, 3 and 4 m around: 9.00 for the first category and 13.00 in
    // all.
    EXPECT_THAT(tableCells(), ElementsAre(_, ElementsAre("区分", "記号", "周長", "小計", "合計"),
                                          ElementsAre("1", "1", padded("6.00"), padded("9.00"), padded("13.00")),
                                          ElementsAre("1", "2", padded("3.00"), "", ""),
                                          ElementsAre("2", "1", padded("4.00"), padded("4.00"), "")));
    EXPECT_THAT(mergeAt(3, 0), ElementsAre(2, 3, 0, 0));
}

TEST_F(PolyAreaTable, FiguresHalfWayBetweenTwoRoundUpInATurnedPlanFarFromTheOrigin)
{
    writeSetting(kTable, "PolyListType", "2");
    reloadModule();
    // At coordinates near 10⁸ a double resolves little more than 10⁻⁸, so a measured 4.945 can
    // come out just under the half. It must still print as 4.95, in the label and in the table
    // alike.
    for (const Frame& frame : {Frame{}, kSkewFrame, Frame{{-31415926.5, 98765432.1}, 133.7}}) {
        SCOPED_TRACE(PrintToString(frame));
        startAfresh();
        // 2 m by 2.4725 m: 4.945 m² within 8.945 m.
        play("VORNMAKELOOP", "P", frame(0, 0), frame(2000, 0), frame(2000, 2472.5), frame(0, 2472.5), "C", enter,
             enter);
        EXPECT_THAT(texts(kTextLayer), ElementsAre(Field(&Text::contents, "1\\P1\\P4.95\\P8.95")));
        play(listAll());
        EXPECT_THAT(tableCells().back(), ElementsAre("1", "1", padded("4.95"), padded("4.95"), padded("4.95"),
                                                     padded("8.95"), padded("8.95"), padded("8.95")));
    }
}

TEST_F(PolyAreaTable, AnOutlineChangedSinceItWasTaggedIsListedAsItIsNowOnlyWhenConfirmed)
{
    const AcDbObjectId strip = addStrip(0, 2000, "1", "1");
    run([&] {
        PolyAreaTag tag(kPolyAreaApp);
        // The tag is read before it is written back, so category and symbol stay and just the area
        // becomes wrong: 1 m² instead of the strip's 2 m².
        tag.read(strip);
        tag.setArea(1e6);
        tag.write(strip);
    });
    // cancel answers the warning and ends the command without a table; ok in the second run goes
    // on to the prompt for the place.
    play("VORNPOLYLIST", enter, enter, cancel);
    EXPECT_THAT(messages(), ElementsAre(HasSubstr("タグのデータと異なるオブジェクトが存在します")));
    EXPECT_THAT(entitiesOf(AcDbTable::desc()), IsEmpty());
    play("VORNPOLYLIST", enter, enter, ok, Point{0, -5000});
    // The row shows 2.00 as measured from the outline, not the 1.00 still in the tag.
    EXPECT_EQ(tableCells().back()[2], padded("2.00"));
}

TEST_F(PolyAreaTable, NothingIsListedWithoutTagsOrWithoutAPlace)
{
    // Nothing is tagged yet at this point, so the run ends without a table. The second run has
    // areas to list but is left at the prompt for the place.
    play("VORNPOLYLIST", enter);
    addExample();
    play("VORNPOLYLIST", enter, enter, escape);
    EXPECT_THAT(entitiesOf(AcDbTable::desc()), IsEmpty());
}

TEST_F(PolyAreaTable, ATableGoesOntoALockedLayerOnceItIsPlacedButIsNotMadeOnALockedCurrentLayer)
{
    addExample();
    // The layer the table is meant for is locked here, and the table must still end up on it, at
    // the picked point and with all five rows.
    addLayer(kTableLayer, LayerState::Locked);
    play(listAll());
    ASSERT_THAT(entitiesOf(AcDbTable::desc(), kTableLayer), SizeIs(1));
    EXPECT_EQ(Point(host::peek<AcDbTable>(entitiesOf(AcDbTable::desc()).back())->position()), (Point{0, -5000}));
    EXPECT_THAT(tableCells(), SizeIs(5));

    addLayer("locked", LayerState::Locked);
    setCurrentLayer("locked");
    play("VORNPOLYLIST", enter, enter);
    // The one table is that of the first run; with the current layer locked, the second run adds
    // none.
    EXPECT_THAT(entitiesOf(AcDbTable::desc()), SizeIs(1));
    EXPECT_THAT(transcript(), HasSubstr("現在の画層がロックされています。"));
}

TEST_F(PolyAreaTable, AMissingLayerIsNamedAndNothingIsAsked)
{
    writeSetting(kTable, "Layer", "どこにもない");
    reloadModule();
    addExample();
    // No answers are played: the missing layer is reported before any prompt, although there are
    // areas to list.
    play("VORNPOLYLIST");
    EXPECT_THAT(messages(), ElementsAre(AllOf(HasSubstr("[どこにもない]が見つかりません"),
                                              HasSubstr("ポリライン面積表定義設定を見直してください"))));
    EXPECT_THAT(entitiesOf(AcDbTable::desc()), IsEmpty());
}

} // namespace
