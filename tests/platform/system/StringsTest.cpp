/*
 * Checks the text layer: formatting, the string and container classes, number parsing and the
 * conversions between encodings. The tests call it directly with small values and touch no files.
 * Many expected results are those of Windows where the platform's own C library would answer
 * otherwise, such as 32-bit limits for long and %s for wide text.
 */
#include "system/Encoding.h"
#include "system/Text.h"

#include <host/Strings.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using host::format;

TEST(Format, HasTheWindowsMeaning)
{
    EXPECT_EQ(format(L"%s|%s|%ls|%c", L"壁", CString(L"柱"), std::wstring(L"芯"), L'Ａ'), L"壁|柱|芯|Ａ");
    EXPECT_EQ(format(L"%d %ld %03d %+d %%", -1, LONG{-2}, 7, 5), L"-1 -2 007 +5 %");
    // 1.005 has no exact double and lies just below, hence 1.00. 0.25 is exact, and the tie goes
    // to the even digit, 0.2.
    EXPECT_EQ(format(L"%f %.2f %.*f %g %8.3lf", 2.5, 1.005, 1, 0.25, 1e-7, 3.0), L"2.500000 1.00 0.2 1e-07    3.000");
    EXPECT_EQ(format(L"%08x %X %u", 0x41104B0, -1, -1), L"041104b0 FFFFFFFF 4294967295");
    // Width and precision count characters, not bytes: one 表 is padded with three blanks.
    EXPECT_EQ(format(L"[%4s][%-4s][%.1s]", L"表", L"表", L"表示"), L"[   表][表   ][表]");
}

TEST(Format, SurvivesFormatsThatDoNotFitTheArguments)
{
    // With no arguments left, the conversions stay in the text as they are, and %n stores nothing.
    EXPECT_EQ(format(L"100% %s %n %"), L"100% %s %n %");
    // %s does not fit a number and stays as text, but it uses up its argument: 2 still goes to %f
    // and 3.9 to %d.
    EXPECT_EQ(format(L"%s %f %d", 1, 2, 3.9), L"%s 2.000000 3");
    EXPECT_LT(format(L"%.*f", INT_MAX, 1.0).size(), 10'000u);
}

TEST(CString, MayBeItsOwnArgument)
{
    CString text = L"ab";
    // The arguments are the string being overwritten, so the result has to be complete before it
    // replaces "ab".
    text.Format(L"%s-%s", text, text.GetString());
    // Both "ab" in "ab-ab" become the old "ab-ab". Reading the replacement while the string
    // changes would give something else.
    EXPECT_EQ(text.Replace(L"ab", text), 2);
    EXPECT_EQ(text, L"ab-ab-ab-ab");
}

TEST(CString, ClampsPositions)
{
    const CString text = L"abc";
    EXPECT_EQ(text.Left(-1) + L'|' + text.Left(9) + L'|' + text.Right(9) + L'|' + text.Right(-1), L"|abc|abc|");
    // A negative start counts as 0 and leaves the count alone, so Mid(-1, 2) is "ab".
    EXPECT_EQ(text.Mid(-1, 2) + L'|' + text.Mid(2, 9) + L'|' + text.Mid(4), L"ab|c|");
    EXPECT_EQ(text.Find(L'a', 4), -1);
    EXPECT_EQ(text[3], L'\0');
}

TEST(CString, TokenizeSkipsEmptyTokens)
{
    const CString text = L";a;;bc,";
    CString tokens;
    int position = 0;
    // Tokenize moves the position past each token and makes it negative when none is left. The
    // loop tests the position and not the token.
    for (CString token = text.Tokenize(L";,", position); position >= 0; token = text.Tokenize(L";,", position))
        tokens += L"<" + token + L'>';
    EXPECT_EQ(tokens, L"<a><bc>");
}

TEST(CString, TrimsIdeographicSpaces)
{
    EXPECT_EQ(CString(L"\u3000 和 室\t\u3000\r\n").Trim(), L"和 室");
    EXPECT_EQ(CString(L"000").TrimRight(L'0'), L"");
}

TEST(StringArray, GrowsAndRefusesBadIndices)
{
    CStringArray items{L"壁", L"柱"};
    // Append returns the index of the first element added.
    EXPECT_EQ(items.Append(items), 2); // doubles itself, not for ever
    EXPECT_EQ(items, (CStringArray{L"壁", L"柱", L"壁", L"柱"}));
    EXPECT_EQ(items.Add(L"芯"), 4);

    // Five elements end at index 4, so index 5 is refused and the array does not grow.
    EXPECT_THROW(items.GetAt(5), std::out_of_range);
    EXPECT_EQ(items.GetSize(), 5);
}

TEST(StringMap, LooksUpExactKeysInOrder)
{
    CMapStringToString map;
    map[L"b"] = L"2";
    map.SetAt(L"a", L"1");
    map.SetAt(L"a", L"one");
    CString value = L"unchanged";
    EXPECT_FALSE(map.Lookup(L"A", value)); // keys keep their case
    EXPECT_EQ(value, L"unchanged");
    EXPECT_TRUE(map.Lookup(L"a", value));
    EXPECT_EQ(value, L"one");

    // Pairs come in the order of their keys, though "b" went in first.
    std::vector<std::pair<CString, CString>> pairs(map.begin(), map.end());
    EXPECT_EQ(pairs, (std::vector<std::pair<CString, CString>>{{L"a", L"one"}, {L"b", L"2"}}));
}

TEST(Numbers, IntegersSaturateAt32Bits)
{
    errno = 0;
    // This is 2^32 + 1, which would come out as 1 if it were merely cut to 32 bits.
    EXPECT_EQ(_wtol(L"4294967297"), INT_MAX);
    EXPECT_EQ(errno, ERANGE);
    EXPECT_EQ(_wtoi(L"-99999999999999999999999"), INT_MIN);
    EXPECT_EQ(_wtoi(L"\u300012mm"), 12);
}

TEST(Numbers, ConversionTellsWhereItStopped)
{
    wchar_t* end = nullptr;
    EXPECT_EQ(_tcstod(L" 12.5,3", &end), 12.5);
    EXPECT_STREQ(end, L",3");
    // Without a number the end goes back to the very start, before the blank.
    EXPECT_EQ(_tcstod(L" x", &end), 0.0);
    EXPECT_STREQ(end, L" x");
}

TEST(Numbers, StrictParsingWantsOneFiniteNumber)
{
    EXPECT_EQ(host::parseReal(L" +1.5e2 "), 150.0);
    for (const wchar_t* text : {L"", L"1x", L"1,5", L"+-1", L"nan", L"inf", L"1e999"})
        EXPECT_FALSE(host::parseReal(text)) << host::toUtf8(text);
}

TEST(Encoding, TextFilesAreKnownByTheirBytes)
{
    using enum host::TextEncoding;
    using namespace std::string_literals;
    // One text in four forms. Decoding must tell them apart, and encoding must give the same bytes
    // back, mark included.
    const std::pair<std::string, host::TextEncoding> files[] = {{"表ソ", Utf8},
                                                                {"\xEF\xBB\xBF表ソ", Utf8WithMark},
                                                                {"\xFF\xFE\x68\x88\xBD\x30"s, Utf16WithMark},
                                                                {"\x95\\\x83\\", Cp932}};
    for (const auto& [bytes, encoding] : files) {
        const host::DecodedText decoded = host::decodeText(bytes);
        EXPECT_EQ(decoded.text, L"表ソ");
        EXPECT_EQ(decoded.encoding, encoding);
        EXPECT_EQ(host::encodeText(L"表ソ", encoding), bytes);
    }
}

TEST(Encoding, LongTextsKeepCharactersOfSeveralBytes)
{
    // The single "a" shifts the two-byte characters to odd offsets, so a conversion in pieces of
    // even size would cut one in half.
    std::wstring text = L"a";
    text.append(1000, L'表');
    EXPECT_EQ(host::fromCodePage(host::toCodePage(text, 932).value(), 932), text);
    // This character lies beyond 16 bits and takes a surrogate pair in UTF-16. CP932 has no code
    // for it, so the last check holds only if the text is written in another encoding.
    text.append(1000, L'𠮷');
    EXPECT_EQ(host::fromUtf16(host::toUtf16(text)), text);
    EXPECT_EQ(host::decodeText(host::encodeText(text, host::TextEncoding::Cp932)).text, text);
}

TEST(Encoding, FaultyBytesAreReplaced)
{
    // In turn: an overlong form, a surrogate, a value above U+10FFFF, a character cut short and a
    // continuation byte on its own.
    for (const char* bytes : {"\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE8\xA1", "\x80"})
        EXPECT_FALSE(host::isValidUtf8(bytes));
    // The lead byte alone is replaced; the "y" after it is no part of it and stays.
    EXPECT_EQ(host::fromUtf8("x\xE8y"), L"x\uFFFDy");
    EXPECT_EQ(host::fromCodePage("x\x95", 932), L"x\uFFFD");
}

// Without a mark, a stray byte among UTF-8 costs its character, and a pair that happens to be UTF-8 among CP932 does
// not turn the text into UTF-8.
TEST(Encoding, AFewFaultsDoNotDecideTheEncoding)
{
    using enum host::TextEncoding;
    const std::tuple<std::string, host::TextEncoding, std::wstring> texts[] = {
        {"表\xFFソ", Utf8, L"表\uFFFDソ"},
        {"\xC3\xBD\x95\\\x83\\", Cp932, L"ﾃｽ表ソ"},
        {"\xFF", Cp932, L"\uFFFD"},
    };
    for (const auto& [bytes, encoding, text] : texts) {
        const host::DecodedText decoded = host::decodeText(bytes);
        EXPECT_EQ(decoded.encoding, encoding);
        EXPECT_EQ(decoded.text, text);
    }
}

} // namespace
