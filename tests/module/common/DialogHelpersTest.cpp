#include "common/NumberText.h"
#include "common/Units.h"
#include "common/dialogs/CclsSelectFolderDlg.h"
#include "common/dialogs/InputChecker.h"
#include "support/ModuleTest.h"

namespace {

using namespace support;
using namespace testing;

struct DialogHelpers : ModuleTest {};

TEST_F(DialogHelpers, NumbersLoseTheirTrailingZeros)
{
    EXPECT_STREQ(formatNumberTrimmed(12.5), L"12.5");
    EXPECT_STREQ(formatNumberTrimmed(100), L"100");
    EXPECT_STREQ(formatNumberTrimmed(0.001), L"0");
    EXPECT_STREQ(formatNumberTrimmed(10.05), L"10.05");
}

TEST_F(DialogHelpers, RoundingFollowsTheMode)
{
    using enum RoundMode;
    struct Row {
        double value;
        RoundMode mode;
        int exponent;
        const wchar_t* text;
    };
    // Half up adds half a unit before it scales, so 2.25 rounds up, and 1.005, stored just below itself, does not.
    for (const auto& [value, mode, exponent, text] : {Row{2.345, HalfUp, -2, L"2.35"},
                                                      {2.344, HalfUp, -2, L"2.34"},
                                                      {2.25, HalfUp, -1, L"2.3"},
                                                      {1.005, HalfUp, -2, L"1.00"},
                                                      {2.01, Up, -1, L"2.1"},
                                                      {2.75, Cut, -1, L"2.7"},
                                                      {-1.25, Cut, -1, L"-1.3"},
                                                      {2.7, Cut, 0, L"3"},
                                                      {2.7, Down, 0, L"2"},
                                                      {1250, HalfUp, 2, L"1300"}})
        EXPECT_STREQ(roundAndFormat(value, mode, exponent), text);
}

TEST_F(DialogHelpers, AnUnusableTsuboFactorIsTheUsualOne)
{
    for (const char* factor : {"0", "-2", "abc", "inf"}) {
        writeSetting("TsuboFactor", "mm2TsuboFactor", factor);
        EXPECT_DOUBLE_EQ(mm2ToTsubo(3'300'000), 1) << factor;
    }
    writeSetting("TsuboFactor", "mm2TsuboFactor", "4");
    EXPECT_DOUBLE_EQ(mm2ToTsubo(2'000'000), 0.5);
}

TEST_F(DialogHelpers, TheCheckerSaysWhatIsWrong)
{
    using enum InputCheckKind;
    struct Row {
        const wchar_t* value;
        InputCheckKind kind;
        std::vector<std::string> messages;
    };
    for (const Row& row : {
             Row{L"", RequiredText, {"幅が未入力です"}},
             Row{L"", OptionalPositive, {}},
             Row{L"abc", RequiredText, {}},
             Row{L"nan", OptionalNumber, {"幅に数値以外は入力できません"}},
             Row{L"-0.0005", RequiredNonNegative, {}},
             Row{L"-0.002", OptionalNonNegative, {"幅には0未満は入力できません"}},
             Row{L"0.0005", RequiredPositive, {"幅には0以下は入力できません"}},
             Row{L"0.001", RequiredPositive, {}},
         }) {
        run([&] { EXPECT_EQ(InputChecker().checkText(row.value, row.kind, L"幅"), row.messages.empty()); });
        EXPECT_EQ(messages(), row.messages);
    }
}

TEST_F(DialogHelpers, AMessageIsNoFormat)
{
    run([] { InputChecker(InputChecker::MessageMode::CommandLine).reportInvalid(L"100%%%s(&M)"); });
    EXPECT_THAT(transcript(), HasSubstr("100%%%sの入力値が不正です"));
}

TEST_F(DialogHelpers, TheFolderBrowserForgetsItsChoiceOnCancel)
{
    using enum CclsSelectFolderDlg::Result;
    using enum CclsSelectFolderDlg::Text;
    CclsSelectFolderDlg browser(0, L"フォルダを選択");

    run([&] { EXPECT_EQ(browser.browseFromPath(modulePath("")), Chosen); }, chooseFile(supportPath("WAKU")));
    EXPECT_EQ(browser.getResult(FullPath).str(), modulePath("Brenlow/QVN26/Support/WAKU"));
    wchar_t start[3];
    EXPECT_EQ(browser.getResultText(start, 2, DisplayName), 2);
    EXPECT_STREQ(start, L"WA");

    run([&] { EXPECT_EQ(browser.browse(), Cancelled); }, cancel);
    EXPECT_STREQ(browser.getResult(FullPath), L"");
    EXPECT_EQ(browser.browseFromCsidl(999), UnknownFolder);
}

} // namespace
