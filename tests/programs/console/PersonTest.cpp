// What differs for a person at a terminal.

#include "script/Player.h"
#include "support/UserFolder.h"
#include "system/Encoding.h"

#include <gmock/gmock.h>

#include <deque>

using testing::HasSubstr;

namespace {

// Plays typed lines to a player in terminal mode and gathers what it writes in one string, so that
// each test compares the answers and the screen.
struct Person : testing::Test {
    void types(std::deque<std::wstring> lines)
    {
        // The lambda owns its copy of the lines and takes one a call. Asking beyond the last
        // throws from at().
        const auto nextLine = [lines]() mutable {
            const std::wstring line = lines.at(0);
            lines.pop_front();
            return std::optional(line);
        };
        player.start({L"terminal", nextLine, true});
    }

    std::wstring screen;
    script::Player player{[this](std::wstring_view text) { screen += text; }};
};

TEST_F(Person, IsToldWhatIsWrongAndAskedAgain)
{
    types({L":ok", L"1,2"});
    EXPECT_EQ(player.ask({host::PromptKind::Point, L"\n点:"}).text, L"1,2");
    EXPECT_EQ(screen, L"点:\":ok\": no dialog or question is open\n点:");
    EXPECT_FALSE(player.failure());
}

TEST_F(Person, ConfirmsAnOverwrite)
{
    const support::UserFolder folder;
    support::writeFile(folder.path("old"), "x");
    const std::wstring prefix = host::fromUtf8(folder.path());
    types({L":file " + prefix + L"/old", L":no", L":file " + prefix + L"/new"});
    // The first name exists, so the player asks; :no refuses it, and the third line is taken
    // instead.
    EXPECT_EQ(player.chooseFile({host::FileChoice::Kind::Save}), prefix + L"/new");
    EXPECT_THAT(screen, HasSubstr(L"[message] " + prefix + L"/old"));
}

} // namespace
