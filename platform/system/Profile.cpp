#include <host/Profile.h>

#include "system/FileIo.h"
#include "system/ProfileFile.h"
#include "system/WindowsCalls.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <unordered_map>
#include <vector>

namespace {

/// A file parsed once, kept until its file changes.
struct KeptProfile {
    host::FileStamp stamp;
    /// Whether a change of the file must change the stamp. Else the next call compares the bytes.
    bool stampTells = false;
    host::ProfileFile profile;
};

/// A few files are read over and over: the settings, and the lists of the module.
constexpr std::size_t kMostKept = 16;

/// Another program holds the lock for one replacement of the file; one that keeps it this long has hung.
constexpr auto kLockPatience = std::chrono::seconds(3);

/// Beside the file and named after it, hidden as the temporary files of a replacement are.
std::string lockFileOf(const std::string& file)
{
    const std::filesystem::path path = file;
    return path.parent_path() / ("." + path.filename().native() + ".lock");
}

std::unordered_map<std::string, KeptProfile>& keptProfiles()
{
    thread_local std::unordered_map<std::string, KeptProfile> kept;
    return kept;
}

constexpr std::int64_t kSecond = 1'000'000'000;

std::int64_t now()
{
    timespec time{};
    clock_gettime(CLOCK_REALTIME, &time);
    return time.tv_sec * kSecond + time.tv_nsec;
}

/// A change in the same tick of the file system's clock as the one before, and of the same length, keeps the stamp.
/// Once a file has been left alone for longer than a tick, its next change shows. Clocks that count whole seconds
/// leave the fractions at 0.
bool stampTells(const host::FileStamp& stamp, std::int64_t readAt)
{
    constexpr std::int64_t kFineTick = 20'000'000;
    constexpr std::int64_t kCoarseTick = 2 * kSecond;
    const bool coarse = stamp.modified % kSecond == 0 && stamp.changed % kSecond == 0;
    const std::int64_t tick = coarse ? kCoarseTick : kFineTick;
    return std::max(stamp.modified, stamp.changed) < readAt - tick;
}

/// The file as it is now, parsed only when it has changed; null when it cannot be read, and `error` says why.
host::ProfileFile* profileAt(const std::string& file, std::error_code& error)
{
    std::unordered_map<std::string, KeptProfile>& kept = keptProfiles();
    auto found = kept.find(file);
    if (found != kept.end() && found->second.stampTells && host::stampOf(file) == found->second.stamp)
        return &found->second.profile;

    const std::int64_t readAt = now();
    std::string bytes;
    bool same = false;
    host::FileStamp stamp;
    error = found == kept.end() ? host::readFile(file, bytes, &stamp)
                                : host::readFileUnlessHolding(file, found->second.profile.bytes(), bytes, same, &stamp);
    if (error) {
        if (found != kept.end())
            kept.erase(found);
        return nullptr;
    }
    if (!same) {
        if (found == kept.end() && kept.size() >= kMostKept)
            kept.clear();
        found = kept.insert_or_assign(file, KeptProfile{.profile = host::ProfileFile(std::move(bytes))}).first;
    }
    found->second.stamp = stamp;
    found->second.stampTells = stampTells(stamp, readAt);
    return &found->second.profile;
}

/// One that cannot be read is empty.
const host::ProfileFile& profileAt(LPCWSTR path)
{
    thread_local const host::ProfileFile none;
    std::error_code error;
    const host::ProfileFile* profile = profileAt(host::nativePathOf(path), error);
    host::report(error);
    return profile ? *profile : none;
}

} // namespace

DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR defaultValue, LPWSTR buffer, DWORD size,
                               LPCWSTR path)
{
    const std::optional<std::wstring> value = section && key ? profileAt(path).value(section, key) : std::nullopt;
    return host::copyToBuffer(value.value_or(defaultValue ? defaultValue : L""), buffer, size);
}

namespace {

/// Texts each ended by a null character, and one more after the last, cut off to fit.
DWORD copyListToBuffer(const std::vector<std::wstring>& texts, LPWSTR buffer, DWORD size)
{
    std::wstring list;
    for (const std::wstring& text : texts)
        list.append(text).push_back(L'\0');
    const DWORD length = host::copyToBuffer(list, buffer, list.size() < size ? size : size - 1);
    buffer[std::min(length + 1, size - 1)] = L'\0';
    return length;
}

} // namespace

DWORD GetPrivateProfileSectionW(LPCWSTR section, LPWSTR buffer, DWORD size, LPCWSTR path)
{
    if (!section || !buffer || size < 2)
        return host::copyToBuffer(L"", buffer, size);
    return copyListToBuffer(profileAt(path).entries(section), buffer, size);
}

DWORD GetPrivateProfileSectionNamesW(LPWSTR buffer, DWORD size, LPCWSTR path)
{
    if (!buffer || size < 2)
        return host::copyToBuffer(L"", buffer, size);
    return copyListToBuffer(profileAt(path).sectionNames(), buffer, size);
}

// The file is written at once, whole, and through a temporary file, so that a crash leaves the old one. Another
// program may write the same file: the lock keeps each read, change and replacement whole, and under it the file is
// read again, so that the keys that the other wrote stay.
BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR path)
{
    if (!section || (key && value && !host::ProfileFile::canHold(section, key, value)))
        return host::failWith(ERROR_INVALID_PARAMETER);
    const std::string file = host::nativePathOf(path);
    host::FileLock lock;
    std::error_code error = lock.acquire(lockFileOf(file), kLockPatience);
    if (error)
        return host::report(error);
    host::ProfileFile* const kept = profileAt(file, error);
    if (!kept && error != std::errc::no_such_file_or_directory)
        return host::report(error);

    host::ProfileFile created;
    host::ProfileFile& profile = kept ? *kept : created;
    if (!key)
        profile.removeSection(section);
    else if (!value)
        profile.remove(section, key);
    else if (!profile.set(section, key, value))
        return host::failWith(ERROR_INVALID_PARAMETER);
    if (!profile.hasChanges())
        return TRUE;

    if (error = host::replaceFile(file, profile.bytes()); error) {
        keptProfiles().erase(file);
        return host::report(error);
    }
    KeptProfile& written = keptProfiles()[file];
    if (!kept)
        written.profile = std::move(created);
    written.stamp = host::stampOf(file).value_or(host::FileStamp{});
    written.stampTells = false;
    return TRUE;
}
