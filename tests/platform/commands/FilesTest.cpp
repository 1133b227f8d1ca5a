/*
 * Checks how NEW, OPEN, SAVE, SAVEAS and QUIT treat unsaved work, file names and failures. The
 * fixture draws one line, so each test begins with a change that is not yet saved, and whether
 * that line survives shows what a command did.
 */
#include "editor/Drawing.h"
#include "editor/SystemVariables.h"
#include "support/Drawing.h"
#include "support/HostTest.h"

#include <host/Commands.h>

#include <filesystem>

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

const Line kLine{{0, 0}, {100, 0}};

class Files : public HostTest {
protected:
    Files()
    {
        run([] { add(kLine); });
    }
};

TEST_F(Files, UnsavedWorkIsDroppedOnlyAfterAQuestion)
{
    // The last NEW agrees to save but cancels the choice of a file, which must keep the drawing
    // too.
    play("NEW", cancel, "OPEN", cancel, "QUIT", cancel, "NEW", yes, cancel);
    EXPECT_THAT(lines(), ElementsAre(kLine));
    // The name has no extension here; the file is found below as plan.dxf.
    play("NEW", yes, chooseFile(tempPath("plan")));
    EXPECT_THAT(lines(), IsEmpty());
    play("OPEN", chooseFile(tempPath("plan.dxf")));
    EXPECT_THAT(lines(), ElementsAre(kLine));
}

TEST_F(Files, SaveAsksForANameOnlyOnce)
{
    // The second SAVE gets no file name and must overwrite the first file, which is why it reopens
    // empty.
    play("SAVE", chooseFile(tempPath("plan.dxf")), "ERASE", "ALL", enter, "SAVE");
    EXPECT_FALSE(host::hasUnsavedChanges());
    openDrawing(tempPath("plan.dxf"));
    EXPECT_THAT(lines(), IsEmpty());
}

TEST_F(Files, WritingACopyLeavesTheDrawingUnsavedAndUnnamed)
{
    host::writeDrawing(modulePath("copy.dxf"));
    EXPECT_TRUE(host::hasUnsavedChanges());
    EXPECT_EQ(host::drawingPath(), L"");
}

// A script is given up at the step that names the file, since what follows may rely on it.
TEST_F(Files, AFailureShowsItsReasonAndKeepsTheDrawing)
{
    // OPEN, no and the file are steps 1 to 3. ERASE is never reached, so the line is still there
    // at the end.
    EXPECT_THAT(misfitOf("OPEN", no, chooseFile(tempPath("absent.dxf")), "ERASE", "ALL", enter),
                HasSubstr("step:3: " + tempPath("absent.dxf")));
    EXPECT_THAT(messages().back(), HasSubstr("absent.dxf"));
    EXPECT_THAT(misfitOf("NEW", yes, chooseFile(tempPath("no/such/folder.dxf"))), HasSubstr("folder.dxf"));
    EXPECT_THAT(messages().back(), HasSubstr("folder.dxf"));
    // The trailing slash makes the name that of a folder.
    EXPECT_THAT(misfitOf("SAVEAS", chooseFile(tempPath("plan.dxf/"))), HasSubstr("はフォルダーを指しています"));
    EXPECT_THAT(messages().back(), HasSubstr("plan.dxf/\" はフォルダーを指しています"));
    EXPECT_FALSE(std::filesystem::exists(tempPath("plan.dxf")));
    EXPECT_THAT(lines(), ElementsAre(kLine));
}

TEST_F(Files, WithoutDialogsAnExistingFileIsReplacedOnlyWhenAsked)
{
    host::setIntegerVariable(L"FILEDIA", 0);
    const std::string path = tempPath("my plan.dxf");
    // N keeps the file from before ERASE, and Y lets OPEN drop the erasure, so the line comes
    // back. The space in the name must not end the answer.
    play("SAVEAS", path, "ERASE", "ALL", enter, "SAVEAS", path, "N", "OPEN", "Y", path);
    EXPECT_THAT(lines(), ElementsAre(kLine));
}

TEST_F(Files, AModuleOpensAnotherDrawingInTheMiddleOfItsCommand)
{
    saveDrawing(tempPath("plan.dxf"));
    run(
        [&] {
            add(Circle{{0, 0}, 5});
            // Y gives up the circle just added. The U played afterwards must not reach back past
            // the opened drawing.
            EXPECT_EQ(acedCommand(RTSTR, L".OPEN", RTSTR, L"Y", RTSTR, modulePath("plan.dxf").c_str(), RTNONE), RTNORM);
        },
        "U");
    EXPECT_THAT(entityKinds(), ElementsAre("LINE"));
}

TEST_F(Files, QuitEndsTheCommandLoop)
{
    play("QUIT", no, "ERASE", "ALL", enter);
    EXPECT_THAT(lines(), ElementsAre(kLine));
}

} // namespace
