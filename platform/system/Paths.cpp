/*
 * Turns wide paths with either separator and any case into native ones and back, finds the folders
 * of the program and the user, and matches file patterns. nativePath first tries the path as
 * spelt; only when that is missing does it go part by part through spellingIn, which may list a
 * folder for each part.
 */
#include "system/Paths.h"

#include "system/Encoding.h"
#include "system/Text.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace host {
namespace {

bool exists(const std::string& path)
{
    std::error_code ignored;
    // Looks at a link itself, so one whose target is gone still exists.
    return fs::exists(fs::symlink_status(path, ignored));
}

/// How `name` is spelt in `folder`, which is empty or ends with a separator. Among several spellings the choice must
/// not depend on the order of the folder's entries.
std::string spellingIn(const std::string& folder, std::wstring_view name)
{
    std::string given = toUtf8(name);
    if (exists(folder + given))
        return given;
    std::string found;
    std::error_code error;
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string candidate = entry->path().filename();
        // The smallest in byte order wins: "DATA" before "Data".
        if (equalsNoCase(fromUtf8(candidate), name) && (found.empty() || candidate < found))
            found = candidate;
    }
    // A name found in no spelling stays as given, so a file yet to be created gets the name the
    // caller chose.
    return found.empty() ? given : found;
}

std::string folderFromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    if (!value || !*value)
        return {};
    std::error_code ignored;
    std::string folder = fs::absolute(value, ignored);
    // Stops at one character, so that the root stays "/".
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

} // namespace

// A path that exists as it is spelt, as most do, costs one look.
std::string nativePath(std::wstring_view modulePath)
{
    std::wstring slashed(modulePath);
    std::replace(slashed.begin(), slashed.end(), L'\\', L'/');
    // Builds the path from its parts and drops empty ones, so "\Data\\x.txt" becomes
    // "/Data/x.txt". `spell` gets the path so far with the earlier parts already corrected, which
    // is the folder to search for the next one.
    const auto join = [&](const auto& spell) {
        std::string path = slashed.starts_with(L'/') ? "/" : "";
        for (const std::wstring_view name : split(slashed, L'/')) {
            if (name.empty())
                continue;
            if (!path.empty() && path.back() != '/')
                path += '/';
            path += spell(path, name);
        }
        return path;
    };
    std::string asSpelt = join([](const std::string&, std::wstring_view name) { return toUtf8(name); });
    return exists(asSpelt) ? asSpelt : join(spellingIn);
}

std::wstring modulePath(std::string_view nativePath)
{
    std::wstring path = fromUtf8(nativePath);
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

std::string programPath()
{
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored);
}

std::string programFolder()
{
    return fs::path(programPath()).parent_path();
}

std::string homeFolder()
{
    return folderFromEnvironment("HOME");
}

std::string applicationDataFolder()
{
    if (std::string folder = folderFromEnvironment("XDG_CONFIG_HOME"); !folder.empty())
        return folder;
    const std::string home = homeFolder();
    // An unknown home stays empty and does not become "/.config" at the root.
    return home.empty() ? home : home + "/.config";
}

bool namesAFolder(std::wstring_view path)
{
    // Without a separator npos + 1 wraps to 0, and the whole path is the last part.
    const std::wstring_view last = path.substr(path.find_last_of(L"/\\") + 1);
    std::error_code ignored;
    return last.empty() || last == L"." || last == L".." || fs::is_directory(nativePath(path), ignored);
}

// Walks both texts once and goes back only to the latest star. With "a*b" and "abcb" the star
// first takes nothing and b fits the second letter; then c does not fit, so the star takes "b",
// then "bc", and the last b matches.
bool matchesFilePattern(std::wstring_view name, std::wstring_view pattern)
{
    // After a mismatch only the latest star needs to take one more character.
    std::size_t at = 0;
    std::size_t afterStar = pattern.npos;
    std::size_t starEnd = 0;
    for (std::size_t position = 0; position < name.size();) {
        // Tested before the comparison of characters, or a star in the file name would use up the
        // pattern's star as a plain character.
        if (at < pattern.size() && pattern[at] == L'*') {
            afterStar = ++at;
            starEnd = position;
        } else if (at < pattern.size() &&
                   (pattern[at] == L'?' || upperCase(pattern[at]) == upperCase(name[position]))) {
            ++at;
            ++position;
        } else if (afterStar != pattern.npos) {
            at = afterStar;
            position = ++starEnd;
        } else {
            return false;
        }
    }
    // The name is used up, so only stars may be left: "ab" fits "ab*" but not "ab?".
    return pattern.find_first_not_of(L'*', at) == pattern.npos;
}

} // namespace host
