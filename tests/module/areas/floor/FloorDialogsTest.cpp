/*
 * Plays the floor area settings commands with scripted dialog answers, then checks the messages,
 * the state of the controls and the text stored in each settings section. Values a dialog should
 * show are written to the settings before its command is played, and accepting with ok is what
 * stores a change.
 */
#include "../AreaTest.h"

#include "resources/floor/resource.h"

namespace {

using namespace support;
using namespace testing;

struct FloorDialogs : AreaTest {};

TEST_F(FloorDialogs, TheDefinitionDialogNamesTheWrongSizeAndSavesNothing)
{
    // The 0.0005 is above zero yet is refused as zero or less, so the limit for a symbol size lies
    // higher than that.
    const std::pair<Steps, const char*> cases[] = {
        {set(IDC_YUKA_HEIGHT, ""), "床定義設定：文字サイズが未入力です"},
        {set(IDC_YUKA_HEIGHT, "abc"), "床定義設定：文字サイズに数値以外は入力できません"},
        {set(IDC_YUKA_SYMBOL_HEIGHT, 0), "記号：文字サイズには0以下は入力できません"},
        // Checked even when switched off.
        {{set(IDC_YUKA_SYMBOL_SIZE, "0.0005"), check(IDC_YUKA_SYMBOL, false)},
         "記号：記号サイズには0以下は入力できません"},
    };
    for (const auto& [steps, message] : cases) {
        // A refused ok leaves the dialog open, so cancel is needed to end the command.
        play("VORNSETYUKAAREA", steps, ok, cancel);
        EXPECT_THAT(messages(), ElementsAre(message));
        // The last case also unticks the symbol, so a flag still at 1 shows that the valid change
        // was not written either.
        EXPECT_EQ(setting("YukaAreaSet", "KigouFlag"), "1");
    }
}

TEST_F(FloorDialogs, TheDefinitionDialogShowsAndKeepsItsValues)
{
    // Neither this layer nor 7 decimals is in its list, so both lists must fall back to entry 0.
    writeSetting("YukaAreaSet", "ListLayer", "消えた層");
    writeSetting("YukaAreaSet", "Precision", 7);
    writeSetting("YukaAreaSet", "KigouTextHeight", "2.500000");
    play("VORNSETYUKAAREA");
    EXPECT_EQ(control(IDC_YUKA_LAYER).selection, 0);
    EXPECT_EQ(control(IDC_YUKA_PRECISION).selection, 0);
    EXPECT_EQ(control(IDC_YUKA_SYMBOL_HEIGHT).text, "2.5");
    EXPECT_EQ(control(IDC_YUKA_SYMBOL_SIZE).text, "8");
    EXPECT_TRUE(control(IDC_YUKA_M).checked);
    EXPECT_TRUE(control(IDC_YUKA_SYMBOL_STYLE).enabled);

    // The checks inside then run while the dialog is open, after the symbol is unticked and before
    // ok.
    play("VORNSETYUKAAREA", check(IDC_YUKA_SYMBOL, false), set(IDC_YUKA_HEIGHT, 3), click(IDC_YUKA_MM),
         select(IDC_YUKA_PRECISION, "0.000"), then([this] {
             EXPECT_FALSE(control(IDC_YUKA_SYMBOL_LAYER).enabled);
             EXPECT_FALSE(control(IDC_YUKA_SYMBOL_SIZE).enabled);
         }),
         ok);
    EXPECT_EQ(setting("YukaAreaSet", "ListTextHeight"), "3.000000");
    EXPECT_EQ(setting("YukaAreaSet", "KigouFlag"), "0");
    EXPECT_EQ(setting("YukaAreaSet", "AreaType"), "0");
    EXPECT_EQ(setting("YukaAreaSet", "Precision"), "3");
    // The entry shown in place of the vanished layer is what ok stores, replacing the old name.
    EXPECT_EQ(setting("YukaAreaSet", "ListLayer"), "0");
}

TEST_F(FloorDialogs, TheTableAndLabelDialogIsOneDialogForTwoSections)
{
    play("VORNSETLISTYUKA");
    EXPECT_EQ(dialog().caption, "床面積表設定");
    EXPECT_EQ(control(IDC_AREABASE_GROUP).text, "表設定");
    EXPECT_FALSE(control(IDC_AREABASE_SHOW_UNIT).visible);

    // With the flag gone, the ticked box below shows the default.
    removeSetting("PolyAreaSet", "DispAreaTypeFlag");
    play("VORNSETAREAPOLY");
    EXPECT_EQ(dialog().caption, "面積表示(ポリライン)設定");
    EXPECT_EQ(control(IDC_AREABASE_GROUP).text, "面積文字設定");
    EXPECT_TRUE(control(IDC_AREABASE_SHOW_UNIT).visible);
    EXPECT_TRUE(control(IDC_AREABASE_SHOW_UNIT).checked);
    EXPECT_THAT(control(IDC_AREABASE_UNIT).items, ElementsAre("mm2", "m2", "坪"));

    play("VORNSETLISTYUKA", select(IDC_AREABASE_UNIT, "坪"), set(IDC_AREABASE_HEIGHT, 0), ok, cancel);
    EXPECT_THAT(messages(), ElementsAre("文字サイズには0以下は入力できません"));
    play("VORNSETLISTYUKA", select(IDC_AREABASE_UNIT, "坪"), set(IDC_AREABASE_HEIGHT, 2.5), ok);
    EXPECT_EQ(setting("YukaAreaList", "AreaType"), "2");
    EXPECT_EQ(setting("YukaAreaList", "TextHeight"), "2.500000");
    // The table dialog hides the unit box, so its flag goes to neither section; PolyAreaSet lost
    // its own above.
    EXPECT_EQ(setting("YukaAreaList", "DispAreaTypeFlag"), "");
    EXPECT_EQ(setting("PolyAreaSet", "DispAreaTypeFlag"), "");
}

} // namespace
