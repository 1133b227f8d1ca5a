/*
 * Checks how thousands separators are put into numbers and taken out, first on plain strings and
 * then on texts in a drawing. converted() calls CcmdC3 directly, in its form for single lines or
 * in the one for multiline contents with their codes. The last test plays VORNC3PLUS and
 * VORNC3MINUS over real texts of both kinds.
 */
#include "TextTest.h"
#include "tools/text/CcmdC3.h"

namespace {

using namespace support;
using namespace testing;

struct Separators : TextTest {
    // The flag chooses the conversion: convertContents knows backslash codes and braces,
    // convertLine takes the text as it stands.
    static std::string converted(const char* text, CcmdC3::Mode mode, bool multiline)
    {
        const CString line = AnyText(text).c_str();
        const CString result = multiline ? CcmdC3::convertContents(line, mode) : CcmdC3::convertLine(line, mode);
        return AnyText(static_cast<const wchar_t*>(result)).utf8();
    }

    AcDbObjectId addMText(const std::string& contents)
    {
        auto pText = std::make_unique<AcDbMText>();
        pText->setContents(AnyText(contents).c_str());
        pText->setTextHeight(300);
        return add(std::move(pText));
    }
};

TEST_F(Separators, OnlyTheDigitsOfIntegerPartsAreGrouped)
{
    // Old separators do not count as they stand: "10,00" is grouped anew as "1,000". Only the
    // integer part changes, so "12345.6789" keeps its decimals whole. Digits behind a letter, as
    // in "W1800" or "2F3000", are left alone, while a unit behind the number, as in "1500mm", does
    // no harm. Two numbers with a space between them stay as they are, though spaces round a
    // single one do not matter.
    const std::pair<const char*, const char*> cases[] = {
        {"1000", "1,000"},
        {"1000000", "1,000,000"},
        {"100", "100"},
        {"12345.6789", "12,345.6789"},
        {"1,000", "1,000"},
        {"10,00", "1,000"},
        {"(1000+2500)x3000/12", "(1,000+2,500)x3,000/12"},
        {"-1000", "-1,000"},
        {"1500mm", "1,500mm"},
        {"1000kg", "1,000kg"},
        {"W1800", "W1800"},
        {"A1000", "A1000"},
        {"2F3000", "2F3000"},
        {"1000 2000", "1000 2000"},
        {" 1000 ", " 1,000 "},
        {"2E101", "2E101"},
        {"1e5", "1e5"},
    };
    for (const auto& [before, after] : cases)
        EXPECT_EQ(converted(before, CcmdC3::Insert, false), after) << before;
}

TEST_F(Separators, RemovingTakesOutOnlyTheSeparatorsOfNumbers)
{
    // "W1,800" keeps its comma, because digits behind a letter are no number here either.
    const std::pair<const char*, const char*> cases[] = {
        {"1,000,000", "1000000"}, {"1,000.5", "1000.5"}, {"W1,800", "W1,800"}, {"(1,000+2,500)x3", "(1000+2500)x3"},
        {"1,500mm", "1500mm"},
    };
    for (const auto& [before, after] : cases)
        EXPECT_EQ(converted(before, CcmdC3::Remove, false), after) << before;
}

TEST_F(Separators, MultilineCodesAndBracesStayWhereTheyAre)
{
    // The P of "\P" is a letter, but it belongs to a code, so "2000" after it still becomes
    // "2,000". Digits inside codes, such as those of "\A1;" and "\H0.7x;", have to stay untouched.
    const std::pair<const char*, const char*> cases[] = {
        {"1000\\P2000", "1,000\\P2,000"},
        {"1000\\P\\P2000", "1,000\\P\\P2,000"},
        {"1000\\P", "1,000\\P"},
        {"12345\\A1;m{\\H0.7x;\\S2^;}", "12,345\\A1;m{\\H0.7x;\\S2^;}"},
        {"12345\\A1;mm{\\H0.7x;\\S2^;}", "12,345\\A1;mm{\\H0.7x;\\S2^;}"},
        {"AB{CD}", "AB{CD}"},
        {"{\\C1;1000}x{\\H2x;2000}", "{\\C1;1,000}x{\\H2x;2,000}"},
        {"{\\fIPAGothic|b0;4000}\\P5000", "{\\fIPAGothic|b0;4,000}\\P5,000"},
    };
    for (const auto& [before, after] : cases)
        EXPECT_EQ(converted(before, CcmdC3::Insert, true), after) << before;
}

TEST_F(Separators, EnterConvertsEveryTextAndEscapeNone)
{
    add(Text{"12000", {0, 0}, 300});
    addMText("1000\\P{\\C1;25000}");
    play("VORNC3PLUS", escape);
    EXPECT_THAT(textContents(), ElementsAre("12000", "1000\\P{\\C1;25000}"));

    // Enter without a selection takes every text. The second run meets numbers that are grouped
    // already and must not add to them.
    play("VORNC3PLUS", enter);
    EXPECT_THAT(textContents(), ElementsAre("12,000", "1,000\\P{\\C1;25,000}"));
    play("VORNC3PLUS", enter);
    EXPECT_THAT(textContents(), ElementsAre("12,000", "1,000\\P{\\C1;25,000}"));
    // With a window only the texts it takes are converted: the single line loses its comma, the
    // multiline text keeps its own.
    play("VORNC3MINUS", window({-100, -100}, {3000, 400}), enter);
    EXPECT_THAT(textContents(), ElementsAre("12000", "1,000\\P{\\C1;25,000}"));
}

} // namespace
