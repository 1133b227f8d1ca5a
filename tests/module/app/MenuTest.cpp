// A newcomer finds every command in the menu, and its walkthrough and its help exist.

#include "support/ModuleTest.h"
#include "support/Places.h"
#include "system/Encoding.h"

#include "editor/CommandStack.h"
#include "editor/Host.h"
#include <host/Menus.h>

#include <filesystem>
#include <set>

namespace {

using namespace support;
using namespace testing;

// Must follow the number of commands in the module: both the command stack and the menu are held
// to it.
constexpr std::size_t kCommands = 115;

struct Menu : ModuleTest {};

TEST_F(Menu, NamesEachOfTheModulesCommandsOnceWithItsWalkthroughAndItsHelp)
{
    std::vector<std::string> named;
    for (const AcadPopupMenu* menu : acedGetIDispatch(true)->MenuBar()) {
        for (const AcadPopupMenu::Item& item : menu->items) {
            if (!item.isSeparator())
                named.push_back(host::toUtf8(item.command));
        }
    }
    // Taken while the module is still loaded, as are the lookups below; after unloadModules its
    // commands are gone from the stack.
    const std::size_t withModule = host::commandStack().size();
    for (const std::string& command : named)
        EXPECT_NE(host::commandStack().find(host::fromUtf8(command)), nullptr) << command << " is not a command";
    theHost().unloadModules();
    // The difference leaves out the commands that stay on the stack without the module.
    EXPECT_EQ(withModule - host::commandStack().size(), kCommands) << "the module's own commands";

    // The set drops repeats and the vector keeps them, so both sizes can equal kCommands only if
    // no name occurs twice.
    EXPECT_EQ(std::set<std::string>(named.begin(), named.end()).size(), kCommands);
    EXPECT_EQ(named.size(), kCommands) << "each once";

    // If the help cannot be read, the text is empty and each command is reported by name.
    const std::string help = readFile(places::binFolder() + "/Support/HELP/Quorvin.html").value_or("");
    const std::filesystem::path walkthroughs = places::sourceFolder() + "/tests/walkthroughs";
    for (const std::string& command : named) {
        EXPECT_TRUE(std::filesystem::exists(walkthroughs / (command + ".scr"))) << command << " has no walkthrough";
        EXPECT_THAT(help, HasSubstr("id=\"" + command + "\"")) << command << " has no help";
    }
}

} // namespace
