#include "settings/ProgramFolders.h"

#include "base/FileUtil.h"
#include "base/ProductRegistry.h"
#include "wrap/CVykUtil.h"

#include <host/Files.h>
#include <host/ShellFolders.h>

namespace {

constexpr const wchar_t* kModuleFile = L"VORN.brx";

// Nothing lies in a folder that is unknown: a bare "\" would be the root of the disk.
CString within(const CString& folder, const wchar_t* rest, bool withBackslash = false)
{
    return folder.IsEmpty() ? CString() : applyTrailingBackslash(folder + rest, withBackslash);
}

CString appDataFolder()
{
    wchar_t path[MAX_PATH];
    return SHGetSpecialFolderPathW(nullptr, path, CSIDL_APPDATA, /*create=*/TRUE) ? path : L"";
}

} // namespace

CString programFolder(bool withBackslash)
{
    const CString installed = getInstallDir();
    return within(installed.IsEmpty() ? CVykUtil::getModuleFolder(kModuleFile) : installed, L"", withBackslash);
}

CString getSymbolFolder(bool withBackslash)
{
    return within(programFolder(false), L"\\Support\\SYMBOL", withBackslash);
}

CString getHelpFilePath()
{
    return programFolder(true) + L"SUPPORT\\HELP\\Quorvin.chm";
}

CString getModuleFilePath()
{
    return applyTrailingBackslash(CVykUtil::getModuleFolder(kModuleFile), true) + kModuleFile;
}

CString getSpecialFolderPath(int folderId, bool withBackslash)
{
    wchar_t path[MAX_PATH];
    return SHGetSpecialFolderPathW(nullptr, path, folderId, /*create=*/FALSE) ? within(path, L"", withBackslash) : L"";
}

CString perUserFolder(bool withBackslash)
{
    return within(appDataFolder(), L"\\Brenlow\\QVN26", withBackslash);
}

CString getUserDataFolder()
{
    return perUserFolder(false);
}

CString getUserTempFolder(bool withBackslash)
{
    return within(getUserDataFolder(), L"\\Temp", withBackslash);
}

CString getUserHatchFolder(bool withBackslash)
{
    const CString folder = within(getUserDataFolder(), L"\\Support\\HATCH", withBackslash);
    return folderExists(folder) ? folder : CString();
}

CString getMenuFilePath()
{
    return within(getUserDataFolder(), L"\\Support\\VORN.cui");
}

bool createUserFolderChain()
{
    CString folder = appDataFolder();
    if (folder.IsEmpty())
        return false;
    for (const wchar_t* level : {L"\\Brenlow", L"\\QVN26", L"\\Support"}) {
        folder += level;
        if (!CreateDirectoryW(folder) && GetLastError() != ERROR_ALREADY_EXISTS)
            return false;
    }
    return true;
}
