/*
 * Looks up each name on the command stack in the readme and the help page, so a new command needs
 * an entry in both.
 */
#include "editor/CommandStack.h"
#include "support/HostTest.h"
#include "support/Places.h"
#include "support/UserFolder.h"
#include "system/Encoding.h"

using namespace support;
using testing::HasSubstr;

namespace {

using HostCommands = HostTest;

TEST_F(HostCommands, TheReadmeAndTheHelpNameEachOne)
{
    const std::string readme = readFile(places::sourceFolder() + "/README.md").value_or("");
    const std::string help = readFile(places::sourceFolder() + "/support/HELP/Quorvin.html").value_or("");
    const std::vector<std::wstring> names = host::commandStack().names();
    // Without this, an empty list would pass unchecked.
    ASSERT_GT(names.size(), 30U);
    for (const std::wstring& name : names) {
        const std::string command = host::toUtf8(name);
        // The delimiters keep a short name from matching inside a longer one.
        EXPECT_THAT(readme, HasSubstr("`" + command + "`"));
        EXPECT_THAT(help, HasSubstr("<code>" + command + "</code>"));
    }
}

} // namespace
