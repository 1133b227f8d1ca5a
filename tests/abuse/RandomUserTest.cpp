// The random user must give the same answers for the same seed, or no fault that it finds could be followed up.
#include "RandomUser.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using host::Answer;
using host::PromptKind;

// Reduces an answer to what the tests compare. The z of a point is left out, so two answers that
// differ only there count as equal.
struct Said {
    Answer::Kind kind;
    std::wstring text;
    double x;
    double y;

    // Comparing two vectors of these with EXPECT_EQ needs ==, which a defaulted <=> brings along.
    auto operator<=>(const Said&) const = default;
};

// The landmarks and the command name are fixed, so two calls can differ only by seed, kind and
// prompt.
std::vector<Said> answersOf(std::uint64_t seed, PromptKind kind, const std::wstring& prompt)
{
    abuse::RandomUser user(seed, "/nowhere");
    user.startCommand(L"VORNTEST", {{0, 0, 0}, {3640, 2730, 0}});
    // The command prompt has to come first, since the name given to startCommand is the answer to
    // it.
    EXPECT_EQ(user.ask({PromptKind::Command}).text, L"VORNTEST");
    std::vector<Said> said;
    for (int count = 0; count < abuse::RandomUser::kPatience; ++count) {
        const Answer answer = user.ask({kind, prompt});
        said.push_back({answer.kind, answer.text, answer.point.x, answer.point.y});
    }
    return said;
}

TEST(RandomUser, GivesTheSameAnswersForTheSameSeed)
{
    for (const PromptKind kind :
         {PromptKind::Point, PromptKind::Distance, PromptKind::Keyword, PromptKind::Selection}) {
        EXPECT_EQ(answersOf(7, kind, L"\nx"), answersOf(7, kind, L"\nx"));
        // Another seed must change the answers, or a user who ignored the seed would pass the line
        // above.
        EXPECT_NE(answersOf(7, kind, L"\nx"), answersOf(8, kind, L"\nx"));
    }
}

TEST(RandomUser, AnswersKeywordsFromThePromptAndSomeThatAreNot)
{
    std::set<std::wstring> typed;
    for (const Said& said : answersOf(3, PromptKind::Keyword, L"\n操作 [開始(BE)/終了(E)/Undo] <1>: "))
        typed.insert(said.text);
    for (const wchar_t* keyword : {L"BE", L"E", L"Undo", L""})
        EXPECT_TRUE(typed.contains(keyword)) << keyword;
    // An entry of the prompt is not typed whole: of 開始(BE) only the part in brackets is a keyword.
    EXPECT_FALSE(typed.contains(L"開始(BE)"));
    // Four of the texts are the expected ones, so at least two others must have been typed.
    EXPECT_GT(typed.size(), 5u) << "wrong words too";
}

TEST(RandomUser, GivesUpOnACommandThatKeepsAsking)
{
    abuse::RandomUser user(1, "/nowhere");
    user.startCommand(L"VORNTEST", {});
    user.ask({PromptKind::Command});
    for (int count = 0; count < abuse::RandomUser::kPatience; ++count)
        user.ask({PromptKind::Point, L"\nx"});
    EXPECT_EQ(user.ask({PromptKind::Point, L"\nx"}).kind, Answer::Kind::Escape);
    // Counts from 1 because the ask above already took the first ESC. With 60 as the patience,
    // asks 61 to 120 get ESC and ask 121 gets the end of the input.
    for (int count = 1; count < abuse::RandomUser::kPatience; ++count)
        user.ask({PromptKind::Point, L"\nx"});
    EXPECT_EQ(user.ask({PromptKind::Point, L"\nx"}).kind, Answer::Kind::EndOfInput);
    EXPECT_EQ(user.ask({PromptKind::Command}).kind, Answer::Kind::EndOfInput) << "one command at a time";
}

} // namespace
