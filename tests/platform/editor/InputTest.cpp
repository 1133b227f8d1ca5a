/*
 * Scripted prompts run inside a command, and each test checks the status a prompt returns and the
 * value or text it leaves behind. The helpers wrap single prompt calls. In run, the body of the
 * command comes first and its answers after it, and the prompts use the answers up in order, so
 * adding or removing a prompt shifts the later ones. Keyword matching needs no command and is
 * called directly.
 */
#include "editor/Keywords.h"
#include "editor/SystemVariables.h"
#include "editor/Values.h"
#include "support/Drawing.h"
#include "support/HostTest.h"

#include <host/Input.h>

using namespace support;
using testing::HasSubstr;

namespace {

using Input = HostTest;

std::wstring lastInput()
{
    ACHAR text[64];
    acedGetInput(text);
    return text;
}

Point askPoint(const double* base = nullptr)
{
    // Zeroed because a failed EXPECT_EQ does not leave the function, so the point is converted
    // even when the prompt gave none.
    ads_point point{};
    EXPECT_EQ(acedGetPoint(base, nullptr, point), RTNORM);
    return host::toPoint(point);
}

int pointStatus(int flags, const ACHAR* keywords)
{
    ads_point point;
    // The flags and keywords hold for the next prompt only, so they are set again right before
    // each call.
    acedInitGet(flags, keywords);
    return acedGetPoint(nullptr, nullptr, point);
}

TEST_F(Input, PointsAreAbsoluteRelativePolarOrADistanceTowardsTheCursor)
{
    run(
        [] {
            // The second answer adds (500, -10) to the first point, and the third goes 500
            // straight up from there. The last goes 50 from the base (100, 100) towards (400,
            // 500): the direction (300, 400) / 500 is (0.6, 0.8), which gives (130, 140).
            EXPECT_EQ(askPoint(), Point(1000, 250));
            EXPECT_EQ(askPoint(), Point(1500, 240));
            EXPECT_EQ(askPoint(), Point(1500, 740));
            const ads_point base{100, 100, 0};
            EXPECT_EQ(askPoint(base), Point(130, 140));
        },
        "1000,250,0", "@500,-10", "@500<90", moveTo({400, 500}), 50);
}

TEST_F(Input, RefusesWhatIsNotTheValueAskedFor)
{
    const auto point = [] { pointStatus(RSG_NONULL, L"Undo"); };
    const auto integer = [] {
        int value = 0;
        acedGetInt(nullptr, &value);
    };
    const auto positive = [] {
        double value = 0;
        acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
        acedGetReal(nullptr, &value);
    };
    // 1e999 does not fit a double, whereas 1e200 does and is refused for its size. Enter is
    // refused because of RSG_NONULL.
    for (const char* answer : {"word", "1,", "1,2,3,4", "nan,0", "1e999,0", "1e200,0", "5<", enter})
        EXPECT_THAT(misfitOf(commandFor(point), answer), HasSubstr(":2:")) << answer;
    for (const char* answer : {"1.5", "99999999999", "1,2"})
        EXPECT_THAT(misfitOf(commandFor(integer), answer), HasSubstr(":2:")) << answer;
    for (const char* answer : {"nan", "inf", "0", "-1", "12mm"})
        EXPECT_THAT(misfitOf(commandFor(positive), answer), HasSubstr(":2:")) << answer;
}

TEST_F(Input, OtherInputLetsEnterAndAnyTextThrough)
{
    constexpr int kFlags = RSG_OTHER | RSG_NONEG | RSG_NONULL;
    run(
        [] {
            // RSG_OTHER takes precedence over RSG_NONULL, so Enter ends the prompt. It also makes
            // 250 come back as text, although the cursor at (10, 10) would allow a distance.
            EXPECT_EQ(pointStatus(kFlags, nullptr), RTNONE);
            EXPECT_EQ(pointStatus(kFlags, nullptr), RTKWORD);
            EXPECT_EQ(lastInput(), L"250");
            EXPECT_EQ(pointStatus(kFlags, nullptr), RTNORM);
        },
        enter, moveTo({10, 10}), 250, Point{1, 2});
}

TEST_F(Input, ADigitKeywordWinsOverADistanceForOnePromptOnly)
{
    run(
        [] {
            EXPECT_EQ(pointStatus(0, L"1 2 3"), RTKWORD);
            EXPECT_EQ(lastInput(), L"2");
            // No keywords are set for this prompt, so the same answer 2 is now a distance towards
            // (10, 0).
            EXPECT_EQ(askPoint(), Point(2, 0));
        },
        moveTo({10, 0}), 2, 2);
}

TEST(Keywords, MatchWholeOrByTheirCapitals)
{
    struct Row {
        const wchar_t* list;
        const wchar_t* word;
        const wchar_t* name;
    };
    // Case is ignored, and an abbreviation must hold at least the capitals: BE for BEgin, all of
    // ALL. A whole match beats an earlier word's capitals, as T does before Top. Words after the
    // underscore are the global names, so the local u for Ue yields Top.
    for (const auto& [list, word, name] : {Row{L"C S L", L"s", L"S"},
                                           {L"BEgin End", L"_BE", L"BEgin"},
                                           {L"BEgin End", L"b", L""},
                                           {L"BEgin End", L"begi", L"BEgin"},
                                           {L"eXit", L"x", L"eXit"},
                                           {L"eXit", L"e", L""},
                                           {L"ALL Add", L"a", L"Add"},
                                           {L"Top T", L"t", L"T"},
                                           {L"Top", L"tops", L""},
                                           {L"Ue _Top", L"u", L"Top"}}) {
        const auto match = host::matchKeyword(list, word);
        EXPECT_EQ(match ? match->name : L"", name) << list << " / " << word;
    }
}

TEST_F(Input, TextsEndAtASpaceAndAtTheirBuffer)
{
    run(
        [] {
            // Room for five characters and the terminator, so 1234567890 is cut to 12345. What
            // follows the space in the first answer is dropped and does not reach the second
            // prompt.
            ACHAR text[6];
            for (const auto& [spaces, expected] : {std::pair{0, L"居間"}, {1, L"a b"}, {0, L"12345"}, {0, L""}}) {
                EXPECT_EQ(acedGetString(spaces, nullptr, text), RTNORM);
                EXPECT_STREQ(text, expected);
            }
        },
        "居間 8畳", "a b", "1234567890", enter);
}

TEST_F(Input, AnEntityPickTellsEnterFromAMiss)
{
    // The pick at (50, 6) is 6 from this line and 9 from the other, so the nearer one wins. The
    // last pick is 11 from the nearest line and misses.
    const AcDbObjectId line = add(Line{{0, 0}, {100, 0}});
    add(Line{{0, 15}, {100, 15}});
    run(
        [&] {
            ads_name name;
            ads_point point;
            ASSERT_EQ(acedEntSel(nullptr, name, point), RTNORM);
            EXPECT_EQ(host::idOf(name), line);
            EXPECT_EQ(Point(host::toPoint(point)), Point(50, 6));
            // Both cases return RTERROR, and only ERRNO tells them apart.
            for (const int reason : {OL_ENTSELNULL, OL_ENTSELPICK}) {
                EXPECT_EQ(acedEntSel(nullptr, name, point), RTERROR);
                EXPECT_EQ(host::integerVariable(L"ERRNO"), reason);
            }
            EXPECT_EQ(acedEntSel(nullptr, name, point), RTCAN); // the input has ended
        },
        Point{50, 6}, enter, Point{50, -11});
}

} // namespace
