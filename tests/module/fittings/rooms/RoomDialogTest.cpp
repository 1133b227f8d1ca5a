/*
 * Drives the room symbol dialog through scripted steps and compares its controls, messages, saved
 * settings and the name list file. The fixture clears the stored settings before a test, so values
 * found later come from the steps played or from what the test wrote itself. Two kinds of storage
 * behave differently here: page values are saved when OK passes, while changes to the name list
 * reach its file at once and survive a cancel.
 */
#include "resources/rooms/resource.h"
#include "support/ModuleTest.h"
#include "support/UserFolder.h"

#include <filesystem>

namespace {

using namespace support;
using namespace testing;

// The dialog as a first run finds it: the shipped name list, and no settings of the room symbol's own.
struct RoomDialog : ModuleTest {
    // The two loops remove all pairs of section and key, whether or not a section uses that key; a
    // value left behind would change what the first opening shows.
    RoomDialog()
    {
        setUpDrawing(100);
        for (const char* section : {"RoomKigou", "RoomKigouSet", "RoomKigouMain"}) {
            for (const char* key : {"StampName", "FilePath", "Key", "CreateLayer", "TextStyle", "Size", "Offset",
                                    "FloorHeight", "CeilingHeight", "FrameFlag", "Page"})
                removeSetting(section, key);
        }
    }

    std::string roomList() const { return supportPath("STAMP/ROOM.txs"); }

    // Replaces the whole list, so a test that compares the complete file knows its starting
    // content.
    void useList(const std::string& lines) const { writeFile(roomList(), "[Stamp]\r\n" + lines); }
};

TEST_F(RoomDialog, AFirstRunOpensOnTheNamesAndRefusesATextHeightOfZero)
{
    play("VORNADDHEYAKIGO");
    EXPECT_EQ(dialog().caption, "部屋記号");
    EXPECT_TRUE(dialog().hasIcon);
    EXPECT_EQ(dialog().shownTab, 0);
    EXPECT_EQ(control(IDC_STAMP_TEXT_LABEL).text, "部屋名");
    EXPECT_EQ(control(IDC_STAMP_FILE).text, "ROOM.txs");
    EXPECT_THAT(control(IDC_STAMP_CATEGORIES).items, Contains("居室"));
    // With no category saved, nothing is selected, and the list of texts therefore stays empty.
    EXPECT_EQ(control(IDC_STAMP_CATEGORIES).selection, -1);
    EXPECT_THAT(control(IDC_STAMP_TEXTS).items, IsEmpty());

    play("VORNADDHEYAKIGO", tab(1));
    EXPECT_EQ(control(IDC_ROOMSET_FLOOR).text, "");
    EXPECT_EQ(control(IDC_ROOMSET_CEILING).text, "");
    EXPECT_EQ(control(IDC_ROOMSET_LAYER).selection, 0);
    EXPECT_EQ(control(IDC_ROOMSET_STYLE).selection, 0);
    EXPECT_EQ(control(IDC_ROOMSET_SIZE).text, "0");
    EXPECT_EQ(control(IDC_ROOMSET_OFFSET).text, "0");
    EXPECT_TRUE(control(IDC_ROOMSET_FRAME).checked);

    // The height is still the "0" of a first run, so giving a name is not enough for OK. The
    // refused dialog stays open and needs the cancel to end.
    play("VORNADDHEYAKIGO", set(IDC_STAMP_TEXT, "居間"), ok, cancel);
    EXPECT_THAT(messages(), ElementsAre("文字高さには0以下は入力できません"));
}

TEST_F(RoomDialog, EachFieldIsCheckedBeforeAnythingIsSaved)
{
    // Zero is allowed for the floor height but not for the ceiling height. The offset is checked
    // even when no frame is wanted.
    const std::pair<Steps, const char*> cases[] = {
        {set(IDC_ROOMSET_FLOOR, "x"), "部屋情報：床高に数値以外は入力できません"},
        {set(IDC_ROOMSET_FLOOR, "-1"), "部屋情報：床高には0未満は入力できません"},
        {set(IDC_ROOMSET_CEILING, "0"), "部屋情報：天井高には0以下は入力できません"},
        {set(IDC_ROOMSET_SIZE, ""), "文字高さが未入力です"},
        {set(IDC_ROOMSET_OFFSET, "-1"), "枠オフセット幅には0未満は入力できません"},
        {{click(IDC_ROOMSET_NO_FRAME), set(IDC_ROOMSET_OFFSET, "x")}, "枠オフセット幅に数値以外は入力できません"},
        {{tab(0), set(IDC_STAMP_TEXT, "")}, "部屋名が未入力です"},
    };
    for (const auto& [steps, message] : cases) {
        // A valid name and height come first, so the steps of the case spoil one field and a
        // single message is expected.
        play("VORNADDHEYAKIGO", set(IDC_STAMP_TEXT, "居間"), tab(1), set(IDC_ROOMSET_SIZE, 4), steps, ok, cancel);
        EXPECT_THAT(messages(), ElementsAre(message));
        // The height 4 was valid in most of these cases, so an empty setting shows that a fault in
        // another field holds back the whole save.
        EXPECT_EQ(setting("RoomKigouSet", "Size"), "");
    }
}

TEST_F(RoomDialog, OkSavesBothPagesAndTheTabWhileCancelForgetsTheTab)
{
    // OK saves the settings before a point is asked for; the escape then ends the command without
    // losing them.
    play("VORNADDHEYAKIGO", select(IDC_STAMP_CATEGORIES, "水廻り"), select(IDC_STAMP_TEXTS, "浴室"), tab(1),
         set(IDC_ROOMSET_FLOOR, "0"), set(IDC_ROOMSET_SIZE, 3.5), click(IDC_ROOMSET_NO_FRAME), ok, escape);
    EXPECT_EQ(setting("RoomKigou", "StampName"), "浴室");
    EXPECT_EQ(setting("RoomKigou", "Key"), "水廻り");
    EXPECT_EQ(AnyText(setting("RoomKigou", "FilePath")).wide, modulePath("Brenlow/QVN26/Support/STAMP/ROOM.txs"));
    EXPECT_EQ(setting("RoomKigouSet", "FloorHeight"), "0");
    EXPECT_EQ(setting("RoomKigouSet", "Size"), "3.500000");
    EXPECT_EQ(setting("RoomKigouSet", "FrameFlag"), "0");
    EXPECT_EQ(setting("RoomKigouMain", "Page"), "1");

    play("VORNADDHEYAKIGO");
    EXPECT_EQ(dialog().shownTab, 1);
    EXPECT_FALSE(control(IDC_ROOMSET_FRAME).checked);
    play("VORNADDHEYAKIGO", tab(0));
    EXPECT_EQ(control(IDC_STAMP_TEXT).text, "浴室");
    EXPECT_EQ(control(IDC_STAMP_CATEGORIES).items[control(IDC_STAMP_CATEGORIES).selection], "水廻り");
    EXPECT_EQ(control(IDC_STAMP_TEXTS).selectedItems, std::vector<std::string>{"浴室"});
    // The cancel stores page 0, although the last OK had stored page 1.
    play("VORNADDHEYAKIGO", cancel);
    EXPECT_EQ(setting("RoomKigouMain", "Page"), "0");
}

TEST_F(RoomDialog, TheNameListIsEditedAtOnce)
{
    useList("居室=居間,寝室\r\n外部=\r\n");
    // Registering and deleting act on the selected category, so the shared steps choose one first.
    const Steps living{"VORNADDHEYAKIGO", select(IDC_STAMP_CATEGORIES, "居室")};
    // The cancel comes after the registration and does not take it back.
    play(living, set(IDC_STAMP_TEXT, "書斎"), click(IDC_STAMP_REGISTER), cancel);
    EXPECT_EQ(readFile(roomList()), "[Stamp]\r\n居室=居間,寝室,書斎\r\n外部=\r\n");

    // The deleted text was also the one in the edit field, which is emptied with it.
    play(living, select(IDC_STAMP_TEXTS, "寝室"), click(IDC_STAMP_DELETE));
    EXPECT_EQ(control(IDC_STAMP_TEXT).text, "");
    EXPECT_THAT(control(IDC_STAMP_TEXTS).items, ElementsAre("居間", "書斎"));
    // Deletion follows the selection in the list and not the edit field: 書斎 is selected and goes,
    // while the typed 居間 stays in both the field and the file.
    play(living, select(IDC_STAMP_TEXTS, "書斎"), set(IDC_STAMP_TEXT, "居間"), click(IDC_STAMP_DELETE));
    EXPECT_EQ(control(IDC_STAMP_TEXT).text, "居間");
    EXPECT_EQ(readFile(roomList()), "[Stamp]\r\n居室=居間\r\n外部=\r\n");

    // The comma separates texts in the file, so "食堂,台所" would be read back as two names.
    play(living, set(IDC_STAMP_TEXT, "食堂,台所"), click(IDC_STAMP_REGISTER), cancel);
    EXPECT_THAT(messages(), ElementsAre("「,」を含む文字は登録できません。"));
    // No category is selected here, so there is nowhere to register the text and the file stays as
    // it was.
    play("VORNADDHEYAKIGO", set(IDC_STAMP_TEXT, "食堂"), click(IDC_STAMP_REGISTER), cancel);
    EXPECT_EQ(readFile(roomList()), "[Stamp]\r\n居室=居間\r\n外部=\r\n");
}

TEST_F(RoomDialog, AListThatHasGoneIsLookedForInTheUsersFolder)
{
    useList("居室=居間\r\n");
    // The saved folder does not exist, but the file name matches the list in the user's support
    // folder.
    writeSetting("RoomKigou", "FilePath", "C:\\old\\place\\ROOM.txs");
    writeSetting("RoomKigou", "Key", "無くなった項目");
    writeSetting("RoomKigou", "StampName", "居間");
    play("VORNADDHEYAKIGO");
    EXPECT_EQ(control(IDC_STAMP_FILE).text, "ROOM.txs");
    // The saved category is not in the list, so the first one is taken and the saved name is found
    // in it. Without any saved category the selection would be -1, as on a first run.
    EXPECT_EQ(control(IDC_STAMP_CATEGORIES).selection, 0);
    EXPECT_EQ(control(IDC_STAMP_TEXTS).selectedItems, std::vector<std::string>{"居間"});
}

TEST_F(RoomDialog, AnotherListCanBeChosen)
{
    writeFile(tempPath("mine.txs"), "[Stamp]\r\n店舗=売場\r\n");
    play("VORNADDHEYAKIGO", select(IDC_STAMP_CATEGORIES, "居室"), click(IDC_STAMP_SELECT_FILE),
         chooseFile(tempPath("mine.txs")));
    EXPECT_EQ(control(IDC_STAMP_FILE).text, "mine.txs");
    EXPECT_THAT(control(IDC_STAMP_CATEGORIES).items, ElementsAre("店舗"));
    // The category chosen in the old list does not carry over to the new one.
    EXPECT_EQ(control(IDC_STAMP_CATEGORIES).selection, -1);
    EXPECT_THAT(control(IDC_STAMP_TEXTS).items, IsEmpty());

    const Steps chosen{"VORNADDHEYAKIGO",
                       click(IDC_STAMP_SELECT_FILE),
                       chooseFile(tempPath("mine.txs")),
                       select(IDC_STAMP_CATEGORIES, "店舗"),
                       select(IDC_STAMP_TEXTS, "売場"),
                       tab(1),
                       set(IDC_ROOMSET_SIZE, 4)};
    // Choosing a list changes the dialog alone; its path becomes a setting with the OK below and
    // not with this cancel.
    play(chosen, cancel);
    EXPECT_EQ(setting("RoomKigou", "FilePath"), "");
    play(chosen, ok, escape);
    EXPECT_EQ(AnyText(setting("RoomKigou", "FilePath")).wide, modulePath("mine.txs"));
    EXPECT_EQ(setting("RoomKigou", "StampName"), "売場");
}

TEST_F(RoomDialog, ARegisteredTextGoesIntoAReadOnlyList)
{
    useList("居室=居間\r\n");
    std::filesystem::permissions(roomList(), std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    play("VORNADDHEYAKIGO", select(IDC_STAMP_CATEGORIES, "居室"), set(IDC_STAMP_TEXT, "書斎"),
         click(IDC_STAMP_REGISTER), cancel);
    EXPECT_EQ(readFile(roomList()), "[Stamp]\r\n居室=居間,書斎\r\n");
    // The write permission is expected to be there afterwards, so registering lifts the read-only
    // state and does not restore it.
    const auto writable = std::filesystem::status(roomList()).permissions() & std::filesystem::perms::owner_write;
    EXPECT_NE(writable, std::filesystem::perms::none);
}

} // namespace
