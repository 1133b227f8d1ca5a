/*
 * Builds tables, explodes them into lines and texts, and compares these with one expected picture.
 * A table draws itself into a block of its own, made when it is asked for or when the drawing is
 * saved. The tests follow that block through saving, copying, undoing and erasing, and check that
 * it matches the cells and that none is left over. Others change rows, merges and texts and read
 * the table directly.
 */
#include "CompoundEntityTest.h"
#include "database/DatabaseParts.h"
#include "database/SymbolKind.h"

#include <host/Table.h>

using namespace support;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class TableEntities : public CompoundEntityTest {
protected:
    // Three rows of 30 and two columns of 100, under a merged title.
    static std::unique_ptr<AcDbTable> makeTable()
    {
        auto table = std::make_unique<AcDbTable>();
        table->insertColumns(1, 1);
        // The width is set after the second column is there, so that both get 100; likewise the
        // added rows bring their own height of 30.
        table->setWidth(200);
        table->setHeight(30);
        table->insertRows(1, 30, 2);
        table->setTextHeight(12, AcDb::kTitleRow | AcDb::kHeaderRow | AcDb::kDataRow);
        table->mergeCells(0, 0, 0, 1);
        table->setTextString(0, 0, L"面積表");
        // This cell lies under the merged title: its text is kept but must not be drawn.
        table->setTextString(0, 1, L"covered");
        table->setTextString(2, 1, L"9.94");
        table->setAlignment(2, 1, AcDb::kMiddleRight);
        return table;
    }
    static AcDbObjectId addTable() { return add(makeTable()); }

    static void expectTheTablesPieces(AcDbObjectId table)
    {
        addPiecesOf(table);
        // The title is centred over both columns. The right-aligned text ends 3 short of the edge
        // at 200, halfway down the row from -60 to -90.
        EXPECT_THAT(texts(), ElementsAre(Text{"面積表", {100, -15}, 12}, Text{"9.94", {197, -75}, 12}));
        EXPECT_THAT(lines(),
                    UnorderedElementsAre(Line{{0, 0}, {200, 0}}, Line{{0, -30}, {200, -30}}, Line{{0, -60}, {200, -60}},
                                         Line{{0, -90}, {200, -90}}, Line{{0, 0}, {0, -90}},
                                         Line{{100, -30}, {100, -90}}, Line{{200, 0}, {200, -90}}));
    }
};

TEST_F(TableEntities, AreTheirLinesAndVisibleTextsWithoutABlockUntilSaved)
{
    const std::size_t blockCount = blockNames().size();
    expectTheTablesPieces(addTable());
    EXPECT_EQ(blockNames().size(), blockCount);
}

TEST_F(TableEntities, ReadBackWithTheirBlockAndTheirCells)
{
    addTable();
    saveAndReopen();
    moveIntoAnotherDrawing();
    const AcDbObjectId id = lastEntity();
    EXPECT_STREQ(last<AcDbTable>().textString(0, 1), L"covered");
    expectTheTablesPieces(id);

    // Removes the pieces added by the check above, which would otherwise be counted again below.
    for (const AcDbObjectId piece : entities()) {
        if (piece != id)
            write<AcDbEntity>(piece)->erase();
    }
    // The width is the same as before, so the table is edited but must look alike when it is drawn
    // and saved again.
    write<AcDbTable>(id)->setColumnWidth(0, 100);
    saveAndReopen();
    expectTheTablesPieces(lastEntity());
}

TEST_F(TableEntities, RowsMakeRoomForTheirTexts)
{
    const auto table = write<AcDbTable>(addTable());
    table->setRowHeight(1, 1);
    // A row can't be lower than its text needs: 16 for one line of height 12, whatever is asked.
    EXPECT_DOUBLE_EQ(table->rowHeight(1), 16);
    table->setTextString(1, 0, L"一二三四五六七八");
    // Eight characters as wide as they are high take 96, more than a column of 100 leaves between
    // margins of 3. The second line adds 20, and a column of 110 makes it unnecessary.
    EXPECT_DOUBLE_EQ(table->rowHeight(1), 16 + 20);
    table->setColumnWidth(0, 110);
    EXPECT_DOUBLE_EQ(table->rowHeight(1), 16);
}

TEST_F(TableEntities, MergesGrowRepeatAndFollowTheRows)
{
    const auto table = write<AcDbTable>(addTable());
    EXPECT_EQ(table->mergeCells(0, 0, 0, 1), Acad::eOk);
    EXPECT_EQ(table->mergeCells(1, 1, 0, 0), Acad::eOk);
    EXPECT_EQ(table->mergeCells(1, 2, 0, 0), Acad::eOk);
    // Takes in just part of the title's merge, so it is refused; the next two reach for a row 3
    // that doesn't exist yet.
    EXPECT_EQ(table->mergeCells(0, 1, 1, 1), Acad::eInvalidInput);
    EXPECT_EQ(table->mergeCells(2, 3, 1, 1), Acad::eInvalidInput);
    EXPECT_EQ(table->setTextString(3, 0, L"x"), Acad::eInvalidInput);

    table->insertRows(3, 30);
    // Two rows go into the middle of the merge of rows 1 and 2, which grows to rows 1 to 4.
    // Deleting rows 0 and 1 then leaves it as rows 0 to 2.
    table->insertRows(2, 30, 2);
    table->deleteRows(0, 2);
    int first = -1;
    int last = -1;
    EXPECT_TRUE(table->isMergedCell(1, 0, &first, &last));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 2);
    EXPECT_FALSE(table->isMergedCell(0, 1));
    // Four rows are left, and a table can't lose all of them.
    EXPECT_EQ(table->deleteRows(0, 4), Acad::eInvalidInput);
}

TEST_F(TableEntities, ATransformedCopyLeavesTheOriginalAlone)
{
    addTable();
    saveAndReopen();
    transform(copyOf(lastEntity()), turn(90) * AcGeMatrix3d::scaling(2));
    saveAndReopen();
    // The table of 200 by 90 hangs below the origin; doubled and turned by 90 degrees it spans 180
    // by 400 to the upper right.
    EXPECT_EQ(extentsOf(lastEntity()), (Box{0, 0, 180, 400}));
    EXPECT_EQ(last<AcDbTable>().textHeight(2, 1), 24);
    expectTheTablesPieces(entities().front());
}

TEST_F(TableEntities, UndoBringsTheOldLookBackEvenAfterTheNewOneWasDrawn)
{
    const AcDbObjectId id = addTable();
    // Called for its effect: it has the block drawn, here with the old text and below with the
    // new, so undo can't rely on a block not yet made.
    last<AcDbTable>().blockTableRecord();
    run([&] { write<AcDbTable>(id)->setTextString(2, 1, L"0"); });
    last<AcDbTable>().blockTableRecord();
    ASSERT_TRUE(drawing().parts().undo.undo());
    expectTheTablesPieces(id);
}

TEST_F(TableEntities, UndoingTheTableTakesTheBlockDrawnSinceWithIt)
{
    const std::vector<std::string> blocksBefore = blockNames();
    AcDbObjectId id;
    run([&] { id = addTable(); });
    last<AcDbTable>().blockTableRecord(); // as saving does, outside any step
    // The block was drawn after the step that added the table, yet undoing that step must remove
    // both.
    ASSERT_TRUE(drawing().parts().undo.undo());
    EXPECT_EQ(blockNames(), blocksBefore);
}

// Only what is saved is laid out for saving: a table in a block that was erased leaves no block of its own in the file.
TEST_F(TableEntities, OneInAnErasedBlockLeavesNoBlockInTheFile)
{
    const std::vector<std::string> blocksBefore = blockNames();
    // The block, its table and the erasing belong to one step; the table itself is never erased
    // directly.
    run([] {
        auto block = std::make_unique<AcDbBlockTableRecord>();
        block->setName(L"PASSING");
        const AcDbObjectId id = host::addSymbol(drawing(), host::SymbolKind::Block, std::move(block));
        host::appendEntity(id, makeTable());
        host::eraseObject(id);
    });
    saveAndReopen();
    EXPECT_EQ(blockNames(), blocksBefore);
}

TEST_F(TableEntities, OneOfAnotherProgramIsReadAndCanBeChanged)
{
    if (!openSample("misc_acad_table_simple.dxf"))
        GTEST_SKIP();
    write<AcDbTable>(lastEntity())->setTextString(2, 2, L"六");
    saveAndReopen();
    EXPECT_EQ(tableCells(), (TableCells{{"Title", "", ""}, {"1", "2", "3"}, {"4", "5", "六"}}));
    EXPECT_TRUE(last<AcDbTable>().isMergedCell(0, 2));
    // The changed text fits its row, so the size stays as it was: three columns of 152 and a
    // height of 29 below y 145.
    EXPECT_EQ(extentsOf(lastEntity()), (Box{105, 145 - 29, 105 + 3 * 152, 145}));
}

} // namespace
