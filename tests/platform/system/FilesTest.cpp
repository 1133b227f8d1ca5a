/*
 * Checks file handling against a real folder: matching paths without regard to case, replacing
 * files, copying, searching, text files and reading only what has changed. The fixture writes
 * files and lists the folder, so that a test can also see whether temporary files were left
 * behind. Failures come from a lowered file size limit, and tests that end the process or leave it
 * limited run in a child process.
 */
#include "FolderTest.h"
#include "system/FileIo.h"
#include "system/Paths.h"

#include <host/Files.h>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using namespace std::string_literals;

struct Files : FolderTest {
    // Joins the found names in search order, each followed by a space and folders also by a
    // backslash, so one string checks names, order and kind.
    CString matches(const std::string& pattern) const
    {
        CString found;
        WIN32_FIND_DATAW entry;
        const HANDLE search = FindFirstFileW(at(pattern), &entry);
        for (bool more = search != INVALID_HANDLE_VALUE; more; more = FindNextFileW(search, &entry))
            found += entry.cFileName + (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? L"\\ " : L" ");
        FindClose(search);
        return found;
    }
};

/// Makes writes beyond a few bytes fail, as on a full disk.
class TinyDisk {
public:
    // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error instead.
    TinyDisk() : m_handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        // Only the soft limit drops. The hard limit stays as it was, because a process without
        // privileges could not raise it again in the destructor.
        const rlimit tiny{8, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~TinyDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    sighandler_t m_handler;
    rlimit m_limit{};
};

TEST_F(Files, PathsMatchWithoutRegardToCaseUnlessOneMatchesExactly)
{
    const std::string help = write("Support/HELP/表.txt", "");
    write("Support/help/other.txt", "");
    // HELP and help both exist, so the exact spelling decides between them, while SUPPORT and the
    // file name match only without regard to case.
    EXPECT_EQ(host::nativePath(at("SUPPORT\\\\HELP/表.TXT").view()), help);
    // New.txt does not exist, so its name is kept as given below the folders that were found.
    EXPECT_EQ(host::nativePath(at("support\\help\\New.txt").view()), folder.path("Support/help/New.txt"));
}

TEST_F(Files, FailedReplacementLeavesTheOldFileAndNoOther)
{
    const std::string path = write("plan", "old");
    const std::error_code error = [&] {
        // The limit holds only inside this lambda; it must be lifted again before the test goes on
        // and writes anything else.
        const TinyDisk disk;
        return host::replaceFile(path, "more than there is room for");
    }();
    EXPECT_EQ(error, std::errc::file_too_large);
    EXPECT_EQ(read("plan"), "old");
    EXPECT_THAT(names(), ElementsAre("plan"));
}

TEST_F(Files, ReplacementKeepsLinksAndPermissions)
{
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(write("plan", "old"), ownerOnly);
    fs::create_symlink("plan", folder.path("link"));
    EXPECT_FALSE(host::replaceFile(folder.path("link"), "new"));
    EXPECT_EQ(read("plan"), "new");
    EXPECT_EQ(fs::status(folder.path("plan")).permissions(), ownerOnly);

    // This link points to a file that does not exist yet. Saving must create that file and leave
    // the link in place.
    fs::create_symlink("later", folder.path("ahead"));
    EXPECT_FALSE(host::replaceFile(folder.path("ahead"), "new"));
    EXPECT_TRUE(fs::is_symlink(folder.path("ahead")));
    EXPECT_EQ(read("later"), "new");
}

// The old file stays whole, and the half-written temporary file goes with the process.
TEST_F(Files, ASaveEndedByASignalLeavesNothingBehind)
{
    const std::string path = write("plan", "old");
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // The statement runs in a child process, so the signal does not end the tests. Cleaning up
        // must not swallow the signal either: the child has to be seen as killed by it, not as
        // having exited.
        EXPECT_EXIT(
            {
                host::FileReplacement file(path);
                file.write("half of the new");
                std::raise(signal);
            },
            testing::KilledBySignal(signal), "");
        EXPECT_EQ(read("plan"), "old");
        EXPECT_THAT(names(), ElementsAre("plan"));
    }
}

TEST_F(Files, AFileSizeLimitFailsTheSaveAsAFullDiskDoes)
{
    const std::string path = write("plan", "old");
    // Here SIGXFSZ is not ignored beforehand, so the child exits with 0 only if the save reports
    // the error instead of dying from the signal. The child also keeps the lowered limit away from
    // the other tests.
    EXPECT_EXIT(
        {
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 8;
            setrlimit(RLIMIT_FSIZE, &limit);
            const bool failed = host::replaceFile(path, "more than there is room for") == std::errc::file_too_large;
            std::exit(failed ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(read("plan"), "old");
    EXPECT_THAT(names(), ElementsAre("plan"));
}

TEST_F(Files, ASaveRemovesTheTemporaryFilesOfProcessesThatAreGone)
{
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    // Until it is waited for, an ended child still holds its process number and would not count as
    // gone.
    waitpid(gone, nullptr, 0);
    const std::string own = ".saving-" + std::to_string(getpid()) + "-3";
    // Only the first name belongs to an ended process. The others carry the number of this
    // process, that of process 1, which is running, and no number at all, so they must stay.
    for (const std::string& name : {".saving-" + std::to_string(gone) + "-0", own, ".saving-1-0"s, ".saving-x"s})
        write(name, "");
    EXPECT_FALSE(host::replaceFile(folder.path("plan"), "new"));
    EXPECT_THAT(names(), testing::UnorderedElementsAre(own, ".saving-1-0", ".saving-x", "plan"));
}

TEST_F(Files, CopyRespectsExistingAndReadOnlyFiles)
{
    write("source", "new");
    write("target", "old");
    // TRUE forbids overwriting, and TARGET counts as the existing target although its case
    // differs.
    EXPECT_FALSE(CopyFileW(at("source"), at("TARGET"), TRUE));
    EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);

    SetFileAttributesW(at("target"), FILE_ATTRIBUTE_READONLY);
    // Overwriting is allowed here, so it is the read-only attribute that stops the copy, as it
    // stops the deletion below.
    EXPECT_FALSE(CopyFileW(at("source"), at("target"), FALSE));
    EXPECT_FALSE(DeleteFileW(at("target")));
    EXPECT_EQ(read("target"), "old");

    SetFileAttributesW(at("target"), FILE_ATTRIBUTE_NORMAL);
    EXPECT_TRUE(CopyFileW(at("source"), at("target"), FALSE));
    EXPECT_EQ(read("target"), "new");
}

TEST_F(Files, SearchFindsEntriesInOrder)
{
    write("b.dwg.DWG", "");
    write("a.dwg", "");
    EXPECT_TRUE(CreateDirectoryW(at("sub")));
    EXPECT_FALSE(CreateDirectoryW(at("SUB")));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);

    // As on Windows, *.* also matches names without a dot, such as sub.
    EXPECT_EQ(matches("*.*"), L".\\ ..\\ a.dwg b.dwg.DWG sub\\ ");
    EXPECT_EQ(matches("*.dwg"), L"a.dwg b.dwg.DWG ");
    EXPECT_EQ(matches("?.dwg"), L"a.dwg ");
    EXPECT_EQ(matches("missing/*"), L"");
}

TEST_F(Files, TextFilesAreReadByLinesInTheirEncoding)
{
    // In Shift-JIS the second byte of 表 is the same as a backslash, so the text has to be decoded
    // by characters. Lines may end with or without a carriage return, an empty line counts, and
    // the last line needs no ending.
    write("list", "\x95\\\r\n\nlast");
    CStdioFile file;
    ASSERT_TRUE(file.Open(at("list"), CFile::modeRead));
    CStringArray lines;
    for (CString line; file.ReadString(line);)
        lines.Add(line);
    EXPECT_EQ(lines, (CStringArray{L"表", L"", L"last"}));
    EXPECT_FALSE(file.Open(at(""), CFile::modeRead));
}

TEST_F(Files, TextFilesAreWrittenAtClose)
{
    write("list", "1\r\n");
    CStdioFile file;
    // modeNoTruncate keeps the old text, and the new line goes after it. Nothing reaches the file
    // before Close, which also turns the line feed into a carriage return and line feed.
    ASSERT_TRUE(file.Open(at("list"), CFile::modeWrite | CFile::modeCreate | CFile::modeNoTruncate));
    file.WriteString(L"表\n");
    EXPECT_EQ(read("list"), "1\r\n");
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(read("list"), "1\r\n表\r\n");
    EXPECT_FALSE(file.Open(at("missing/list"), CFile::modeWrite | CFile::modeCreate));
}

} // namespace

// A file is compared a stretch at a time: a difference in the first stretch, in a later one, at the very end or in the
// length is read whole, and only the very same bytes are held.
TEST_F(Files, AFileThatHoldsOtherBytesIsReadWhole)
{
    std::string file(200'000, 'a');
    // The letters repeat only every 26 bytes, so neighbouring bytes differ and text read from a
    // wrong place would show.
    for (std::size_t place = 0; place < file.size(); ++place)
        file[place] = static_cast<char>('a' + place * 7 % 26);
    const std::string path = write("held.ini", file);
    const auto changedAt = [&](std::size_t place) {
        std::string other = file;
        // This character never occurs in the pattern, so the copy differs wherever it is put.
        other[place] = '#';
        return other;
    };
    const std::vector<std::string> helds = {
        file, changedAt(0), changedAt(100'000), changedAt(file.size() - 1), file.substr(0, file.size() - 1), file + "b",
        ""};
    for (const std::string& held : helds) {
        // Old content shows whether the read replaces the string or merely adds to it.
        std::string bytes = "left over";
        bool holds = false;
        host::FileStamp stamp;
        EXPECT_FALSE(host::readFileUnlessHolding(path, held, bytes, holds, &stamp));
        EXPECT_EQ(holds, held == file);
        // When the file holds the same bytes, the caller goes on with its own copy, so the content
        // of bytes is not checked then.
        EXPECT_EQ(holds ? held : bytes, file);
        EXPECT_EQ(stamp, host::stampOf(path));
    }
}
