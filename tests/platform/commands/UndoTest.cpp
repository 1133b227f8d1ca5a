/*
 * Checks what counts as one undo step, how U, UNDO and REDO move through the steps, and how that
 * agrees with the mark for unsaved changes. Commands are made from callbacks by commandFor and
 * played among built-in ones, so a test can say exactly what a step contains. The entities left,
 * and in places the transcript, show which step was taken back.
 */
#include "database/Access.h"
#include "database/SymbolKind.h"
#include "editor/Drawing.h"
#include "editor/SystemVariables.h"
#include "support/Drawing.h"
#include "support/HostTest.h"

#include <host/AdsPoints.h>
#include <host/Blocks.h>
#include <host/Commands.h>
#include <host/Curves.h>
#include <host/Table.h>

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Undo : public HostTest {
protected:
    Steps draw()
    {
        return commandFor([] { add(Line{{0, 0}, {100, 0}}); });
    }

    // A table is laid out as late as saving.
    Steps drawTable()
    {
        return commandFor([] {
            auto table = std::make_unique<AcDbTable>();
            // The text below goes into row 1, which has to be inserted first.
            table->insertRows(1, 10, 1);
            table->setTextString(1, 0, L"9.94");
            add(std::move(table));
        });
    }
};

TEST_F(Undo, ACommandIsOneStepWithAllThatItDrives)
{
    // The command closes an undo group of its own and then adds a circle. One U must take back
    // both parts, and REGEN in between must not count as a step.
    const Steps replaceAll = commandFor([] {
        acedCommand(RTSTR, L".UNDO", RTSTR, L"_BE", RTSTR, L"ERASE", RTSTR, L"ALL", RTSTR, L"", RTNONE);
        acedCommand(RTSTR, L".UNDO", RTSTR, L"_E", RTNONE);
        add(Circle{{0, 0}, 5});
    });
    play(draw(), replaceAll, "REGEN", "U");
    EXPECT_THAT(entityKinds(), testing::ElementsAre("LINE"));
}

TEST_F(Undo, TakesACountAndTreatsAGroupAsOne)
{
    // Five lines are drawn. Of the two steps undone, one is the group with two lines and the other
    // the third single line, which leaves two.
    play(draw(), draw(), draw(), "UNDO", "BE", draw(), draw(), "UNDO", "E", "UNDO", 2);
    EXPECT_EQ(lines().size(), 2U);
    // A count beyond the steps that remain undoes what there is.
    play("UNDO", 9);
    EXPECT_EQ(lines().size(), 0U);
}

TEST_F(Undo, SavingIsNoStepAndUndoSaysWhatItTookBack)
{
    // Commands are numbered as they are made, so the table's is TEST2 in the message. Named
    // variables fix that order, which the evaluation of function arguments would not.
    const Steps line = draw();
    const Steps table = drawTable();
    play(line, table, "SAVEAS", chooseFile(tempPath("plan.dxf")), "U");
    EXPECT_THAT(entityKinds(), ElementsAre("LINE"));
    EXPECT_THAT(transcript(), HasSubstr("TEST2 を元に戻しました"));
    EXPECT_TRUE(host::hasUnsavedChanges());

    openDrawing(tempPath("plan.dxf"));
    // An opened drawing starts with no steps, and SAVE adds none, so U has nothing to take back.
    play("SAVE", "U");
    EXPECT_THAT(transcript(), HasSubstr("元に戻す操作はありません"));
    EXPECT_THAT(entityKinds(), ElementsAre("LINE", "ACAD_TABLE"));
    EXPECT_FALSE(host::hasUnsavedChanges());
}

TEST_F(Undo, RedoTakesBackEachUndoUntilTheNextChange)
{
    const Steps line = draw();
    const Steps table = drawTable();
    // Two undos and two redos lead back to the state that was saved, so nothing counts as unsaved.
    play(line, table, "SAVEAS", chooseFile(tempPath("plan.dxf")), "U", "U", "REDO", "REDO");
    EXPECT_THAT(entityKinds(), ElementsAre("LINE", "ACAD_TABLE"));
    EXPECT_THAT(transcript(), HasSubstr("TEST2 をやり直しました"));
    EXPECT_FALSE(host::hasUnsavedChanges());

    // The new line replaces the undone table as the next step, so the last REDO finds nothing.
    play("U", "REDO", "U", draw(), "REDO");
    EXPECT_THAT(transcript(), HasSubstr("やり直す操作はありません"));
    EXPECT_THAT(entityKinds(), ElementsAre("LINE", "LINE"));
    play("U", "U");
    EXPECT_THAT(entityKinds(), IsEmpty());
}

// What a command made for a while and took away again, a setting put back, is no change: it leaves no step, the saved
// drawing stays saved, and U takes back the command before it. What it leaves behind is a change.
TEST_F(Undo, ACommandThatLeavesTheDrawingAsItWasIsNoStep)
{
    // The field changes tells whether body leaves the drawing different, and so whether it must
    // count as a step.
    struct Row {
        std::string name;
        std::function<void()> body;
        bool changes;
    };
    const Row rows[] = {
        {"a line, erased",
         [] {
             host::eraseObject(add(Line{{0, 50}, {100, 50}}));
         },
         false},
        {"a dimension, erased",
         [] {
             // Named points, because the call receives pointers to their coordinates.
             const AcGePoint3d from(0, 0, 0), to(1000, 0, 0), place(500, -300, 0);
             acedCommand(RTSTR, L"DIMLINEAR", RT3DPOINT, asDblArray(from), RT3DPOINT, asDblArray(to), RT3DPOINT,
                         asDblArray(place), RTNONE);
             acedCommand(RTSTR, L"ERASE", RTSTR, L"L", RTSTR, L"", RTNONE);
         },
         false},
        {"a block with a line, erased",
         [] {
             auto block = std::make_unique<AcDbBlockTableRecord>();
             block->setName(L"PASSING");
             const AcDbObjectId id = host::addSymbol(host::drawing(), host::SymbolKind::Block, std::move(block));
             auto* const line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
             host::Editing<AcDbBlockTableRecord>(id)->appendAcDbEntity(line);
             // Once appended, the line belongs to the database and is closed, not deleted.
             line->close();
             host::eraseObject(id);
         },
         false},
        {"a setting, put back",
         [] {
             host::setIntegerVariable(L"ORTHOMODE", 1);
             host::setIntegerVariable(L"ORTHOMODE", 0);
         },
         false},
        {"a block that stays",
         [] {
             auto block = std::make_unique<AcDbBlockTableRecord>();
             block->setName(L"KEPT");
             host::addSymbol(host::drawing(), host::SymbolKind::Block, std::move(block));
         },
         true},
        {"a line that stays, another erased",
         [] {
             // The first entity is the line drawn by the step before, so U has to bring it back as
             // well as remove the new one.
             host::eraseObject(entities().front());
             add(Line{{0, 50}, {100, 50}});
         },
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        newDrawing();
        const Steps line = draw();
        const Steps passing = commandFor(row.body);
        // Saving just before the command under test makes that command the sole source of unsaved
        // changes.
        play(line, "SAVEAS", chooseFile(tempPath("plan.dxf")), passing);
        EXPECT_EQ(host::hasUnsavedChanges(), row.changes);
        play("U");
        // If the command was a step, U takes it back and the first line stays. If not, U reaches
        // the command before it and removes that line.
        if (row.changes)
            EXPECT_THAT(lines(), ElementsAre(Line{{0, 0}, {100, 0}}));
        else
            EXPECT_THAT(lines(), IsEmpty());
        // Holds for all rows: the block was never made, or U has just taken it back.
        EXPECT_EQ(host::findSymbol(host::drawing(), host::SymbolKind::Block, L"KEPT").isNull(), true);
    }
}

} // namespace
