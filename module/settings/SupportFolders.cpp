#include "settings/SupportFolders.h"

#include "base/FileUtil.h"
#include "base/ProductRegistry.h"
#include "settings/ProgramFolders.h"

#include <host/Files.h>

#include <memory>

namespace {

const wchar_t* subFolderOf(SupportFolderKind kind)
{
    switch (kind) {
    case SupportFolderKind::Frames:
        return L"\\Support\\WAKU\\";
    case SupportFolderKind::LayerSets:
        return L"\\Support\\LAYSET\\";
    case SupportFolderKind::Settings:
        return L"\\Support\\INI\\";
    case SupportFolderKind::Template:
        return L"\\Support\\TEMPLATE\\";
    case SupportFolderKind::Stamps:
        return L"\\Support\\STAMP\\";
    case SupportFolderKind::FittingList:
    case SupportFolderKind::SteelLists:
        return L"\\Support\\DEF\\";
    }
    return nullptr;
}

// An installed file may be read-only, and its copy is the user's to change. A file that the user has keeps its
// attributes.
bool copyMissingFile(const CString& source, const CString& target)
{
    if (CopyFileW(source, target, /*failIfExists=*/TRUE))
        clearReadOnly(target);
    else if (GetLastError() != ERROR_FILE_EXISTS)
        return false;
    return true;
}

constexpr const wchar_t* kSettingsFile = L"dlginfo.ini";

// Icons and help are used where they are installed; compiled menus and linetype files are the host's.
bool copyEntry(const WIN32_FIND_DATAW& entry, const CString& sourceFolder, const CString& targetFolder)
{
    const CString& name = entry.cFileName;
    if (name[0] == L'.')
        return true;
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return name == L"ICON" || name == L"HELP" || copySupportTree(sourceFolder + name, targetFolder + name);
    return name.Find(L".mnr") >= 0 || name.Find(L".lin") >= 0 ||
           copyMissingFile(sourceFolder + name, targetFolder + name);
}

} // namespace

CString getSupportFolder(SupportFolderKind kind)
{
    const CString userFolder = getUserDataFolder();
    return userFolder.IsEmpty() || !subFolderOf(kind) ? CString() : userFolder + subFolderOf(kind);
}

bool openWithRepair(const CString& path)
{
    if (succeeded(checkFileExists(path)))
        return true;
    provisionSupportFolder();
    return succeeded(checkFileExists(path));
}

CString userSettingsPath()
{
    const CString folder = getSupportFolder(SupportFolderKind::Settings);
    return folder.IsEmpty() ? folder : folder + kSettingsFile;
}

CString shippedSettingsPath()
{
    const CString installed = getInstallDir();
    return installed.IsEmpty() ? installed : installed + L"\\Support\\INI\\" + kSettingsFile;
}

CString dialogSettingsPath()
{
    const CString folder = getSupportFolder(SupportFolderKind::Settings);
    if (folder.IsEmpty())
        return {};
    if (CString path = folder + kSettingsFile; openWithRepair(path))
        return path;

    // There is at least a place to put one.
    if (createUserFolderChain())
        CreateDirectoryW(folder);
    return {};
}

bool provisionSupportFolder()
{
    const CString installed = getInstallDir();
    return !installed.IsEmpty() && createUserFolderChain() &&
           copySupportTree(installed + L"\\Support", getUserDataFolder() + L"\\Support");
}

bool copySupportTree(const CString& source, const CString& target)
{
    const CString sourceFolder = applyTrailingBackslash(source, true);
    const CString targetFolder = applyTrailingBackslash(target, true);
    if (source.IsEmpty() || target.IsEmpty() || !folderExists(source) || sourceFolder.CompareNoCase(targetFolder) == 0)
        return false;
    CreateDirectoryW(targetFolder);

    WIN32_FIND_DATAW entry;
    const std::unique_ptr<void, decltype(&FindClose)> search(FindFirstFileW(sourceFolder + L"*", &entry), FindClose);
    if (search.get() == INVALID_HANDLE_VALUE)
        return false;
    do {
        if (!copyEntry(entry, sourceFolder, targetFolder))
            return false;
    } while (FindNextFileW(search.get(), &entry));
    return true;
}
