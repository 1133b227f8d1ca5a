#include "system/RegistryDefaults.h"

#include "system/FileIo.h"
#include "system/Paths.h"
#include "system/ProfileFile.h"
#include "system/Text.h"
#include "system/WindowsCalls.h"

#include <host/Profile.h>

#include <filesystem>

namespace {

std::wstring sectionOf(HKEY root, std::wstring_view subKey)
{
    return std::wstring(root == HKEY_CURRENT_USER ? L"HKEY_CURRENT_USER\\" : L"HKEY_LOCAL_MACHINE\\")
        .append(host::trimmed(subKey, L"\\"));
}

/// The quotes keep a value's own blanks and quotes.
std::wstring inQuotes(std::wstring_view text)
{
    return std::wstring(L"\"").append(text).append(L"\"");
}

host::ProfileFile& defaults()
{
    static host::ProfileFile values;
    return values;
}

} // namespace

namespace host {

void setRegistryDefault(HKEY root, std::wstring_view subKey, std::wstring_view valueName, std::wstring_view text)
{
    defaults().set(sectionOf(root, subKey), valueName, inQuotes(text));
}

void clearRegistryDefaults()
{
    defaults() = {};
}

std::string registryFile()
{
    const std::string folder = applicationDataFolder();
    return folder.empty() ? folder : folder + "/Quorvin/registry.ini";
}

} // namespace host

DWORD RegGetValueW(HKEY root, LPCWSTR subKey, LPCWSTR valueName, CString& text)
{
    if (!subKey || !valueName)
        return ERROR_INVALID_PARAMETER;
    std::string bytes;
    host::readFile(host::registryFile(), bytes); // without a file there are still the defaults
    const std::wstring section = sectionOf(root, subKey);
    std::optional<std::wstring> value = host::ProfileFile(bytes).value(section, valueName);
    if (!value)
        value = defaults().value(section, valueName);
    if (!value)
        return ERROR_FILE_NOT_FOUND;
    text = *value;
    return ERROR_SUCCESS;
}

DWORD RegSetKeyValueW(HKEY root, LPCWSTR subKey, LPCWSTR valueName, LPCWSTR text)
{
    if (!subKey || !valueName || !text)
        return ERROR_INVALID_PARAMETER;
    const std::string file = host::registryFile();
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), error);
    if (error)
        return host::windowsError(error);
    const BOOL written = WritePrivateProfileStringW(sectionOf(root, subKey).c_str(), valueName, inQuotes(text).c_str(),
                                                    host::modulePath(file).c_str());
    return written ? ERROR_SUCCESS : GetLastError();
}
