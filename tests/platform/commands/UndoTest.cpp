#include "support/Drawing.h"
#include "support/HostTest.h"

#include <host/Commands.h>

using namespace support;

namespace {

class Undo : public HostTest {
protected:
    Steps draw()
    {
        return commandFor([] { add(Line{{0, 0}, {100, 0}}); });
    }
};

TEST_F(Undo, ACommandIsOneStepWithAllThatItDrives)
{
    const Steps replaceAll = commandFor([] {
        acedCommand(RTSTR, L".UNDO", RTSTR, L"_BE", RTSTR, L"ERASE", RTSTR, L"ALL", RTSTR, L"", RTNONE);
        acedCommand(RTSTR, L".UNDO", RTSTR, L"_E", RTNONE);
        add(Circle{{0, 0}, 5});
    });
    play(draw(), replaceAll, "REGEN", "U");
    EXPECT_THAT(entityKinds(), testing::ElementsAre("LINE"));
}

TEST_F(Undo, TakesACountAndTreatsAGroupAsOne)
{
    play(draw(), draw(), draw(), "UNDO", "BE", draw(), draw(), "UNDO", "E", "UNDO", 2);
    EXPECT_EQ(lines().size(), 2U);
    play("UNDO", 9);
    EXPECT_EQ(lines().size(), 0U);
}

} // namespace
