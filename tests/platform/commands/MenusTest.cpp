/*
 * Loads small menu files through menuload and checks the menu bar and the groups that result, for
 * a good file and for malformed ones.
 */
#include "support/HostTest.h"

#include <host/Commands.h>
#include <host/Menus.h>

#include <fstream>

using namespace support;

namespace {

class Menus : public HostTest {
protected:
    int load(const char* content) const
    {
        // The temporary stream closes here, before menuload reads the file.
        std::ofstream(tempPath("plan.cui")) << content;
        return acedCommand(RTSTR, L"menuload", RTSTR, modulePath("plan.cui").c_str(), RTNONE);
    }

    static const std::vector<const AcadPopupMenu*>& bar() { return acedGetIDispatch(false)->MenuBar(); }
};

constexpr const char* kMenuFile =
    "; two menus\r\ngroup Plan\r\n\r\nmenu 壁・柱\r\n  壁 (t=150) = WALL\r\n  ---\r\nmenu 面積\r\n";

TEST_F(Menus, AGroupIsLoadedOnceAndTakesItsMenusAwayWithIt)
{
    ASSERT_EQ(load(kMenuFile), RTNORM);
    EXPECT_EQ(load(kMenuFile), RTERROR);
    // Showing a menu twice must not list it twice, and the second menu is shown and hidden again,
    // so one remains.
    play("-TOOLBAR", "壁・柱", "S", "-TOOLBAR", "壁・柱", "S", "-toolbar", "面積", "S", "-toolbar", "面積", "h");
    ASSERT_EQ(bar().size(), 1U);
    ASSERT_EQ(bar()[0]->items.size(), 2U);
    EXPECT_EQ(bar()[0]->items[0].label, L"壁 (t=150)");
    EXPECT_EQ(bar()[0]->items[0].command, L"WALL");
    EXPECT_TRUE(bar()[0]->items[1].isSeparator());

    // The group was loaded as "Plan"; case does not matter.
    play("MENUUNLOAD", "plan");
    EXPECT_FALSE(acedIsMenuGroupLoaded(L"Plan"));
    EXPECT_TRUE(bar().empty());
}

TEST_F(Menus, AFileThatMakesNoSenseLoadsNothing)
{
    // In turn: nothing, a menu without a group, an item without a menu, an item without a command,
    // and two groups.
    for (const char* content :
         {"", "menu A\n", "group G\n  a = B\n", "group G\nmenu A\n  no command\n", "group G\ngroup H\n"})
        EXPECT_EQ(load(content), RTERROR) << content;
    EXPECT_EQ(acedGetIDispatch(false)->MenuGroups()->Count(), 0);
}

} // namespace
