#include <host/Profile.h>

#include "system/FileIo.h"
#include "system/ProfileFile.h"
#include "system/WindowsCalls.h"

#include <algorithm>

namespace {

/// The file is read at every call and parsed again only when its bytes differ, which no outside change can slip past.
/// One that cannot be read is empty.
const host::ProfileFile& profileAt(LPCWSTR path)
{
    thread_local std::string parsedBytes;
    thread_local host::ProfileFile parsed;
    std::string bytes;
    host::report(host::readFile(host::nativePathOf(path), bytes));
    if (bytes != parsedBytes) {
        parsed = host::ProfileFile(bytes);
        parsedBytes = std::move(bytes);
    }
    return parsed;
}

} // namespace

DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR defaultValue, LPWSTR buffer, DWORD size,
                               LPCWSTR path)
{
    const std::optional<std::wstring> value = section && key ? profileAt(path).value(section, key) : std::nullopt;
    return host::copyToBuffer(value.value_or(defaultValue ? defaultValue : L""), buffer, size);
}

DWORD GetPrivateProfileSectionW(LPCWSTR section, LPWSTR buffer, DWORD size, LPCWSTR path)
{
    if (!section || !buffer || size < 2)
        return host::copyToBuffer(L"", buffer, size);
    std::wstring list;
    for (const std::wstring& entry : profileAt(path).entries(section))
        list.append(entry).push_back(L'\0');
    const DWORD length = host::copyToBuffer(list, buffer, list.size() < size ? size : size - 1);
    buffer[std::min(length + 1, size - 1)] = L'\0';
    return length;
}

BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR path)
{
    if (!section)
        return host::failWith(ERROR_INVALID_PARAMETER);
    const std::string file = host::nativePathOf(path);
    std::string before;
    const std::error_code error = host::readFile(file, before);
    if (error && error != std::errc::no_such_file_or_directory)
        return host::report(error);

    host::ProfileFile profile(before);
    if (!key)
        profile.removeSection(section);
    else if (!value)
        profile.remove(section, key);
    else if (!profile.set(section, key, value))
        return host::failWith(ERROR_INVALID_PARAMETER);

    const std::string after = profile.bytes();
    return after == before || host::report(host::replaceFile(file, after));
}
