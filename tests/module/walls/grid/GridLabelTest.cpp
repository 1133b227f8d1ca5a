/*
 * Checks the conversions between line numbers and grid labels directly, with no drawing or dialog.
 * Numbers are written in a style, read back from typed text, and carried over when the style
 * changes. The results come through reference arguments, so the tests give these a known value
 * first to see whether a call has written to them.
 */
#include "walls/grid/GridLabels.h"

#include "system/Encoding.h"

#include <gmock/gmock.h>

namespace {

std::string utf8(const CString& text)
{
    // Expected strings are narrow, so the wide text is converted before comparing.
    return host::toUtf8(text.GetString());
}

TEST(GridLabels, LettersCountWithoutAZero)
{
    // Z is followed by AA, so there is no digit for zero: 52 is 1 * 26 + 26, AZ, and 703 is the
    // first label of three letters.
    const std::pair<int, const char*> cases[] = {{1, "A"},   {26, "Z"},   {27, "AA"},  {52, "AZ"},
                                                 {53, "BA"}, {702, "ZZ"}, {703, "AAA"}};
    for (const auto& [number, letters] : cases) {
        CString text;
        ASSERT_TRUE(gridLetters(number, text));
        EXPECT_EQ(utf8(text), letters);
        int back = 0;
        EXPECT_TRUE(gridLettersToNumber(text, back) && back == number) << letters;
    }
    // Numbers below 1 have no letters; the call fails and leaves the text as it was.
    CString untouched = L"keep";
    EXPECT_FALSE(gridLetters(0, untouched));
    EXPECT_FALSE(gridLetters(-4, untouched));
    EXPECT_EQ(utf8(untouched), "keep");

    // Three letters end at 18278, so the range also covers labels of four.
    for (int number = 1; number <= 20000; ++number) {
        CString text;
        int back = 0;
        ASSERT_TRUE(gridLetters(number, text) && gridLettersToNumber(text, back) && back == number) << number;
    }
}

TEST(GridLabels, LettersAreReadInEitherCase)
{
    const std::pair<const wchar_t*, int> read[] = {{L"a", 1}, {L"Az", 52}, {L"AAA", 703}, {L"b", 2}};
    for (const auto& [text, expected] : read) {
        int number = 0;
        EXPECT_TRUE(gridLettersToNumber(text, number) && number == expected) << utf8(text);
    }
    // A digit, a blank or a letter outside A to Z refuses the whole text, and the number keeps its
    // 5.
    for (const wchar_t* refused : {L"A1", L"", L"A B", L"Ä"}) {
        int number = 5;
        EXPECT_FALSE(gridLettersToNumber(refused, number)) << utf8(refused);
        EXPECT_EQ(number, 5);
    }
}

TEST(GridLabels, EachStyleWritesItsLabel)
{
    // The unknown style 9 succeeds with an empty text, which must replace the old one.
    const std::tuple<int, int, const char*> cases[] = {
        {7, kGridX, "X7"},       {12, kGridY, "Y12"},      {3, kGridZ, "Z3"},
        {-2, kGridDigits, "-2"}, {28, kGridLetters, "AB"}, {5, 9, ""},
    };
    for (const auto& [number, style, expected] : cases) {
        CString text = L"old";
        EXPECT_TRUE(gridLabelText(number, style, text));
        EXPECT_EQ(utf8(text), expected);
    }
    CString text;
    EXPECT_FALSE(gridLabelText(0, kGridLetters, text));
}

TEST(GridLabels, AStartIsReadAsALabelOfItsStyle)
{
    // A number may have a leading blank or sign and trailing text, and the prefix of its style is
    // optional. The letter style reads aa as 26 + 1 = 27.
    const std::tuple<const wchar_t*, int, int> accepted[] = {
        {L"12", kGridDigits, 12}, {L"-3", kGridDigits, -3},  {L"12abc", kGridDigits, 12}, {L"0", kGridDigits, 0},
        {L" 4", kGridDigits, 4},  {L"Y12", kGridY, 12},      {L"12", kGridY, 12},         {L"X3", kGridX, 3},
        {L"3", kGridX, 3},        {L"aa", kGridLetters, 27}, {L"ZZ", kGridLetters, 702},
    };
    for (const auto& [text, style, expected] : accepted) {
        // None of the expected numbers is -99, so a call that wrote nothing would be noticed.
        int number = -99;
        EXPECT_TRUE(parseGridLabel(text, style, number)) << utf8(text);
        EXPECT_EQ(number, expected) << utf8(text);
    }
    // The prefix is case-sensitive and needs digits after it. An empty text is refused even in an
    // unknown style.
    const std::pair<const wchar_t*, int> refused[] = {
        {L"abc", kGridDigits}, {L"", kGridDigits}, {L"O", kGridDigits},   {L"Y", kGridY},
        {L"x3", kGridX},       {L"X", kGridX},     {L"A1", kGridLetters}, {L"", 9},
    };
    for (const auto& [text, style] : refused) {
        int number = 0;
        EXPECT_FALSE(parseGridLabel(text, style, number)) << utf8(text) << " in style " << style;
    }
    int untouched = 8;
    // Other text in an unknown style is accepted without setting a number.
    EXPECT_TRUE(parseGridLabel(L"anything", 9, untouched));
    EXPECT_EQ(untouched, 8);
}

TEST(GridLabels, AChangeOfStyleCarriesTheStartOver)
{
    // Zero and negative numbers have no letters and stay as typed, as does text that cannot be
    // read when the new style is not letters. Unreadable text changed to letters becomes A. A
    // prefix is dropped, not replaced: X5 becomes 5 for the Z style.
    const std::tuple<const wchar_t*, int, int, const char*> cases[] = {
        {L"3", kGridDigits, kGridLetters, "C"}, {L"C", kGridLetters, kGridDigits, "1"},
        {L"X5", kGridX, kGridZ, "5"},           {L"abc", kGridDigits, kGridLetters, "ABC"},
        {L"0", kGridDigits, kGridLetters, "0"}, {L"12abc", kGridDigits, kGridLetters, "L"},
        {L"#", kGridDigits, kGridLetters, "A"}, {L"#", kGridLetters, kGridDigits, "#"},
        {L"x", kGridDigits, kGridY, "x"},       {L"Y7", kGridY, kGridY, "Y7"},
        {L"Y7", kGridY, kGridLetters, "G"},     {L"-2", kGridDigits, kGridLetters, "-2"},
    };
    for (const auto& [text, from, to, expected] : cases)
        EXPECT_EQ(utf8(rewrittenGridStart(text, from, to)), expected) << utf8(text) << " " << from << ">" << to;
}

TEST(GridLabels, NumberListsSkipWhatIsNoNumber)
{
    // New numbers go behind the 9 already there. The empty item and the x together yield a single
    // 0.
    AcGeDoubleArray numbers{9};
    EXPECT_TRUE(parseNumberList(L"1,,x,2.5, 3", numbers));
    EXPECT_THAT(std::vector<double>(numbers.begin(), numbers.end()), testing::ElementsAre(9, 1, 0, 2.5, 3));
    AcGeDoubleArray none;
    // A text without a comma adds nothing, yet the call succeeds.
    EXPECT_TRUE(parseNumberList(L"12", none));
    EXPECT_TRUE(none.isEmpty());
}

} // namespace
