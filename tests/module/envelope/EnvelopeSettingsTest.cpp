/*
 * Plays the envelope settings command with scripted dialog input and checks how layers move
 * between the excluded list and the other one. Each test sets up or changes the stored
 * EnveSet/Layer value, runs the dialog, then compares both lists and the comma-separated names
 * written back.
 */
#include "EnvelopeTest.h"

#include "resources/envelope/resource.h"

namespace {

using namespace support;
using namespace testing;

struct EnvelopeSettings : EnvelopeTest {
    EnvelopeSettings()
    {
        // The base fixture has already added 壁, so the lists start in the order 0, 壁, A, WALL, B.
        for (const char* layer : {"A", "WALL", "B"})
            addLayer(layer);
    }

    std::vector<std::string> excluded() const { return control(IDC_ENVESET_EXCLUDED).items; }
    std::vector<std::string> others() const { return control(IDC_ENVESET_LAYERS).items; }
};

TEST_F(EnvelopeSettings, OnFirstUseEveryLayerIsExcludedWhichExcludesNone)
{
    removeSetting("EnveSet", "Layer");
    play("VORNENVESET", ok);
    EXPECT_EQ(dialog().caption, "包絡設定");
    EXPECT_TRUE(dialog().hasIcon);
    EXPECT_THAT(excluded(), ElementsAre("0", "壁", "A", "WALL", "B"));
    EXPECT_THAT(others(), IsEmpty());
    EXPECT_EQ(setting("EnveSet", "Layer"), "0,壁,A,WALL,B");
}

TEST_F(EnvelopeSettings, SelectedLayersMoveInTheirOrderToTheEndOfTheOtherList)
{
    // 壁 returns behind WALL, not to its old place after 0, because a moved layer is appended.
    play("VORNENVESET", then([&] { EXPECT_THAT(excluded(), IsEmpty()); }), select(IDC_ENVESET_LAYERS, "B"),
         selectMore(IDC_ENVESET_LAYERS, "壁"), click(IDC_ENVESET_ADD), select(IDC_ENVESET_LAYERS, "A"),
         click(IDC_ENVESET_ADD), select(IDC_ENVESET_EXCLUDED, "壁"), click(IDC_ENVESET_REMOVE), ok);
    EXPECT_THAT(excluded(), ElementsAre("B", "A"));
    EXPECT_THAT(others(), ElementsAre("0", "WALL", "壁"));
    EXPECT_EQ(setting("EnveSet", "Layer"), "B,A");

    play("VORNENVESET", select(IDC_ENVESET_EXCLUDED, "B"), selectMore(IDC_ENVESET_EXCLUDED, "A"),
         click(IDC_ENVESET_REMOVE), ok);
    EXPECT_EQ(setting("EnveSet", "Layer"), "");
}

TEST_F(EnvelopeSettings, StoredNamesMatchExactlyAndThoseOfMissingLayersAreDropped)
{
    // Only B survives: wall differs from WALL in case, and gone names no layer, so OK stores B
    // alone.
    writeSetting("EnveSet", "Layer", "wall,B,gone");
    play("VORNENVESET", ok);
    EXPECT_THAT(excluded(), ElementsAre("B"));
    EXPECT_THAT(others(), ElementsAre("0", "壁", "A", "WALL"));
    EXPECT_EQ(setting("EnveSet", "Layer"), "B");
}

TEST_F(EnvelopeSettings, CancelKeepsTheSetting)
{
    writeSetting("EnveSet", "Layer", "A");
    // A leaves the list before the cancel, so a dialog that saved on each click would fail here.
    play("VORNENVESET", select(IDC_ENVESET_EXCLUDED, "A"), click(IDC_ENVESET_REMOVE), cancel);
    EXPECT_EQ(setting("EnveSet", "Layer"), "A");
}

} // namespace
