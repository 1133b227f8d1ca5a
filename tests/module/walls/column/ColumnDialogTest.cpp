/*
 * Drives the column dialog's pages and reads back its buttons, pictures, messages and stored
 * settings. Tests seed settings, open the dialog on the page of interest and often stop with it
 * open, so that control() shows its last state. Edits made without ok are not stored, which lets
 * successive plays in a test start from the same settings. Several cases concern the link between
 * pages: the shape chosen on the size page decides which alignments the anchor page offers.
 */
#include "ColumnTest.h"

namespace {

using namespace support;
using namespace testing;

struct ColumnDialog : ColumnTest {
    const Steps yoriPage{"VORNADDCOLUMN", tab(2)};

    // Collects every pressed button of the dialog, so comparing with a single id also proves that
    // no second anchor stayed down.
    std::vector<int> pressedAnchors() const
    {
        std::vector<int> pressed;
        for (const ControlState& state : dialog().controls) {
            if (state.pressed)
                pressed.push_back(state.id);
        }
        return pressed;
    }
};

TEST_F(ColumnDialog, TheAnchorButtonsFollowTheAlignment)
{
    // Each row starts from the stored centre alignment, since no row ends with ok. The fifth shows
    // that a face is not remembered: after going to centre and back, the top left is pressed, not
    // the right.
    const std::tuple<Steps, int, int> cases[] = {
        {{}, IDC_HASHIRAYORI_CENTRE, IDB_HASHIRA_AT_CENTRE},
        {click(IDC_HASHIRAYORI_BY_FACE), IDC_HASHIRAYORI_TOP_LEFT, IDB_HASHIRA_AT_TOP_LEFT},
        {{click(IDC_HASHIRAYORI_BY_FACE), click(IDC_HASHIRAYORI_RIGHT)}, IDC_HASHIRAYORI_RIGHT, IDB_HASHIRA_AT_RIGHT},
        {{click(IDC_HASHIRAYORI_BY_FACE), click(IDC_HASHIRAYORI_RIGHT), click(IDC_HASHIRAYORI_BY_CENTRE)},
         IDC_HASHIRAYORI_CENTRE,
         IDB_HASHIRA_AT_CENTRE},
        {{click(IDC_HASHIRAYORI_BY_FACE), click(IDC_HASHIRAYORI_RIGHT), click(IDC_HASHIRAYORI_BY_CENTRE),
          click(IDC_HASHIRAYORI_BY_FACE)},
         IDC_HASHIRAYORI_TOP_LEFT,
         IDB_HASHIRA_AT_TOP_LEFT},
        {{click(IDC_HASHIRAYORI_BY_FACE), click(IDC_HASHIRAYORI_BOTTOM_LEFT)},
         IDC_HASHIRAYORI_BOTTOM_LEFT,
         IDB_HASHIRA_AT_BOTTOM_LEFT},
    };
    for (const auto& [steps, pressed, picture] : cases) {
        play(yoriPage, steps);
        EXPECT_THAT(pressedAnchors(), ElementsAre(pressed));
        EXPECT_EQ(control(IDC_HASHIRAYORI_PICTURE).pictureId, picture);
        // The centre button and the face buttons exclude each other, so each row expects exactly
        // one of the two groups to be enabled.
        const bool byFace = pressed != IDC_HASHIRAYORI_CENTRE;
        EXPECT_EQ(control(IDC_HASHIRAYORI_CENTRE).enabled, !byFace);
        EXPECT_EQ(control(IDC_HASHIRAYORI_TOP).enabled, byFace);
    }
}

TEST_F(ColumnDialog, ARoundColumnIsAlignedByItsCentreOnly)
{
    // These settings contradict each other: a round shape together with a face alignment and a
    // face position. The shape wins, and a plain ok then writes the corrected 0 and 0 back.
    writeSetting("HashiraSize", "Shape", 1);
    writeSetting("HashiraYori", "YoriType", 1);
    writeSetting("HashiraYori", "YoriPos", 3);
    play(yoriPage);
    EXPECT_TRUE(control(IDC_HASHIRAYORI_BY_CENTRE).checked);
    EXPECT_FALSE(control(IDC_HASHIRAYORI_BY_FACE).enabled);
    EXPECT_THAT(pressedAnchors(), ElementsAre(IDC_HASHIRAYORI_CENTRE));
    EXPECT_EQ(control(IDC_HASHIRAYORI_PICTURE).pictureId, IDB_HASHIRA_AT_CENTRE);
    play(yoriPage, ok);
    EXPECT_EQ(setting("HashiraYori", "YoriType"), "0");
    EXPECT_EQ(setting("HashiraYori", "YoriPos"), "0");

    // Changing to square makes the face alignment available again but does not select it.
    play("VORNADDCOLUMN", tab(1), click(IDC_HASHIRASIZE_SQUARE), tab(2));
    EXPECT_TRUE(control(IDC_HASHIRAYORI_BY_FACE).enabled);
    EXPECT_TRUE(control(IDC_HASHIRAYORI_BY_CENTRE).checked);
    // The checks inside then() run while the dialog still shows the round shape, before the click
    // that changes it. The shape is still round here because the previous play ended without ok.
    play("VORNADDCOLUMN", tab(1), then([&] {
             EXPECT_EQ(control(IDC_HASHIRASIZE_PICTURE).pictureId, IDB_HASHIRA_ROUND);
             EXPECT_FALSE(control(IDC_HASHIRASIZE_Y).enabled);
         }),
         click(IDC_HASHIRASIZE_SQUARE));
    EXPECT_EQ(control(IDC_HASHIRASIZE_PICTURE).pictureId, IDB_HASHIRA_SQUARE);
    EXPECT_TRUE(control(IDC_HASHIRASIZE_Y).enabled);
}

TEST_F(ColumnDialog, FaceAlignmentWithoutAFaceOpensOnTheTopLeft)
{
    writeSetting("HashiraYori", "YoriType", 1);
    writeSetting("HashiraYori", "YoriPos", 0);
    play(yoriPage);
    EXPECT_THAT(pressedAnchors(), ElementsAre(IDC_HASHIRAYORI_TOP_LEFT));
    EXPECT_EQ(control(IDC_HASHIRAYORI_PICTURE).pictureId, IDB_HASHIRA_AT_TOP_LEFT);
}

TEST_F(ColumnDialog, AWrongSizeOrOffsetIsNamedAndNothingIsSaved)
{
    // The third row gives X a valid 600, so that only Y can be at fault.
    const std::pair<Steps, const char*> cases[] = {
        {{tab(1), set(IDC_HASHIRASIZE_X, "")}, "ｻｲｽﾞ：Xが未入力です"},
        {{tab(1), set(IDC_HASHIRASIZE_X, "x")}, "ｻｲｽﾞ：Xに数値以外は入力できません"},
        {{tab(1), set(IDC_HASHIRASIZE_X, 600), set(IDC_HASHIRASIZE_Y, 0)}, "ｻｲｽﾞ：Yには0以下は入力できません"},
        {{tab(2), set(IDC_HASHIRAYORI_X, "")}, "寄り：Xが未入力です"},
        {{tab(2), set(IDC_HASHIRAYORI_Y, "a")}, "寄り：Yに数値以外は入力できません"},
    };
    for (const auto& [steps, message] : cases) {
        // The offset of -50 is valid by itself and is entered before the faulty step. Finding
        // YoriX still at 0 shows that a refused ok does not save the other fields either.
        play("VORNADDCOLUMN", tab(2), set(IDC_HASHIRAYORI_X, -50), steps, ok, cancel);
        EXPECT_THAT(messages(), ElementsAre(message));
        EXPECT_EQ(setting("HashiraYori", "YoriX"), "0");
    }
    // A round column has no Y size, so "abc" raises no message and is stored as 0.
    play("VORNADDCOLUMN", tab(1), set(IDC_HASHIRASIZE_Y, "abc"), click(IDC_HASHIRASIZE_ROUND), tab(2),
         set(IDC_HASHIRAYORI_X, -50), ok);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_EQ(setting("HashiraSize", "SizeY"), "0.000000");
    EXPECT_EQ(setting("HashiraSize", "Shape"), "1");
    EXPECT_EQ(setting("HashiraYori", "YoriX"), "-50.000000");
}

TEST_F(ColumnDialog, TheSizeIsShownByItsLastItemOrAsText)
{
    // Items are compared as numbers: both "600" and "600.0" equal 600, and the later one, index 3,
    // is selected. The "x" matches nothing. A size of 650 is not in the list, so it appears as
    // text with selection -1.
    writeSetting("HashiraSize", "Size_list_x", "500,600,x,600.0");
    const std::pair<int, int> cases[] = {{600, 3}, {650, -1}};
    for (const auto& [size, selection] : cases) {
        writeSetting("HashiraSize", "SizeX", size);
        play("VORNADDCOLUMN", tab(1));
        EXPECT_EQ(control(IDC_HASHIRASIZE_X).selection, selection);
        EXPECT_EQ(control(IDC_HASHIRASIZE_X).text, selection < 0 ? "650" : "600.0");
    }
}

TEST_F(ColumnDialog, TheLayersAndThePlacementAreKept)
{
    addLayer("grid-b");
    // The two settings disagree about the grid layer, and the one in the Grid section wins. The ok
    // further down then writes grid-b over the "0" here.
    writeSetting("HashiraSet", "SearchLayer", "0");
    writeSetting("Grid", "GridLayerName", "grid-b");
    // Without a stored placement the dialog opens on placing at crossings.
    removeSetting("Hashira", "CreateType");
    play("VORNADDCOLUMN");
    EXPECT_EQ(control(IDC_HASHIRASET_GRID_LAYER).text, "grid-b");
    EXPECT_EQ(control(IDC_HASHIRASET_LAYER).text, kLayer);
    EXPECT_TRUE(control(IDC_HASHIRA_AT_CROSSINGS).checked);

    play("VORNADDCOLUMN", select(IDC_HASHIRASET_LAYER, "0"), click(IDC_HASHIRA_ONE_BY_ONE), tab(2), ok, enter);
    EXPECT_EQ(setting("HashiraSet", "CreateLayer"), "0");
    EXPECT_EQ(setting("HashiraSet", "SearchLayer"), "grid-b");
    EXPECT_EQ(setting("Hashira", "CreateType"), "1");
    // The previous run was accepted on the third page, yet this one opens on the first, and Page
    // reads 0 after the cancel.
    play("VORNADDCOLUMN", cancel);
    EXPECT_EQ(setting("Hashira", "Page"), "0");
    EXPECT_EQ(dialog().shownTab, 0);
}

} // namespace
