/*
 * Plays the stamp command and the text settings dialog from scripted steps, then compares the
 * drawing, the dialog's controls and the stored settings with what is expected. The Stamp fixture
 * fills the StampSet section first, so a plain ok has a name, a position and a framed style to
 * work with. Settings outlive a play, so within a test the later plays start from whatever an
 * earlier ok has written. A play that stops with the dialog still open leaves its controls to be
 * read through dialog() and control().
 */
#include "TextTest.h"
#include "resources/rooms/resource.h"
#include "resources/text/resource.h"

#include <host/Blocks.h>
#include <host/Curves.h>
#include <host/Database.h>

namespace {

using namespace support;
using namespace testing;

struct Stamp : TextTest {
    // The base constructor has already set the drawing up at 1/100 and added the layer that these
    // settings name. A frame offset of 1 therefore becomes a margin of 100 drawing units.
    Stamp()
    {
        writeSetting("StampSet", "StampName", "N");
        writeSetting("StampSet", "TextPos", "中央");
        useTextSettings("StampSet", true, 1);
    }

    // Stops with the second page open and neither ok nor cancel given, so a test can add its own
    // steps to the same dialog.
    const Steps settingsPage{"VORNSETSTAMP", tab(1)};
};

TEST_F(Stamp, EachPointGetsAFramedCopyLinkedToItsOwnText)
{
    play("VORNSETSTAMP", ok, Point{0, 0}, Point{5000, 0}, Point{0, 5000}, enter);
    EXPECT_THAT(texts(kLayer),
                ElementsAre(Text{"N", {0, 0}, kHeight}, Text{"N", {5000, 0}, kHeight}, Text{"N", {0, 5000}, kHeight}));
    // Matching by index relies on texts and frames being listed in the same order, the order of
    // the points.
    const auto placed = singleTexts();
    ASSERT_EQ(frames().size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(polylineOf(frames()[i]), frameRound(extentsOf(placed[i]), 100));
        EXPECT_EQ(linkOf(frames()[i]), handleOf(placed[i]));
    }
    EXPECT_THAT(blockNames(), Not(Contains("VORNSTAMPBLK")));
    EXPECT_THAT(entityKinds(), Not(Contains("INSERT")));

    // Restyled without frames, they lose the frames that they were stamped with.
    useTextSettings("EditAttText", false, 0);
    // The window takes in all three stamps with their frames, enter closes the selection, and ok
    // accepts the dialog with the unframed style just written.
    play("VORNEDITATTTEXT", window({-1000, -1000}, {6000, 6000}), enter, ok);
    EXPECT_THAT(frames(), IsEmpty());
    EXPECT_EQ(singleTexts().size(), 3U);
}

TEST_F(Stamp, NothingIsLeftWhenNoPointIsGiven)
{
    play("VORNSETSTAMP", ok, escape);
    EXPECT_THAT(entities(), IsEmpty());
    EXPECT_THAT(blockNames(), Not(Contains("VORNSTAMPBLK")));
}

TEST_F(Stamp, ABlockOfTheStampsOwnNameIsLeftAlone)
{
    // Inserting a separate database only defines a block from its model space. No reference is
    // drawn, so entities() is still empty at the end even though the block holds a line.
    AcDbDatabase unit;
    host::appendEntity(unit.modelSpaceId(), std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)));
    AcDbObjectId block;
    ASSERT_EQ(acdbHostApplicationServices()->workingDatabase()->insert(block, L"VORNSTAMPBLK", &unit), Acad::eOk);
    play("VORNSETSTAMP", ok, escape);
    EXPECT_THAT(blockNames(), Contains("VORNSTAMPBLK"));
    EXPECT_THAT(entities(), IsEmpty());
}

TEST_F(Stamp, TheAnglePickReopensTheSettingsAsTheyWereLeft)
{
    // The pick comes last because it leaves the dialog for two points in the drawing. The height
    // and position before it are unsaved edits that must survive the round trip.
    const Steps edited{settingsPage, check(IDC_STAMPSET_USE_ANGLE), set(IDC_STAMPSET_HEIGHT, 7),
                       select(IDC_STAMPSET_POSITION, "右上"), click(IDC_STAMPSET_PICK_ANGLE)};
    // The direction from (0, 0) to (100, 100) gives 45 degrees. No ok follows, so nothing from
    // this play may be stored.
    play(edited, Point{0, 0}, Point{100, 100});
    EXPECT_EQ(dialog().caption, "ｽﾀﾝﾌﾟ設定");
    EXPECT_TRUE(dialog().hasIcon);
    EXPECT_EQ(dialog().shownTab, 1);
    EXPECT_EQ(control(IDC_STAMPSET_ANGLE).text, "45");
    EXPECT_EQ(control(IDC_STAMPSET_HEIGHT).text, "7");
    EXPECT_EQ(control(IDC_STAMPSET_POSITION).text, "右上");
    EXPECT_TRUE(control(IDC_STAMPSET_PICK_ANGLE).enabled);

    // Escape at the second point keeps the angle from before the pick. Reading 0 also shows that
    // the 45 of the previous play was not saved.
    play(edited, Point{0, 0}, escape);
    EXPECT_EQ(control(IDC_STAMPSET_ANGLE).text, "0");

    // The ok stores the settings before any stamp is placed, so the escape at the first point does
    // not undo them. Each value goes out under both of its keys, such as Angle and TxtAngle.
    play(edited, Point{0, 0}, Point{0, 100}, ok, escape);
    EXPECT_EQ(setting("StampSet", "Angle"), "90.000000");
    EXPECT_EQ(setting("StampSet", "TxtAngle"), "90.000000");
    EXPECT_EQ(setting("StampSet", "TextHeight"), "7.000000");
    EXPECT_EQ(setting("StampSet", "TxtTxtHeight"), "7.000000");
    EXPECT_EQ(setting("StampSet", "TextPos"), "右上");
    EXPECT_EQ(setting("StampSet", "TxtOnAngle"), "1");
}

TEST_F(Stamp, TheNamePageComesBackAsItWasWhenACategoryWasChosen)
{
    // The typed 参考 differs from the chosen list entry 参考図, so the test can tell whether the edit
    // field and the list selection are each restored by themselves.
    const Steps chosen{"VORNSETSTAMP",
                       select(IDC_STAMP_CATEGORIES, "図面"),
                       select(IDC_STAMP_TEXTS, "参考図"),
                       set(IDC_STAMP_TEXT, "参考"),
                       tab(1),
                       check(IDC_STAMPSET_USE_ANGLE),
                       click(IDC_STAMPSET_PICK_ANGLE),
                       Point{0, 0},
                       Point{100, 0},
                       tab(0)};
    play(chosen);
    EXPECT_EQ(control(IDC_STAMP_TEXT).text, "参考");
    EXPECT_EQ(control(IDC_STAMP_TEXTS).selectedItems, std::vector<std::string>{"参考図"});
    EXPECT_EQ(control(IDC_STAMP_TEXT_LABEL).text, "記入文字");
    EXPECT_EQ(control(IDC_STAMP_FILE).text, "STAMP.txs");

    // Without a category it opens afresh from the settings.
    removeSetting("StampSet", "Key");
    play("VORNSETSTAMP", set(IDC_STAMP_TEXT, "typed"), tab(1), check(IDC_STAMPSET_USE_ANGLE),
         click(IDC_STAMPSET_PICK_ANGLE), Point{0, 0}, Point{100, 0}, tab(0));
    EXPECT_EQ(control(IDC_STAMP_TEXT).text, "N");
}

TEST_F(Stamp, AFirstRunRefusesSizesOfZeroAndTakesSwitchedOffNumbersAsTheyCome)
{
    // Only the dialog's own keys go. TxtTxtHeight still holds 3.5, so a height of 0 below shows
    // that the dialog does not fall back on the second key set.
    for (const char* key : {"TextHeight", "TextWidth", "TextPos", "AngleFlag", "FrameFlag", "Angle", "FrameOffset"})
        removeSetting("StampSet", key);
    play(settingsPage);
    EXPECT_EQ(control(IDC_STAMPSET_POSITION).text, "左下");
    EXPECT_EQ(control(IDC_STAMPSET_HEIGHT).text, "0");
    EXPECT_FALSE(control(IDC_STAMPSET_USE_ANGLE).checked);
    EXPECT_FALSE(control(IDC_STAMPSET_ANGLE).enabled);
    EXPECT_TRUE(control(IDC_STAMPSET_FRAME).checked);
    EXPECT_TRUE(control(IDC_STAMPSET_OFFSET).enabled);

    play(settingsPage, ok, cancel);
    EXPECT_THAT(messages(), ElementsAre("高さには0以下は入力できません"));
    // The angle field is disabled until its box is checked, hence the check, the "x" and the
    // uncheck. Once switched off, the "x" is stored as 0 without a message, while the valid offset
    // 2.5 is kept although the frame is off.
    play(settingsPage, set(IDC_STAMPSET_HEIGHT, 5), set(IDC_STAMPSET_WIDTH, 1), check(IDC_STAMPSET_USE_ANGLE),
         set(IDC_STAMPSET_ANGLE, "x"), check(IDC_STAMPSET_USE_ANGLE, false), set(IDC_STAMPSET_OFFSET, "2.5"),
         check(IDC_STAMPSET_FRAME, false), ok, escape);
    EXPECT_EQ(setting("StampSet", "Angle"), "0.000000");
    EXPECT_EQ(setting("StampSet", "FrameOffset"), "2.500000");
    EXPECT_EQ(setting("StampSet", "TxtOnWaku"), "0");
}

struct TextSettingsDialog : TextTest {};

TEST_F(TextSettingsDialog, TheAnglePickKeepsUnsavedFieldsAndOkWritesBothKeySets)
{
    play("VORNTEXTSET", set(IDC_SETTXT_HEIGHT, 5), check(IDC_SETTXT_USE_ANGLE), click(IDC_SETTXT_PICK_ANGLE),
         Point{0, 0}, Point{100, 100});
    EXPECT_EQ(dialog().caption, "文字設定");
    EXPECT_TRUE(dialog().hasIcon);
    EXPECT_EQ(control(IDC_SETTXT_ANGLE).text, "45");
    EXPECT_EQ(control(IDC_SETTXT_HEIGHT).text, "5");
    // The stored height is still the fixture's, so the 5 shown in the reopened dialog was carried
    // over without being saved.
    EXPECT_EQ(setting("SetTxt", "TextHeight"), "3.5");

    const Steps nonNumericAngle{check(IDC_SETTXT_USE_ANGLE), set(IDC_SETTXT_ANGLE, "x"),
                                check(IDC_SETTXT_USE_ANGLE, false)};
    // Both the angle and the offset hold an "x", but only the offset is switched on, so exactly
    // one message appears. The cancel discards the frame check, which lets the next play succeed
    // with the same angle.
    play("VORNTEXTSET", nonNumericAngle, check(IDC_SETTXT_FRAME), set(IDC_SETTXT_OFFSET, "x"), ok, cancel);
    EXPECT_THAT(messages(), ElementsAre("枠のオフセットに数値以外は入力できません"));
    play("VORNTEXTSET", nonNumericAngle, set(IDC_SETTXT_WIDTH, "0.8"), ok);
    EXPECT_EQ(setting("SetTxt", "Angle"), "0.000000");
    EXPECT_EQ(setting("SetTxt", "TextWidth"), "0.800000");
    EXPECT_EQ(setting("SetTxt", "TxtWideKeisu"), "0.800000");
}

} // namespace
