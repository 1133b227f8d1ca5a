#include "TextTest.h"
#include "resources/text/resource.h"

#include <numbers>

namespace {

using namespace support;
using namespace testing;

struct AttributeEdit : TextTest {
    AttributeEdit()
    {
        addLayer("注記");
        useTextSettings("SetTxt", true, 1, true, 30);
        play("VORNADDTXTBL", Point{0, 0}, "1000");
        play("VORNADDTXTBL", Point{0, 1000}, "2000");
        editWith(false, false, 0);
    }

    void editWith(bool framed, bool angled, double angle)
    {
        useTextSettings("EditAttText", framed, 1, angled, angle);
        writeSetting("EditAttText", "CreateLayer", "注記");
        writeSetting("EditAttText", "TextHeight", "5");
    }

    const Steps both{"VORNEDITATTTEXT", window({-500, -500}, {3000, 3000}), enter};
};

TEST_F(AttributeEdit, TheTextsTakeTheSettingsAndLoseTheirOldFrames)
{
    ASSERT_EQ(frames().size(), 2U);
    play(both, ok);
    EXPECT_EQ(dialog().caption, "文字属性編集");
    EXPECT_THAT(frames(), IsEmpty());
    EXPECT_THAT(texts("注記"), ElementsAre(Text{"1000", {0, 0}, 500}, Text{"2000", {0, 1000}, 500}));
}

TEST_F(AttributeEdit, NewFramesAreDrawnRoundTheTurnedTexts)
{
    editWith(true, true, 90);
    play(both, ok);
    const auto restyled = singleTexts();
    ASSERT_EQ(frames().size(), 2U);
    for (std::size_t i = 0; i < 2; ++i) {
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
    play(both, ok);
    for (const AcDbObjectId id : singleTexts())
        EXPECT_EQ(textAt(id).rotation(), 0);
}

TEST_F(AttributeEdit, AnEmptySelectionOpensNoDialog)
{
    play("VORNEDITATTTEXT", enter);
    EXPECT_THAT(dialogsShown(), IsEmpty());
    EXPECT_EQ(frames().size(), 2U);
}

} // namespace
