/*
 * Checks the dialog of VORNADDWALL: how its fields follow one another, when they can be used, what
 * ok refuses and what is stored. A test plays steps in the dialog and then reads the controls, the
 * messages or the settings. What ok stores is what the next opening shows, so some tests depend on
 * the order of their runs.
 */
#include "WallTest.h"

namespace {

using namespace support;
using namespace testing;

struct WallDialog : WallTest {
    // Opens the command's dialog and goes to its second tab, where thickness, alignment and offset
    // are.
    const Steps sizePage{"VORNADDWALL", tab(1)};

    std::vector<std::string> parts() const
    {
        return {control(IDC_KABESIZE_LEFT_PART).text, control(IDC_KABESIZE_RIGHT_PART).text};
    }
};

TEST_F(WallDialog, ThePartsFollowTheThicknessAndEachOther)
{
    // Each case starts from 200 split in half. A part that is typed leaves the rest to the other:
    // 30 gives 200 - 30 = 170. An empty part counts as 0, but a lone "-" is no number and clears
    // the other. With a face as alignment the parts keep their text, and going back to the split
    // halves the new thickness, 300 / 2 = 150.
    const std::pair<Steps, std::vector<std::string>> cases[] = {
        {{}, {"100", "100"}},
        {select(IDC_KABESIZE_THICKNESS, "120"), {"60", "60"}},
        {set(IDC_KABESIZE_THICKNESS, 175), {"87.5", "87.5"}},
        {set(IDC_KABESIZE_THICKNESS, "x"), {"", ""}},
        {set(IDC_KABESIZE_LEFT_PART, 30), {"30", "170"}},
        {select(IDC_KABESIZE_RIGHT_PART, "50"), {"150", "50"}},
        {set(IDC_KABESIZE_LEFT_PART, "-"), {"-", ""}},
        {set(IDC_KABESIZE_LEFT_PART, ""), {"", "200"}},
        {{click(IDC_KABESIZE_LEFT_FACE), set(IDC_KABESIZE_THICKNESS, 300)}, {"100", "100"}},
        {{click(IDC_KABESIZE_LEFT_FACE), set(IDC_KABESIZE_THICKNESS, 300), click(IDC_KABESIZE_SPLIT)}, {"150", "150"}},
    };
    for (const auto& [steps, expected] : cases) {
        play(sizePage, set(IDC_KABESIZE_THICKNESS, 200), steps);
        EXPECT_EQ(parts(), expected);
    }
}

TEST_F(WallDialog, FieldsAreEnabledOnlyWhenTheyCount)
{
    // The arc method counts for the arc alone, the left part for the split, and the offset once
    // its box is ticked.
    play("VORNADDWALL");
    EXPECT_FALSE(control(IDC_KABESET_ARC_METHOD).enabled);
    play("VORNADDWALL", click(IDC_KABESET_ARC));
    EXPECT_TRUE(control(IDC_KABESET_ARC_METHOD).enabled);

    play(sizePage);
    EXPECT_TRUE(control(IDC_KABESIZE_LEFT_PART).enabled);
    EXPECT_FALSE(control(IDC_KABESIZE_OFFSET).enabled);
    play(sizePage, click(IDC_KABESIZE_RIGHT_FACE), click(IDC_KABESIZE_USE_OFFSET));
    EXPECT_FALSE(control(IDC_KABESIZE_LEFT_PART).enabled);
    EXPECT_TRUE(control(IDC_KABESIZE_OFFSET).enabled);
}

TEST_F(WallDialog, AWrongFieldIsNamedAndNothingIsSaved)
{
    // With this left part stored, ok is refused in the first case though nothing was changed. That
    // it still reads 80 after each case shows that a refused ok stores nothing.
    writeSetting("KabeSize", "ThicknessLeft", 80);
    const std::pair<Steps, const char*> cases[] = {
        {{}, "壁厚・寄りの入力値が不正です"},
        {set(IDC_KABESIZE_THICKNESS, ""), "壁厚が未入力です"},
        {set(IDC_KABESIZE_THICKNESS, 0), "壁厚には0以下は入力できません"},
        {set(IDC_KABESIZE_LEFT_PART, "x"), "左に数値以外は入力できません"},
        {set(IDC_KABESIZE_RIGHT_PART, ""), "右が未入力です"},
        {{click(IDC_KABESIZE_LEFT_FACE), click(IDC_KABESIZE_USE_OFFSET), set(IDC_KABESIZE_OFFSET, "x")},
         "オフセットに数値以外は入力できません"},
    };
    for (const auto& [steps, message] : cases) {
        // A refused ok leaves the dialog open, so cancel has to close it.
        play(sizePage, steps, ok, cancel);
        EXPECT_THAT(messages(), ElementsAre(message));
        EXPECT_EQ(setting("KabeSize", "ThicknessLeft"), "80");
    }
}

TEST_F(WallDialog, OkKeepsTheValuesAndTheTabAndCancelForgetsTheTab)
{
    // The offset holds "x" when ok is pressed, but its box has been cleared again. The text is
    // therefore not checked, and 0 is stored as the distance.
    play("VORNADDWALL", click(IDC_KABESET_ARC), select(IDC_KABESET_ARC_METHOD, "始・終・方指定"), tab(1),
         click(IDC_KABESIZE_LEFT_FACE), click(IDC_KABESIZE_USE_OFFSET), set(IDC_KABESIZE_OFFSET, "x"),
         click(IDC_KABESIZE_USE_OFFSET), ok, enter);
    EXPECT_EQ(setting("KabeSet", "CreateType"), "2");
    EXPECT_EQ(setting("KabeSet", "ArcType"), "2");
    // With the left face on the line, the left part is 0 and the right part the whole thickness of
    // 150.
    EXPECT_EQ(setting("KabeSize", "ThicknessLeft"), "0.000000");
    EXPECT_EQ(setting("KabeSize", "ThicknessRight"), "150.000000");
    EXPECT_EQ(setting("KabeSize", "OffsetDist"), "0.000000");

    // The tab stored by ok is shown here once more; this cancel forgets it, so the next opening
    // starts at the first tab.
    play("VORNADDWALL", cancel);
    EXPECT_EQ(dialog().shownTab, 1);
    EXPECT_TRUE(control(IDC_KABESIZE_LEFT_FACE).checked);
    play("VORNADDWALL", cancel);
    EXPECT_EQ(dialog().shownTab, 0);
}

TEST_F(WallDialog, OddStoredValuesAreShownAsFarAsTheyCanBe)
{
    // No kind of wall has the number 5. The arc button is checked for it, but the arc method stays
    // disabled.
    writeSetting("KabeSet", "CreateType", 5);
    writeSetting("KabeSet", "CreateLayer", "gone");
    writeSetting("KabeSize", "Thickness_list", "100,thick,150,150.0");
    play("VORNADDWALL");
    EXPECT_TRUE(control(IDC_KABESET_ARC).checked);
    EXPECT_FALSE(control(IDC_KABESET_ARC_METHOD).enabled);
    // The stored layer is not in the drawing, so layer 0 is shown.
    EXPECT_EQ(control(IDC_KABESET_LAYER).text, "0");
    play(sizePage);
    // The index counts from zero, so all four entries were kept, the unreadable one too, and of
    // the two that equal 150 the later is selected.
    EXPECT_EQ(control(IDC_KABESIZE_THICKNESS).selection, 3);
}

} // namespace
