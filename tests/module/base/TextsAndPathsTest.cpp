#include "base/FileUtil.h"
#include "base/StringUtil.h"
#include "support/UserFolder.h"
#include "system/Encoding.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

namespace {

TEST(Numbers, MustFillTheWholeTextButAreStoredAnyway)
{
    struct Row {
        const wchar_t* text;
        double value;
        bool whole;
    };
    for (const auto& [text, value, whole] :
         {Row{L"12.5", 12.5, true}, {L"12.5 ", 12.5, false}, {L" 7", 7, true}, {L"abc", 0, false}, {L"", 0, true}}) {
        double parsed = -1;
        EXPECT_EQ(succeeded(parseDouble(text, parsed)), whole) << text;
        EXPECT_EQ(parsed, value) << text;
    }
    int integer = 0;
    EXPECT_TRUE(failed(parseInt(L"12mm", integer)));
    EXPECT_EQ(integer, 12);
}

TEST(Splitting, KeepsEmptyPiecesAndGivesNoneWithoutADelimiter)
{
    CStringArray pieces;
    EXPECT_TRUE(succeeded(splitString(L"a::::b::", L"::", pieces)));
    EXPECT_EQ(pieces, (CStringArray{L"a", L"", L"b", L""}));

    EXPECT_TRUE(failed(splitString(L"", L",", pieces)));
    EXPECT_EQ(pieces.GetSize(), 4);
    EXPECT_TRUE(failed(splitString(L"abc", L",", pieces)));
    EXPECT_TRUE(pieces.IsEmpty());
}

TEST(Paths, ComeApartAtTheLastSeparatorAndPoint)
{
    EXPECT_STREQ(getFileNameFromPath(L"file.txt"), L"file.txt");
    EXPECT_STREQ(getFileTitleFromPath(L"\\dir\\plan.1.dwg"), L"plan.1");

    CString folder;
    EXPECT_EQ(getFolderFromPath(L"\\dir\\file", folder), UtilResult::NotFound);
    EXPECT_EQ(getFolderFromPath(L"file.txt", folder), UtilResult::Failed);
    EXPECT_EQ(getFolderFromPath(L"\\dir\\file.txt", folder), UtilResult::Ok);
    EXPECT_STREQ(folder, L"\\dir");

    EXPECT_STREQ(applyTrailingBackslash(L" \\A\\ ", true), L"\\A\\");
    EXPECT_STREQ(applyTrailingBackslash(L"\\A\\", false), L"\\A");
}

TEST(TextFiles, AreReadByTheirMarkOrElseAsUtf8OrShiftJisAndToTheirLastLine)
{
    const support::UserFolder folder;
    // Shift JIS, UTF-8 with and without its mark, and UTF-16 with its mark: "表,1", an empty line, "last".
    for (const std::string& bytes :
         {"\x95\x5c,1\r\n\r\nlast"s, "\xEF\xBB\xBF\xE8\xA1\xA8,1\r\n\r\nlast"s, "\xE8\xA1\xA8,1\n\nlast"s,
          "\xFF\xFE\x68\x88,\x00"
          "1\x00\r\x00\n\x00\r\x00\n\x00l\x00"
          "a\x00s\x00t\x00"s}) {
        support::writeFile(folder.path("list.csv"), bytes);
        CStringArray lines{L"stale"};
        EXPECT_TRUE(succeeded(readTextLines(host::fromUtf8(folder.path("list.csv")), lines)));
        EXPECT_EQ(lines, (CStringArray{L"表,1", L"", L"last"})) << bytes;
    }
    CStringArray lines;
    EXPECT_TRUE(failed(readTextLines(host::fromUtf8(folder.path("missing.csv")), lines)));
}

} // namespace
