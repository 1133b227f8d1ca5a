#include "editor/Drawing.h"
#include "support/Drawing.h"
#include "support/HostTest.h"

#include <host/Commands.h>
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
            table->insertRows(1, 10, 1);
            table->setTextString(1, 0, L"9.94");
            add(std::move(table));
        });
    }
};

TEST_F(Undo, ACommandIsOneStepWithAllThatItDrives)
{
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
    play(draw(), draw(), draw(), "UNDO", "BE", draw(), draw(), "UNDO", "E", "UNDO", 2);
    EXPECT_EQ(lines().size(), 2U);
    play("UNDO", 9);
    EXPECT_EQ(lines().size(), 0U);
}

TEST_F(Undo, SavingIsNoStepAndUndoSaysWhatItTookBack)
{
    const Steps line = draw();
    const Steps table = drawTable();
    play(line, table, "SAVEAS", chooseFile(tempPath("plan.dxf")), "U");
    EXPECT_THAT(entityKinds(), ElementsAre("LINE"));
    EXPECT_THAT(transcript(), HasSubstr("TEST2 を元に戻しました"));
    EXPECT_TRUE(host::hasUnsavedChanges());

    openDrawing(tempPath("plan.dxf"));
    play("SAVE", "U");
    EXPECT_THAT(transcript(), HasSubstr("元に戻す操作はありません"));
    EXPECT_THAT(entityKinds(), ElementsAre("LINE", "ACAD_TABLE"));
    EXPECT_FALSE(host::hasUnsavedChanges());
}

TEST_F(Undo, RedoTakesBackEachUndoUntilTheNextChange)
{
    const Steps line = draw();
    const Steps table = drawTable();
    play(line, table, "SAVEAS", chooseFile(tempPath("plan.dxf")), "U", "U", "REDO", "REDO");
    EXPECT_THAT(entityKinds(), ElementsAre("LINE", "ACAD_TABLE"));
    EXPECT_THAT(transcript(), HasSubstr("TEST2 をやり直しました"));
    EXPECT_FALSE(host::hasUnsavedChanges());

    play("U", "REDO", "U", draw(), "REDO");
    EXPECT_THAT(transcript(), HasSubstr("やり直す操作はありません"));
    EXPECT_THAT(entityKinds(), ElementsAre("LINE", "LINE"));
    play("U", "U");
    EXPECT_THAT(entityKinds(), IsEmpty());
}

} // namespace
