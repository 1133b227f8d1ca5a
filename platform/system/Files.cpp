/*
 * Carries out Win32 file calls with POSIX calls and std::filesystem. Wide paths are turned into
 * native ones before the system sees them, and a failed system call goes through report on its way
 * to the caller. A search reads its whole folder at the start: its handle is a heap-allocated list
 * that FindNextFileW empties from the back and FindClose deletes.
 */
#include <host/Files.h>

#include "system/Encoding.h"
#include "system/FileIo.h"
#include "system/Paths.h"
#include "system/WindowsCalls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;
using host::nativePathOf;
using host::report;

namespace {

/// The entries that a search has yet to give, the next one last.
using Search = std::vector<WIN32_FIND_DATAW>;

// Takes the result of a call that gives 0 on success. Wrap the call itself, so that nothing else
// runs between its failure and the reading of the error.
BOOL reportCall(int result)
{
    return result == 0 || report(host::lastSystemError());
}

DWORD attributesOf(const std::string& path)
{
    struct stat status {};
    if (!reportCall(stat(path.c_str(), &status)))
        return INVALID_FILE_ATTRIBUTES;
    // Only the owner's write bit decides: mode 0444 gives FILE_ATTRIBUTE_READONLY, 0644 gives no
    // bit at all and so ends as FILE_ATTRIBUTE_NORMAL, which stands only alone.
    const DWORD attributes = (S_ISDIR(status.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : 0) |
                             (status.st_mode & S_IWUSR ? 0 : FILE_ATTRIBUTE_READONLY);
    return attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
}

std::vector<std::string> namesIn(const fs::path& folder, std::error_code& error)
{
    // The directory iterator leaves these two out, but a Win32 search gives them. After a failure
    // the list is incomplete, so callers look at `error` first.
    std::vector<std::string> names{".", ".."};
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        names.push_back(entry->path().filename());
    return names;
}

} // namespace

DWORD GetFileAttributesW(LPCWSTR path)
{
    return attributesOf(nativePathOf(path));
}

BOOL SetFileAttributesW(LPCWSTR path, DWORD attributes)
{
    const std::string file = nativePathOf(path);
    struct stat status {};
    if (!reportCall(stat(file.c_str(), &status)))
        return FALSE;
    // Read-only takes the write bit from everyone, but clearing it gives the bit back to the owner
    // alone: 0664 becomes 0444, then 0644. Other attributes are ignored.
    const mode_t mode = attributes & FILE_ATTRIBUTE_READONLY ? status.st_mode & ~mode_t{S_IWUSR | S_IWGRP | S_IWOTH}
                                                             : status.st_mode | S_IWUSR;
    // st_mode also holds the file type, which the mask removes before chmod.
    return mode == status.st_mode || reportCall(chmod(file.c_str(), mode & ALLPERMS));
}

BOOL CreateDirectoryW(LPCWSTR path, void*)
{
    return reportCall(mkdir(nativePathOf(path).c_str(), ACCESSPERMS));
}

BOOL CopyFileW(LPCWSTR source, LPCWSTR target, BOOL failIfExists)
{
    std::string bytes;
    // The source is in memory before the target is touched, so a failed read leaves the target as
    // it was.
    if (!report(host::readFile(nativePathOf(source), bytes)))
        return FALSE;
    const std::string copy = nativePathOf(target);
    if (failIfExists && attributesOf(copy) != INVALID_FILE_ATTRIBUTES)
        return host::failWith(ERROR_FILE_EXISTS);
    return report(host::replaceFile(copy, bytes));
}

BOOL DeleteFileW(LPCWSTR path)
{
    const std::string file = nativePathOf(path);
    const DWORD attributes = attributesOf(file);
    // unlink asks for write permission on the folder, not on the file, so a read-only file has to
    // be refused here. A missing file goes on to unlink, which reports it.
    if (attributes != INVALID_FILE_ATTRIBUTES && attributes & FILE_ATTRIBUTE_READONLY)
        return host::failWith(ERROR_ACCESS_DENIED);
    return reportCall(unlink(file.c_str()));
}

HANDLE FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* entry)
{
    const fs::path path = nativePathOf(pattern);
    const fs::path folder = path.parent_path() / ".";
    // In Win32 "*.*" also finds names without a dot, which the plain pattern would miss.
    const std::wstring wanted = path.filename() == "*.*" ? L"*" : host::fromUtf8(path.filename().native());

    std::error_code error;
    std::vector<std::string> names = namesIn(folder, error);
    if (!report(error))
        return INVALID_HANDLE_VALUE;
    // Descending, because entries are taken from the back: the caller gets "a" before "b".
    std::sort(names.rbegin(), names.rend());

    auto search = std::make_unique<Search>();
    for (const std::string& name : names) {
        const std::wstring wideName = host::fromUtf8(name);
        if (!host::matchesFilePattern(wideName, wanted))
            continue;
        // An entry that has vanished since the listing, or a link without a target, is left out.
        if (const DWORD attributes = attributesOf(folder / name); attributes != INVALID_FILE_ATTRIBUTES)
            search->push_back({attributes, wideName});
    }
    // Only a search with a first entry passes to the caller, who must then close it. An empty one
    // is deleted here.
    if (FindNextFileW(search.get(), entry))
        return search.release();
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
}

BOOL FindNextFileW(HANDLE search, WIN32_FIND_DATAW* entry)
{
    auto* entries = static_cast<Search*>(search);
    if (!entries || entries->empty())
        return host::failWith(ERROR_NO_MORE_FILES);
    *entry = std::move(entries->back());
    entries->pop_back();
    return TRUE;
}

BOOL FindClose(HANDLE search)
{
    const std::unique_ptr<Search> entries(static_cast<Search*>(search));
    return entries != nullptr;
}

BOOL GetFileCreationTime(LPCWSTR path, SYSTEMTIME* time)
{
    struct statx status {};
    if (!reportCall(statx(AT_FDCWD, nativePathOf(path).c_str(), 0, STATX_BTIME | STATX_MTIME, &status)))
        return FALSE;
    // Not every file system records a creation time. The mask tells whether it was filled in;
    // otherwise the modification time is used.
    const std::time_t seconds = (status.stx_mask & STATX_BTIME ? status.stx_btime : status.stx_mtime).tv_sec;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    constexpr int kFirstYear = 1900;
    const auto word = [](int number) { return static_cast<WORD>(number); };
    *time = {word(utc.tm_year + kFirstYear),
             word(utc.tm_mon + 1),
             word(utc.tm_mday),
             word(utc.tm_hour),
             word(utc.tm_min),
             word(utc.tm_sec)};
    return TRUE;
}

CString host::shownPath(LPCWSTR path)
{
    return path && *path ? CString(fromUtf8(nativePath(path)).c_str()) : CString();
}
