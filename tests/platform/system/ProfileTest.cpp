/*
 * Checks how the private profile calls read and change .ini files, and how a stored registry value
 * ranks against a default. Most tests lay down raw bytes with write, act through get and put or
 * through the Windows calls themselves, and compare the values read or the bytes left behind.
 * Encoding, line ends and comments belong to the expected bytes, so a change of layout fails here
 * even where the values still read right. Two tests bring in a rival for the file: a forked
 * process that writes at the same time, and a lock held elsewhere.
 */
#include "FolderTest.h"
#include "system/Encoding.h"
#include "system/FileIo.h"
#include "system/RegistryDefaults.h"

#include <host/Profile.h>

#include <gmock/gmock.h>

#include <array>
#include <cwctype>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::string_literals;

struct Profile : FolderTest {
    // The base class is built before this member, so the folder that at() asks for its path exists
    // by now.
    const CString path = at("a.ini");

    // Answers "none" for a key that is not there, which keeps it apart from a key whose value is
    // empty. No test may therefore store "none" as a value.
    std::wstring get(LPCWSTR section, LPCWSTR key) const
    {
        // Room for 15 characters and the terminator; longer values come back cut. The 18
        // characters of "Long" below shrink to "0123456789abcde".
        std::array<wchar_t, 16> buffer{};
        const DWORD length = GetPrivateProfileStringW(section, key, L"none", buffer.data(), buffer.size(), path);
        return {buffer.data(), length};
    }

    // A null value removes the key, and a null key removes the whole section.
    bool put(LPCWSTR section, LPCWSTR key, LPCWSTR value) const
    {
        return WritePrivateProfileStringW(section, key, value, path);
    }
};

TEST_F(Profile, ValuesLoseBlanksAndOnePairOfQuotes)
{
    // "Loose" stands before the first header and so belongs to no section, and the last line has
    // no line end.
    write("a.ini", "Loose=1\n [ Kabe ]\n Width = 150 \nSep=\" \"\nTwice=\"\"x\"\"\n;Off=1\nSum=a=b\n"
                   "Long=0123456789abcdefgh\n[Other]\nKey=1");
    // The name ends at the first equals sign, so Sum yields "a=b". One outer pair of quotes goes:
    // ""x"" becomes "x" with quotes, and " " keeps its blank. Key is in [Other], so asking [Kabe]
    // for it finds nothing.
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
        // In CP932 the second byte of both 表 and ソ is a backslash, so code that handles single
        // bytes as characters would trip over them.
        write("a.ini", host::encodeText(L"[A]\nOne=表\nTwo=2\nThree=3\n\n; 次\n[B]\n[C]\nx=1\n", encoding));
        // Names match in any case, yet the file keeps its own spelling: TWO changes the line
        // "Two=". A new key goes after the last entry of its section, before the blank line and
        // the comment, and a new section goes to the end.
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
    // The length counts characters without the terminator: two half-width kana.
    EXPECT_EQ(GetPrivateProfileStringW(L"A", L"j", L"", buffer.data(), buffer.size(), kana), 2u);
    EXPECT_EQ(std::wstring(buffer.data()), L"ﾃｽ");
    EXPECT_EQ(read("cp932-halfwidth-kana.ini"), std::string(host::kUtf8Mark) + "[A]\r\nk=1\r\nj=ﾃｽ\r\n");
}

// A byte that is no character costs that one character, in whichever encoding: the file keeps it, and every line
// that a write leaves alone keeps its bytes.
TEST_F(Profile, AStrayByteCostsOneCharacterAndEveryLineAWriteLeavesKeepsItsBytes)
{
    // The literal is split after \xFF because a hex escape takes every hex digit that follows, and
    // "b" is one.
    const std::string utf8 = "; 設定\r\n[Tategu]\r\nCreateLayer=建具\r\nName=a\xFF"
                             "b\r\n";
    const std::string cp932 = "; \x90\xDD\x92\xE8\r\n[Tategu]\r\nCreateLayer=\x8C\x9A\x8B\xEF\r\nName=a\xFF"
                              "b\r\n";
    for (const std::string& before : {utf8, std::string(host::kUtf8Mark) + utf8, cp932}) {
        write("a.ini", before);
        EXPECT_EQ(get(L"Tategu", L"CreateLayer"), L"建具");
        EXPECT_EQ(get(L"Tategu", L"Name"), L"a\uFFFDb");
        // The value read holds U+FFFD where the file holds the byte FF. Encoding it afresh would
        // put other bytes there, so writing an equal value has to leave the line alone.
        EXPECT_TRUE(put(L"Tategu", L"Name", L"a\uFFFDb") && put(L"Tategu", L"CreateLayer", L"建具"));
        EXPECT_EQ(read("a.ini"), before) << "what is written as it was read changes nothing";
        // This write does change the file, and still the stray byte in the line above must come
        // through as it was.
        EXPECT_TRUE(put(L"Tategu", L"Page", L"1"));
        EXPECT_EQ(read("a.ini"), before + "Page=1\r\n");
    }
}

// Files of every encoding and line end, changed again and again and now and then from outside, read as a plain map of
// their values says, and keep a line that no change touched byte for byte.
TEST_F(Profile, ASweepOfChangesReadsAsAMapOfTheValuesSays)
{
    using Values = std::map<std::wstring, std::map<std::wstring, std::wstring>>; // names in upper case
    // The empty word makes a key that is present without a value, which must read as "" and not as
    // "none". The words all fit the buffer of get.
    const std::wstring words[] = {L"壁", L"ab", L"通り芯", L"x=y", L"1.5", L"ｶﾅ", L""};
    const host::TextEncoding encodings[] = {host::TextEncoding::Utf8, host::TextEncoding::Utf8WithMark,
                                            host::TextEncoding::Utf16WithMark, host::TextEncoding::Cp932};
    // A fixed seed, so that a failing round and step come up again on the next run.
    std::mt19937 random(22);
    const auto pick = [&](auto& items) -> auto&
    {
        return items[random() % std::size(items)];
    };
    // Lowers letters at random: "S1" may come out as "s1". The map keeps upper case, so a lookup
    // that minded case would soon differ from it.
    const auto spelling = [&](const std::wstring& name) { // any case
        std::wstring spelt = name;
        for (wchar_t& character : spelt)
            character = random() % 2 ? character : static_cast<wchar_t>(std::towlower(character));
        return spelt;
    };
    // Opens with a comment in Japanese and puts a blank line after about one entry in four, so
    // that writes meet gaps within sections.
    const auto fileOf = [&](const Values& values, const std::wstring& lineEnd) {
        std::wstring text = L"; 設定" + lineEnd;
        for (const auto& [section, keys] : values) {
            text += L"[" + section + L"]" + lineEnd;
            for (const auto& [key, value] : keys)
                text += key + L"=" + value + lineEnd + (random() % 4 ? L"" : lineEnd);
        }
        return text;
    };

    for (int round = 0; round < 20; ++round) {
        const host::TextEncoding encoding = pick(encodings);
        const std::wstring lineEnd = random() % 2 ? L"\r\n" : L"\n";
        Values values;
        // Fills S0 to S2 with K0 to K3, while the steps below draw from S0 to S3 and K0 to K4.
        // Some changes thus aim at a section or key that the file lacks. Rewriting the file here
        // is also the change from outside.
        const auto refill = [&] {
            values.clear();
            for (int section = 0; section < 3; ++section) {
                for (int key = 0; key < 4; ++key)
                    values[L"S" + std::to_wstring(section)][L"K" + std::to_wstring(key)] = pick(words);
            }
            write("a.ini", host::encodeText(fileOf(values, lineEnd), encoding));
        };
        refill();
        // The first line as bytes, with its mark if it has one. Encoding and line end stay the
        // same for the round, so a refill writes these same bytes again.
        const std::string comment = read("a.ini").substr(0, read("a.ini").find('\n'));
        for (int step = 0; step < 25; ++step) {
            const std::wstring section = L"S" + std::to_wstring(random() % 4);
            const std::wstring key = L"K" + std::to_wstring(random() % 5);
            switch (random() % 6) {
            case 0:
                ASSERT_TRUE(put(spelling(section).c_str(), spelling(key).c_str(), nullptr));
                // May leave an empty section in the map. That does no harm, as the comparison
                // below asks for the key as well.
                values[section].erase(key);
                break;
            case 1:
                ASSERT_TRUE(WritePrivateProfileStringW(spelling(section).c_str(), nullptr, nullptr, path));
                values.erase(section);
                break;
            case 2:
                refill();
                break;
            default:
                const std::wstring& value = pick(words);
                ASSERT_TRUE(put(spelling(section).c_str(), spelling(key).c_str(), value.c_str()));
                values[section][key] = value;
            }
            // Compares all 20 pairs after each step, not just the one changed, so damage to a
            // neighbouring entry shows at the step that caused it.
            for (int section = 0; section < 4; ++section) {
                for (int key = 0; key < 5; ++key) {
                    const std::wstring sectionName = L"S" + std::to_wstring(section);
                    const std::wstring keyName = L"K" + std::to_wstring(key);
                    const auto found = values.find(sectionName);
                    const bool has = found != values.end() && found->second.contains(keyName);
                    EXPECT_EQ(get(spelling(sectionName).c_str(), keyName.c_str()),
                              has ? found->second.at(keyName) : L"none")
                        << "round " << round << ", step " << step;
                }
            }
        }
        EXPECT_TRUE(read("a.ini").starts_with(comment)) << "round " << round;
    }
}

TEST_F(Profile, RefusesWhatWouldChangeOtherEntries)
{
    // Written as it stands, this value would end its line and open a section [B].
    EXPECT_FALSE(put(L"A", L"Key", L"1\n[B]"));
    // These names would not read back as keys: "a=b" with the value 1 would give the line "a=b=1",
    // which is the key "a" with the value "b=1".
    for (const LPCWSTR key : {L"", L"a=b", L"[B]", L";note"})
        EXPECT_FALSE(put(L"A", key, L"1"));
    // The listing includes hidden entries, so a refused write leaves not even a lock file.
    EXPECT_THAT(names(), testing::IsEmpty());
}

TEST_F(Profile, SeesAnOutsideChangeAtOnce)
{
    // Both files are 9 bytes long, so their size does not tell them apart.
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
    // Renaming a new file over this one would need no more than write access to the folder, so the
    // file's own permission has to be what counts.
    fs::permissions(write("a.ini", "[A]\nKey=1\n"), fs::perms::owner_read);
    EXPECT_FALSE(put(L"A", L"Key", L"2"));
    EXPECT_EQ(get(L"A", L"Key"), L"1");
    EXPECT_EQ(fs::status(folder.path("a.ini")).permissions(), fs::perms::owner_read);

    fs::create_directory(folder.path("folder.ini"));
    EXPECT_FALSE(WritePrivateProfileStringW(L"A", L"Key", L"1", at("folder.ini")));
    EXPECT_TRUE(fs::is_directory(folder.path("folder.ini")));
}

// Two programs with the settings open: each write reads the file again under the lock, so neither replacement drops
// what the other wrote.
TEST_F(Profile, TwoProcessesWritingAtOnceLoseNothing)
{
    constexpr int kWrites = 300;
    write("a.ini", "[Kabe]\r\nWidth=150\r\n");
    // The pipe is the starting gate: both processes block on reading a byte until the parent has
    // written two.
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    const auto writeAll = [&](const std::wstring& name) {
        char go = 0;
        bool written = ::read(start[0], &go, 1) == 1;
        for (int index = 0; index < kWrites; ++index) {
            const std::wstring key = name + std::to_wstring(index);
            // put stands before the &&, so the remaining keys are still written after one has
            // failed.
            written = put(L"Kabe", key.c_str(), std::to_wstring(index * 7).c_str()) && written;
        }
        return written;
    };
    // The child leaves by _exit, which skips destructors and exit handlers; the fixture and the
    // test framework are the parent's to wind up.
    const pid_t child = fork();
    if (child == 0)
        _exit(writeAll(L"Child") ? 0 : 1);
    ASSERT_EQ(::write(start[1], "gg", 2), 2);
    EXPECT_TRUE(writeAll(L"Parent"));
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // Width and 300 lines from each process, 601 in all; for instance "Child3=21".
    std::set<std::string> expected{"Width=150"};
    for (const char* name : {"Child", "Parent"}) {
        for (int index = 0; index < kWrites; ++index)
            expected.insert(name + std::to_string(index) + "=" + std::to_string(index * 7));
    }
    std::istringstream lines(read("a.ini"));
    std::string line;
    std::getline(lines, line);
    // getline drops the line feed but leaves the carriage return, which shows that the line ends
    // were kept.
    EXPECT_EQ(line, "[Kabe]\r");
    std::set<std::string> found;
    while (std::getline(lines, line)) {
        EXPECT_TRUE(line.ends_with('\r')) << line;
        line.pop_back();
        EXPECT_TRUE(found.insert(line).second) << "twice: " << line;
    }
    EXPECT_EQ(found, expected);
    close(start[0]);
    close(start[1]);
}

TEST_F(Profile, AWriteThatCannotGetTheLockFailsAndChangesNothing)
{
    write("a.ini", "[A]\nKey=1\n");
    {
        host::FileLock held;
        // acquire answers something false on success. The name has to be the one that the write
        // locks: a dot, the file's name and ".lock", in the same folder.
        ASSERT_FALSE(held.acquire(folder.path(".a.ini.lock"), std::chrono::milliseconds(0)));
        EXPECT_FALSE(put(L"A", L"Key", L"2"));
        // Asked for straight after the failed write, before another call can set a new error.
        EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
        EXPECT_EQ(read("a.ini"), "[A]\nKey=1\n");
    }
    // The lock went with the end of the block above, so the same write now succeeds.
    EXPECT_TRUE(put(L"A", L"Key", L"2"));
    EXPECT_EQ(get(L"A", L"Key"), L"2");
}

TEST_F(Profile, CutOffSectionAnswersSizeLessTwo)
{
    write("a.ini", "[A]\na = 1\n; note\n\nbb=2\n");
    // The buffer starts full of "?", so a position that the call leaves untouched shows in the
    // comparison.
    const auto list = [&](DWORD size) {
        std::wstring buffer(size, L'?');
        const DWORD length = GetPrivateProfileSectionW(L"A", buffer.data(), size, path);
        return std::pair(length, buffer);
    };
    // "a=1" and "bb=2" with a null each take 9 characters and the closing null makes 10, so this
    // size just fits. The comment, the blank line and the blanks around "=" are not listed.
    EXPECT_EQ(list(10), std::pair(DWORD{9}, L"a=1\0bb=2\0\0"s));
    // Cut off, the text gets 8 - 2 = 6 characters, "a=1", a null and "bb", and two nulls close it.
    // The suffix s keeps the nulls inside the literals.
    EXPECT_EQ(list(8), std::pair(DWORD{6}, L"a=1\0bb\0\0"s));
}

TEST_F(Profile, StoredRegistryValuesOverrideDefaults)
{
    CString text;
    host::setRegistryDefault(HKEY_LOCAL_MACHINE, L"Software\\Maker", L"Folder", L"default");
    EXPECT_EQ(RegGetValueW(HKEY_LOCAL_MACHINE, L"Software\\Maker", L"Folder", text), ERROR_SUCCESS);
    EXPECT_EQ(text, L"default");

    // Stored under other capitals than the default, and still found in its place. Unlike a profile
    // value, it keeps its blanks and quotes.
    EXPECT_EQ(RegSetKeyValueW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Maker", L"folder", L" \"図面\" "), ERROR_SUCCESS);
    EXPECT_EQ(RegGetValueW(HKEY_LOCAL_MACHINE, L"Software\\Maker", L"Folder", text), ERROR_SUCCESS);
    EXPECT_EQ(text, L" \"図面\" ");
    EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, L"Software\\Maker", L"Folder", text), ERROR_FILE_NOT_FOUND);
    // The defaults are set through a free function and not through the fixture, so the test takes
    // them back itself.
    host::clearRegistryDefaults();
}

} // namespace
