#include "FolderTest.h"
#include "system/Encoding.h"
#include "system/RegistryDefaults.h"

#include <host/Profile.h>

#include <gmock/gmock.h>

#include <array>
#include <filesystem>

namespace {

using namespace std::string_literals;

struct Profile : FolderTest {
    const CString path = at("a.ini");

    std::wstring get(LPCWSTR section, LPCWSTR key) const
    {
        std::array<wchar_t, 16> buffer{};
        const DWORD length = GetPrivateProfileStringW(section, key, L"none", buffer.data(), buffer.size(), path);
        return {buffer.data(), length};
    }

    bool put(LPCWSTR section, LPCWSTR key, LPCWSTR value) const
    {
        return WritePrivateProfileStringW(section, key, value, path);
    }
};

TEST_F(Profile, ValuesLoseBlanksAndOnePairOfQuotes)
{
    write("a.ini", "Loose=1\n [ Kabe ]\n Width = 150 \nSep=\" \"\nTwice=\"\"x\"\"\n;Off=1\nSum=a=b\n"
                   "Long=0123456789abcdefgh\n[Other]\nKey=1");
    const std::pair<LPCWSTR, LPCWSTR> cases[] = {
        {L"WIDTH", L"150"}, {L"Sep", L" "},    {L"Twice", L"\"x\""}, {L";Off", L"none"},
        {L"Sum", L"a=b"},   {L"Key", L"none"}, {L"Loose", L"none"},  {L"Long", L"0123456789abcde"}};
    for (const auto& [key, value] : cases)
        EXPECT_EQ(get(L"kabe", key), value);
}

TEST_F(Profile, WritesKeepOtherLinesAndTheEncoding)
{
    using enum host::TextEncoding;
    for (const host::TextEncoding encoding : {Utf8, Utf8WithMark, Utf16WithMark, Cp932}) {
        write("a.ini", host::encodeText(L"[A]\nOne=表\nTwo=2\nThree=3\n\n; 次\n[B]\n[C]\nx=1\n", encoding));
        EXPECT_TRUE(put(L"a", L"TWO", L"ソ") && put(L"a", L"Three", nullptr) && put(L"a", L"Four", L"") &&
                    put(L"c", nullptr, nullptr) && put(L"D", L"y", L"2"));
        EXPECT_EQ(read("a.ini"), host::encodeText(L"[A]\nOne=表\nTwo=ソ\nFour=\n\n; 次\n[B]\n[D]\ny=2\n", encoding));
    }
}

// In CP932 "ﾃｽ" is the bytes C3 BD, which are also UTF-8. Once the only other Japanese text is gone, the file in CP932
// would read as UTF-8 ("ý"), so it is written in UTF-8 with a mark.
TEST_F(Profile, WritingNeverTurnsCp932IntoWhatReadsAsUtf8)
{
    copyFixture("cp932-halfwidth-kana.ini");
    const CString kana = at("cp932-halfwidth-kana.ini");
    EXPECT_TRUE(WritePrivateProfileStringW(L"A", L"k", L"1", kana));
    std::array<wchar_t, 8> buffer{};
    EXPECT_EQ(GetPrivateProfileStringW(L"A", L"j", L"", buffer.data(), buffer.size(), kana), 2u);
    EXPECT_EQ(std::wstring(buffer.data()), L"ﾃｽ");
    EXPECT_EQ(read("cp932-halfwidth-kana.ini"), std::string(host::kUtf8Mark) + "[A]\r\nk=1\r\nj=ﾃｽ\r\n");
}

// A byte that is no character costs that one character, in whichever encoding: the file keeps it, and every line
// that a write leaves alone keeps its bytes.
TEST_F(Profile, AStrayByteCostsOneCharacterAndEveryLineAWriteLeavesKeepsItsBytes)
{
    const std::string utf8 = "; 設定\r\n[Tategu]\r\nCreateLayer=建具\r\nName=a\xFF"
                             "b\r\n";
    const std::string cp932 = "; \x90\xDD\x92\xE8\r\n[Tategu]\r\nCreateLayer=\x8C\x9A\x8B\xEF\r\nName=a\xFF"
                              "b\r\n";
    for (const std::string& before : {utf8, std::string(host::kUtf8Mark) + utf8, cp932}) {
        write("a.ini", before);
        EXPECT_EQ(get(L"Tategu", L"CreateLayer"), L"建具");
        EXPECT_EQ(get(L"Tategu", L"Name"), L"a\uFFFDb");
        EXPECT_TRUE(put(L"Tategu", L"Name", L"a\uFFFDb") && put(L"Tategu", L"CreateLayer", L"建具"));
        EXPECT_EQ(read("a.ini"), before) << "what is written as it was read changes nothing";
        EXPECT_TRUE(put(L"Tategu", L"Page", L"1"));
        EXPECT_EQ(read("a.ini"), before + "Page=1\r\n");
    }
}

TEST_F(Profile, RefusesWhatWouldChangeOtherEntries)
{
    EXPECT_FALSE(put(L"A", L"Key", L"1\n[B]"));
    for (const LPCWSTR key : {L"", L"a=b", L"[B]", L";note"})
        EXPECT_FALSE(put(L"A", key, L"1"));
    EXPECT_THAT(names(), testing::IsEmpty());
}

TEST_F(Profile, SeesAnOutsideChangeAtOnce)
{
    for (const char digit : {'1', '2'}) {
        write("a.ini", "[A]\nKey="s + digit);
        EXPECT_EQ(get(L"A", L"Key"), std::wstring(1, digit));
    }
    // Of the same length, in place, just after a write of its own.
    EXPECT_TRUE(put(L"A", L"Key", L"3"));
    write("a.ini", "[A]\nKey=4");
    EXPECT_EQ(get(L"A", L"Key"), L"4");
}

TEST_F(Profile, AFileThatCannotBeWrittenIsLeftAsItIs)
{
    namespace fs = std::filesystem;
    fs::permissions(write("a.ini", "[A]\nKey=1\n"), fs::perms::owner_read);
    EXPECT_FALSE(put(L"A", L"Key", L"2"));
    EXPECT_EQ(get(L"A", L"Key"), L"1");
    EXPECT_EQ(fs::status(folder.path("a.ini")).permissions(), fs::perms::owner_read);

    fs::create_directory(folder.path("folder.ini"));
    EXPECT_FALSE(WritePrivateProfileStringW(L"A", L"Key", L"1", at("folder.ini")));
    EXPECT_TRUE(fs::is_directory(folder.path("folder.ini")));
}

TEST_F(Profile, CutOffSectionAnswersSizeLessTwo)
{
    write("a.ini", "[A]\na = 1\n; note\n\nbb=2\n");
    const auto list = [&](DWORD size) {
        std::wstring buffer(size, L'?');
        const DWORD length = GetPrivateProfileSectionW(L"A", buffer.data(), size, path);
        return std::pair(length, buffer);
    };
    EXPECT_EQ(list(10), std::pair(DWORD{9}, L"a=1\0bb=2\0\0"s));
    EXPECT_EQ(list(8), std::pair(DWORD{6}, L"a=1\0bb\0\0"s));
}

TEST_F(Profile, StoredRegistryValuesOverrideDefaults)
{
    CString text;
    host::setRegistryDefault(HKEY_LOCAL_MACHINE, L"Software\\Maker", L"Folder", L"default");
    EXPECT_EQ(RegGetValueW(HKEY_LOCAL_MACHINE, L"Software\\Maker", L"Folder", text), ERROR_SUCCESS);
    EXPECT_EQ(text, L"default");

    EXPECT_EQ(RegSetKeyValueW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Maker", L"folder", L" \"図面\" "), ERROR_SUCCESS);
    EXPECT_EQ(RegGetValueW(HKEY_LOCAL_MACHINE, L"Software\\Maker", L"Folder", text), ERROR_SUCCESS);
    EXPECT_EQ(text, L" \"図面\" ");
    EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, L"Software\\Maker", L"Folder", text), ERROR_FILE_NOT_FOUND);
    host::clearRegistryDefaults();
}

} // namespace
