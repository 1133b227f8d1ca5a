/*
 * Runs the continuous envelope command on one wall crossed by a second and met from below by two
 * more, and checks the type it offers, the type it stores and the lines that remain. The command
 * goes from junction to junction until Escape at the type prompt, so one script can cover several.
 */
#include "EnvelopeTest.h"

namespace {

using namespace support;
using namespace testing;

struct ContinuousEnvelope : EnvelopeTest {
    const Wall through = straight({0, 0}, {4000, 0});
    const Wall left = straight({1000, -1000}, {1000, -50}), right = straight({3000, -1000}, {3000, -50});
    const Wall cross = straight({2000, -1000}, {2000, 1000});

    ContinuousEnvelope()
    {
        for (const Wall& wall : {through, left, right, cross})
            draw({}, wall);
    }

    static std::string promptFor(const char* type)
    {
        return std::string("\n包絡タイプを選択[十字(C)/T字(T)/L字(L)]: <") + type + ">";
    }

    bool asked(const char* type) const
    {
        return std::find(prompts().begin(), prompts().end(), promptFor(type)) != prompts().end();
    }
};

TEST_F(ContinuousEnvelope, TheTypeIsKeptFromJunctionToJunctionAndFromRunToRun)
{
    play("VORNENVECONTINUE", "T", pickSides({}, through, 0.1), pickSides({}, left), enter, pickSides({}, through, 0.9),
         pickSides({}, right), escape);
    EXPECT_TRUE(asked("C"));
    EXPECT_EQ(setting("EnveContinue", "Type"), "T");
    // The long wall keeps two ends and one whole side, and its other side falls into three: 6.
    // Each joined wall loses an end: 3.
    EXPECT_THAT(lines(), SizeIs(6 + 3 + 3 + 4)) << "two Ts, and the cross as it was";

    play("VORNENVECONTINUE", "c", pickSides({}, through, 0.4), pickSides({}, cross), escape);
    EXPECT_TRUE(asked("T"));
    EXPECT_EQ(setting("EnveContinue", "Type"), "C");
    EXPECT_THAT(strokes(), OutlineOfUnion({through.area, left.area, right.area, cross.area}));
}

TEST_F(ContinuousEnvelope, EscapeWhilePickingGoesBackToTheType)
{
    removeSetting("EnveContinue", "Type");
    // The first Escape drops the half-picked junction and returns to the type prompt; the last
    // one, given at that prompt, ends the command. The prompt therefore appears three times.
    play("VORNENVECONTINUE", enter, pickSides({}, through, 0.4), escape, enter, pickSides({}, through, 0.4),
         pickSides({}, cross), escape);
    EXPECT_EQ(std::count(prompts().begin(), prompts().end(), promptFor("C")), 3);
    EXPECT_EQ(setting("EnveContinue", "Type"), "C");
}

TEST_F(ContinuousEnvelope, AnOddStoredTypeIsOfferedAsItIsAndRunsACross)
{
    writeSetting("EnveContinue", "Type", "c");
    play("VORNENVECONTINUE", enter, pickSides({}, through, 0.4), pickSides({}, cross), escape);
    EXPECT_TRUE(asked("c"));
    EXPECT_EQ(setting("EnveContinue", "Type"), "c");
    // Both crossing walls have two ends and two sides cut in half, 6 lines each; the two others
    // keep their 4.
    EXPECT_THAT(lines(), SizeIs(6 + 6 + 4 + 4)) << "the cross is opened";
}

} // namespace
