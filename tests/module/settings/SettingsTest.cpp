/*
 * Exercises the dialog settings, their INI file and the user's support folder against an
 * installation that the fixture sets up under the temporary path. The fixture registers that
 * installation and ships a small dlginfo.ini; the cases then read and write through
 * DialogSettings, CclsIniIO or SettingsKeys and check the results, the files and the messages.
 * Asking for the settings also fills the user's folder from the shipped one, so files that must be
 * there beforehand are shipped or written before the first such call.
 */
#include "base/ProductRegistry.h"
#include "settings/CclsIniIO.h"
#include "settings/ProgramFolders.h"
#include "settings/SettingsKeys.h"
#include "settings/SupportFolders.h"
#include "support/HostTest.h"

#include <host/Files.h>

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <map>

namespace {

using namespace support;
using namespace std::string_literals;
using enum DialogSettingsSection;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// An installation of the test's own, so that it can say what is shipped.
struct Settings : HostTest {
    Settings()
    {
        writeRegistryString(HKEY_LOCAL_MACHINE, kProductKey, L"InstallDir", modulePath("installed"));
        // The odd values serve the parsing cases: 12mm is a number with a tail, true is no flag
        // that readBool accepts, and the last comma of the list leaves an empty element.
        ship("INI/dlginfo.ini", "[KabeSet]\nCreateLayer=壁\nSize=12mm\nFlag=true\nList=A,B,\n");
    }

    void ship(const std::string& name, const std::string& bytes)
    {
        writeFile(tempPath("installed/Support/" + name), bytes);
    }
    std::string own(const std::string& name) const { return tempPath("Brenlow/QVN26/Support/" + name); }
};

TEST_F(Settings, ARecordComesBackAsItWasSaved)
{
    enum class Kind { First, Second };
    struct Record {
        CString layer;
        double size = 0;
        bool flag = false;
        Kind kind{};

        // The entries refer to the record's own fields, since load has to fill them, so the keys
        // must not outlive the record.
        SettingsKeys keys() { return {Grid, {{L"Layer", layer}, {L"Size", size}, {L"Flag", flag}, {L"Kind", kind}}}; }
    };
    // The temporary record lives until the end of the full expression, so its fields are still
    // there while save reads them.
    EXPECT_TRUE((Record{L"通り芯", 2.5, true, Kind::Second}.keys().save()));
    EXPECT_THAT(*readFile(own("INI/dlginfo.ini")), testing::HasSubstr("Size=2.500000"));

    Record read;
    read.keys().load();
    EXPECT_STREQ(read.layer, L"通り芯");
    EXPECT_EQ(read.size, 2.5);
    EXPECT_TRUE(read.flag);
    EXPECT_EQ(read.kind, Kind::Second);
}

TEST_F(Settings, MissingAndMalformedValues)
{
    double number = 9;
    // A missing number counts as success and overwrites the 9 with 0.
    EXPECT_TRUE(DialogSettings::readDouble(KabeSet, L"Missing", number));
    EXPECT_EQ(number, 0);
    // 12mm is reported as malformed, yet its leading 12 is stored.
    EXPECT_FALSE(DialogSettings::readDouble(KabeSet, L"Size", number));
    EXPECT_EQ(number, 12);

    bool flag = false;
    EXPECT_FALSE(DialogSettings::readBool(KabeSet, L"Flag", flag));
    EXPECT_FALSE(flag);

    CStringArray list{L"first"};
    EXPECT_FALSE(DialogSettings::readStringList(KabeSet, L"Missing", list));
    // Reading appends to the list: A,B, adds A, B and an empty string after the element already
    // there.
    EXPECT_TRUE(DialogSettings::readStringList(KabeSet, L"List", list));
    EXPECT_EQ(list, (CStringArray{L"first", L"A", L"B", L""}));

    EXPECT_TRUE(DialogSettings::hasKey(KabeSet, L"CreateLayer"));
    // Key names are compared with their case, unlike in the Windows profile functions.
    EXPECT_FALSE(DialogSettings::hasKey(KabeSet, L"createlayer"));
    for (const int unnamed : {-1, 17, 64})
        EXPECT_FALSE(DialogSettings::writeInt(static_cast<DialogSettingsSection>(unnamed), L"Key", 1));
}

TEST_F(Settings, ASectionByNameIsTheSameSectionById)
{
    EXPECT_TRUE(DialogSettings::writeNamedInt(L"KabeSet", L"Count", 3));
    EXPECT_TRUE(DialogSettings::writeNamedDouble(L"Extra", L"Size", 2.5));
    int count = 0;
    EXPECT_TRUE(DialogSettings::readInt(KabeSet, L"Count", count));
    EXPECT_EQ(count, 3);
    double size = 0;
    EXPECT_TRUE(DialogSettings::readNamedDouble(L"Extra", L"Size", size));
    EXPECT_EQ(size, 2.5);
    // The failed read still replaces the 3 in count with the 12 of 12mm.
    EXPECT_FALSE(DialogSettings::readNamedInt(L"KabeSet", L"Size", count));
    EXPECT_EQ(count, 12);
    CString layer;
    EXPECT_TRUE(DialogSettings::readNamedString(L"KabeSet", L"CreateLayer", layer));
    EXPECT_STREQ(layer, L"壁");
}

TEST_F(Settings, AFileThatCannotBeWrittenKeepsItsAttributesAndTheUserIsToldOnce)
{
    // Asking for the path puts the user's copy in place, so that there is a file to make
    // read-only.
    const CString path = dialogSettingsPath();
    SetFileAttributesW(path, FILE_ATTRIBUTE_READONLY);
    // Both writes fail, but the single matcher below allows just one message for the two.
    run([] {
        EXPECT_FALSE(DialogSettings::writeInt(Kabe, L"Page", 1));
        EXPECT_FALSE(DialogSettings::writeInt(Kabe, L"Page", 2));
    });
    // The path as this system writes it.
    EXPECT_THAT(messages(), ElementsAre(AllOf(HasSubstr(own("INI/dlginfo.ini")), HasSubstr("書き込めません"),
                                              Not(HasSubstr("\\")))));
    EXPECT_NE(GetFileAttributesW(path) & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_THAT(*readFile(own("INI/dlginfo.ini")), Not(HasSubstr("Page")));

    // The file is writable again, so the line break in the value is the one reason left for the
    // failure.
    SetFileAttributesW(path, FILE_ATTRIBUTE_NORMAL);
    run([] { EXPECT_FALSE(DialogSettings::writeString(Kabe, L"Page", L"two\nlines")); });
    EXPECT_THAT(messages(), IsEmpty()) << "no file holds such a value, which is no fault of the file";
}

TEST_F(Settings, LongValuesAndLineBreaksSurvive)
{
    const CclsIniIO file(modulePath("list.txt"));
    // The value has 20,003 characters with a line break near the end, so neither a fixed buffer
    // nor a line-by-line reader would return it whole.
    const CString text = CString(L'あ', 20'000) + L"\r\nい";
    ASSERT_TRUE(file.writeText(L"Stamp", L"Long", text));
    // The value holds an equals sign itself; the entry must be split at the first one.
    ASSERT_TRUE(file.writeText(L"Stamp", L"Short", L"a=b"));
    EXPECT_TRUE(file.readText(L"Stamp", L"Long") == text);

    CMapStringToString section;
    EXPECT_TRUE(file.readSectionMap(L"Stamp", section));
    EXPECT_TRUE(section[L"Long"] == text);
    EXPECT_STREQ(section[L"Short"], L"a=b");
}

TEST_F(Settings, ProvisioningAddsWhatIsMissingAndKeepsWhatTheUserChanged)
{
    const char* const neverCopied[] = {"HELP/a.html", "ICON/a.bmp", "a.mnr", "DEF/a.lin", ".hidden"};
    for (const char* name : neverCopied)
        ship(name, "shipped");
    // Upper and lower case decide here: Icon/a.bmp and DEF/Acad.LIN are copied, ICON/a.bmp and
    // DEF/a.lin are not. The case therefore needs a file system that tells the two spellings
    // apart.
    const char* const copied[] = {"SYMBOL/deep/New.dwg", "DEF/Acad.LIN", "Icon/a.bmp"};
    for (const char* name : copied)
        ship(name, "shipped");
    ship("DEF/Mine.txt", "shipped");
    writeFile(own("DEF/Mine.txt"), "mine");
    const CString mine = modulePath("Brenlow/QVN26/Support/DEF/Mine.txt").c_str();
    SetFileAttributesW(mine, FILE_ATTRIBUTE_READONLY);
    const CString shippedReadOnly = modulePath("installed/Support/DEF/Locked.txt").c_str();
    // The file has to be written before it is made read-only.
    ship("DEF/Locked.txt", "shipped");
    SetFileAttributesW(shippedReadOnly, FILE_ATTRIBUTE_READONLY);

    // This call does the copying, so all shipped and user files above must already be in place.
    EXPECT_FALSE(dialogSettingsPath().IsEmpty());
    EXPECT_EQ(readFile(own("DEF/Mine.txt")), "mine");
    EXPECT_NE(GetFileAttributesW(mine) & FILE_ATTRIBUTE_READONLY, 0u) << "the user's own file keeps its attributes";
    const CString copy = modulePath("Brenlow/QVN26/Support/DEF/Locked.txt").c_str();
    EXPECT_EQ(GetFileAttributesW(copy) & FILE_ATTRIBUTE_READONLY, 0u) << "the user's copy is the user's to change";
    for (const char* name : copied)
        EXPECT_EQ(readFile(own(name)), "shipped") << name;
    for (const char* name : neverCopied)
        EXPECT_EQ(readFile(own(name)), std::nullopt) << name;
}

TEST_F(Settings, WithoutAnInstallationCallersKeepTheirDefaults)
{
    writeRegistryString(HKEY_LOCAL_MACHINE, kProductKey, L"InstallDir", L"");
    int value = 7;
    // Without an installation the read fails and leaves the 7 alone, whereas a missing key in a
    // working file gave 0 and success.
    EXPECT_FALSE(DialogSettings::readInt(Kabe, L"Page", value));
    EXPECT_EQ(value, 7);
    EXPECT_STREQ(getUserHatchFolder(true), L"");
}

// A file that cannot serve, read or written: the shipped settings stand in for it, and the user is told once.
struct BrokenSettings : Settings, testing::WithParamInterface<std::string> {};

TEST_P(BrokenSettings, AreReportedOnceAndTheShippedOnesServe)
{
    namespace fs = std::filesystem;
    const std::string file = own("INI/dlginfo.ini");
    // Nothing has asked for the settings yet, so the user's folder has to be made by hand.
    fs::create_directories(fs::path(file).parent_path());
    // Only the chosen entry runs. The garbage needs the s suffix, because a plain literal would
    // end at its first zero byte.
    const std::map<std::string, std::function<void()>> breaks = {
        {"Empty", [&] { writeFile(file, ""); }},
        {"Truncated", [&] { writeFile(file, "[Kabe]\nPage=1\n[KabeS"); }},
        {"Garbage", [&] { writeFile(file, "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s); }},
        {"Folder", [&] { fs::create_directory(file); }},
        {"LinkToNowhere", [&] { fs::create_symlink(tempPath("nowhere/dlginfo.ini"), file); }},
    };
    breaks.at(GetParam())();
    const bool unreadable = GetParam() == "Folder" || GetParam() == "LinkToNowhere";

    run([] {
        // The second read gives the same value but must not add a second message.
        for (int time = 0; time < 2; ++time) {
            CString layer;
            EXPECT_TRUE(DialogSettings::readString(KabeSet, L"CreateLayer", layer));
            EXPECT_STREQ(layer, L"壁");
        }
    });
    EXPECT_THAT(messages(), ElementsAre(AllOf(HasSubstr("dlginfo.ini"), HasSubstr("出荷時の設定を使います"),
                                              HasSubstr(unreadable ? "読み込めません" : "無い設定"))));
    if (unreadable) {
        // Failing to write is reported separately, even though the failure to read was already
        // told.
        run([] { EXPECT_FALSE(DialogSettings::writeInt(Kabe, L"Page", 1)); });
        EXPECT_THAT(messages(), ElementsAre(HasSubstr("書き込めません")));
        return;
    }
    // A value written brings the rest of its shipped section into the user's file.
    run([] { EXPECT_TRUE(DialogSettings::writeInt(KabeSet, L"Count", 3)); });
    EXPECT_THAT(messages(), IsEmpty());
    CString size;
    // The broken file held no Size, so the 12mm can only come from the shipped section.
    EXPECT_TRUE(DialogSettings::readString(KabeSet, L"Size", size));
    EXPECT_STREQ(size, L"12mm");
    EXPECT_TRUE(DialogSettings::hasKey(KabeSet, L"Count"));
    EXPECT_NE(readFile(file)->find("Count=3"), std::string::npos);
}

// Each name must be a key of the map above, or at() throws.
INSTANTIATE_TEST_SUITE_P(Of, BrokenSettings,
                         testing::Values("Empty", "Truncated", "Garbage", "Folder", "LinkToNowhere"));

} // namespace
