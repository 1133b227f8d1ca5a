#include "database/text/MTextLayout.h"
#include "database/text/TextMetrics.h"

#include <gtest/gtest.h>

namespace host {
namespace {

constexpr double kClose = 1e-9;

std::wstring linesOf(std::wstring_view contents, double wrapWidth = 0)
{
    const MTextLayout layout = layOutMText(contents, {.wrapWidth = wrapWidth, .anchor = {}});
    std::wstring shown;
    for (std::size_t i = 0; i < layout.runs.size(); ++i)
        shown += (i > 0 && layout.runs[i].y != layout.runs[i - 1].y ? L"|" : L"") + layout.runs[i].text;
    return shown;
}

TEST(TextMetrics, CharactersAreHalfAnEmOrAWholeOne)
{
    for (auto [text, ems] :
         {std::pair{L"", 0.0}, {L"X12", 1.5}, {L"面積表", 3}, {L"ﾌﾞﾛｯｸ", 2.5}, {L"3×4　", 3}, {L"m²", 1}})
        EXPECT_EQ(widthInEms(text), ems) << text;
}

TEST(TextMetrics, PercentCodesBecomeTheirCharacters)
{
    EXPECT_EQ(expandPercentCodes(L"%%c10%%P1 45%%d %%uA%%065 5%%% 5% %%"), L"Ø10±1 45° AA 5% 5% %%");
}

TEST(MTextLayout, CodesAreNeverShown)
{
    for (auto [contents, shown] : {std::pair{L"a\\Pb", L"a|b"},
                                   {L"{\\fMS Gothic|b0;\\C1;\\L居間\\l}", L"居間"},
                                   {L"\\{a\\}\\\\", L"{a}\\"},
                                   {L"\\1,000", L"\\1,000"},
                                   {L"}}a{{\\H", L"a"},
                                   {L"\\H-1;\\Hnan;a\\", L"a\\"}})
        EXPECT_EQ(linesOf(contents), shown);
}

TEST(MTextLayout, LinesBreakAtBlanksAndBetweenFullWidthCharactersButNotWithinNumbers)
{
    EXPECT_EQ(linesOf(L"ab cd ef", 2.5), L"ab cd|ef");
    EXPECT_EQ(linesOf(L"洋室和室納戸", 4), L"洋室和室|納戸");
    EXPECT_EQ(linesOf(L"1234{\\A1;56}", 1), L"123456");
}

TEST(MTextLayout, TheSquareOfAnAreaUnitIsRaisedAndSmaller)
{
    const MTextLayout layout = layOutMText(L"12\\A1;m{\\H0.7x;\\S2^;}です", {.height = 10, .anchor = {0, 1}});
    ASSERT_EQ(layout.runs.size(), 4u);
    const MTextLayout::Run& square = layout.runs[2];
    EXPECT_EQ(square.text, L"2");
    EXPECT_NEAR(square.x, 15, kClose);
    EXPECT_NEAR(square.y, 5, kClose);
    EXPECT_NEAR(square.height, 7, kClose);
    EXPECT_EQ(layout.runs[1].y, 0);
    EXPECT_EQ(layout.runs[3].height, 10);
    EXPECT_NEAR(layout.width, 15 + 3.5 + 20, kClose);
    EXPECT_TRUE(layout.bars.empty());
}

TEST(MTextLayout, AFractionIsCentredOnItsBar)
{
    const MTextLayout layout = layOutMText(L"\\S1/100;", {.height = 2, .anchor = {0, 1}});
    ASSERT_EQ(layout.runs.size(), 2u);
    ASSERT_EQ(layout.bars.size(), 1u);
    EXPECT_EQ(layout.runs[0].x, 1);
    EXPECT_EQ(layout.runs[1].y, -1);
    EXPECT_EQ(layout.bars[0].right, 3);
}

TEST(MTextLayout, EachLineIsJustifiedAboutTheAttachmentPoint)
{
    const MTextLayout layout = layOutMText(L"面積表\\P\\Pab", {.height = 3, .anchor = BoxAnchor::ofAttachment(6)});
    ASSERT_EQ(layout.runs.size(), 2u);
    EXPECT_NEAR(layout.height, 3 + 5 + 5, kClose);
    EXPECT_NEAR(layout.runs[0].x, -9, kClose);
    EXPECT_NEAR(layout.runs[0].y, 3.5, kClose);
    EXPECT_NEAR(layout.runs[1].x, -3, kClose);
    EXPECT_NEAR(layout.runs[1].y, -6.5, kClose);
}

} // namespace
} // namespace host
