/*
 * Restyles existing texts with the attribute editing command and follows what becomes of their
 * frames. The fixture places two framed texts turned by 30 degrees, then writes the settings for
 * the edit; a test may change those before playing the command over both texts. A frame is tied to
 * its text by the text's handle, so the tests compare links as well as positions, also for copies
 * and for locked layers.
 */
#include "TextTest.h"
#include "resources/text/resource.h"
#include "wrap/entities/CVykEntity.h"

#include <algorithm>
#include <numbers>

namespace {

using namespace support;
using namespace testing;

struct AttributeEdit : TextTest {
    // The texts have to be placed before editWith, though the two use separate settings: SetTxt
    // shapes the new texts, EditAttText the edit. The last call makes no frame and no angle the
    // starting point of each test.
    AttributeEdit()
    {
        addLayer("注記");
        useTextSettings("SetTxt", true, 1, true, 30);
        play("VORNADDTXTBL", Point{0, 0}, "1000");
        play("VORNADDTXTBL", Point{0, 1000}, "2000");
        editWith(false, false, 0);
    }

    // Only writes settings, which the next play of the command picks up. The height 5 comes out as
    // 500 in the drawing.
    void editWith(bool framed, bool angled, double angle)
    {
        useTextSettings("EditAttText", framed, 1, angled, angle);
        writeSetting("EditAttText", "CreateLayer", "注記");
        writeSetting("EditAttText", "TextHeight", "5");
    }

    // Stops before the dialog's answer, so a test still has to add ok.
    const Steps both{"VORNEDITATTTEXT", window({-500, -500}, {3000, 3000}), enter};
};

TEST_F(AttributeEdit, TheTextsTakeTheSettingsAndLoseTheirOldFrames)
{
    // Frames must exist first, or finding none after the edit would prove nothing.
    ASSERT_EQ(frames().size(), 2U);
    play(both, ok);
    EXPECT_EQ(dialog().caption, "文字属性編集");
    EXPECT_THAT(frames(), IsEmpty());
    EXPECT_THAT(texts("注記"), ElementsAre(Text{"1000", {0, 0}, 500}, Text{"2000", {0, 1000}, 500}));
}

TEST_F(AttributeEdit, FramesCopiedWithTheirTextsBelongToTheCopies)
{
    // Two corner points given one after the other. Inside this test the name hides the window()
    // helper.
    const Steps window{Point{-1000, -1000}, Point{3000, 3000}};
    const Steps copies[] = {{"VORNSCOPECOPY", window, "1", Point{9000, -1000}},
                            {"VORNCUTSCOPECOPY", window, "2", Point{9000, -1000}},
                            {"VORNCUTCOPY", window, Point{9000, -1000}}};
    for (const Steps& copy : copies) {
        newDrawing();
        // A new drawing lacks what the fixture prepared, so the scale, the layers and both texts
        // are made again for each copy command.
        setUpDrawing(100);
        addLayer(kLayer);
        addLayer("注記");
        play("VORNADDTXTBL", Point{0, 0}, "1000");
        play("VORNADDTXTBL", Point{0, 1000}, "2000");
        play(copy);
        // Every text, original or copied, needs a frame of its own. The link must lead to a text
        // that still exists, and the frame must enclose that same text; a copied frame still tied
        // to the original would pass the first check and fail the second.
        ASSERT_THAT(frames(), SizeIs(singleTexts().size()));
        const std::vector<AcDbObjectId> placed = singleTexts();
        for (const AcDbObjectId frame : frames()) {
            const auto linked = std::ranges::find(placed, linkOf(frame), handleOf);
            ASSERT_NE(linked, placed.end()) << "a frame names a text that is gone";
            const Box text = extentsOf(*linked), box = extentsOf(frame);
            EXPECT_TRUE(box.left <= text.left && text.right <= box.right && box.bottom <= text.bottom &&
                        text.top <= box.top)
                << "a frame names a text that it does not hold";
        }
    }

    // Restyled without frames, the originals lose theirs, and the copies keep theirs.
    ASSERT_THAT(frames(), SizeIs(4));
    // The window of this selection ends at x 3000, so it takes the two originals and leaves the
    // copies near x 9000.
    play(both, ok);
    EXPECT_THAT(frames(), SizeIs(2));
}

TEST_F(AttributeEdit, ATextOrAFrameOnALockedLayerKeepsTheTextAsItWas)
{
    // The first text's frame goes onto a locked layer, then the second text itself.
    addLayer("locked");
    // Ids and looks are noted before anything changes. Both entities are moved to the layer while
    // it is still open, and it is locked only afterwards.
    const std::vector<AcDbObjectId> before = singleTexts(), framed = frames();
    const std::vector<Text> looks = texts();
    run([&] { CVykEntity(framed[0]).setLayer(L"locked"); });
    run([&] { CVykEntity(before[1]).setLayer(L"locked"); });
    addLayer("locked", LayerState::Locked);
    // With frames on, an edit would draw new ones. Equal ids afterwards show that the old frames
    // were not replaced.
    editWith(true, false, 0);
    play(both, ok);
    EXPECT_EQ(frames(), framed);
    EXPECT_EQ(texts()[0], looks[0]);
    EXPECT_EQ(texts()[1].height, looks[1].height);
    // The first text counts because its frame is locked, the second because it is locked itself.
    EXPECT_THAT(transcript(), HasSubstr("2 個はロックされた画層"));
}

TEST_F(AttributeEdit, NewFramesAreDrawnRoundTheTurnedTexts)
{
    editWith(true, true, 90);
    play(both, ok);
    const auto restyled = singleTexts();
    ASSERT_EQ(frames().size(), 2U);
    for (std::size_t i = 0; i < 2; ++i) {
        // The frames are new entities, so each one must carry the handle of the text it was drawn
        // for.
        EXPECT_EQ(linkOf(frames()[i]), handleOf(restyled[i]));
        EXPECT_NEAR(textAt(restyled[i]).rotation(), std::numbers::pi / 2, 1e-9);
    }
    // A turned frame still holds its text.
    const Box text = extentsOf(restyled[0]);
    const Box frame = extentsOf(frames()[0]);
    EXPECT_LE(frame.left, text.left);
    EXPECT_GE(frame.right, text.right);
    EXPECT_LE(frame.bottom, text.bottom);
    EXPECT_GE(frame.top, text.top);
}

TEST_F(AttributeEdit, WithoutAnAngleATurnedTextStandsUpright)
{
    // The texts stand at 30 degrees, and an edit without an angle does not keep that but sets
    // exactly 0.
    play(both, ok);
    for (const AcDbObjectId id : singleTexts())
        EXPECT_EQ(textAt(id).rotation(), 0);
}

TEST_F(AttributeEdit, AnEmptySelectionOpensNoDialog)
{
    // Enter without a selection ends the command before the dialog, and the frames stay.
    play("VORNEDITATTTEXT", enter);
    EXPECT_THAT(dialogsShown(), IsEmpty());
    EXPECT_EQ(frames().size(), 2U);
}

} // namespace
