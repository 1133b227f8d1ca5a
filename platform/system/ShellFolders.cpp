/*
 * Answers questions about special folders with native folders, translated into the module paths
 * that Windows-style callers expect. A folder number becomes a native path, which is either copied
 * into the caller's buffer or wrapped in an item list that holds nothing but that path. Lists made
 * here belong to the caller, who gives them back through ILFree.
 */
#include <host/ShellFolders.h>

#include "system/Paths.h"
#include "system/WindowsCalls.h"

#include <filesystem>

namespace {

/// Empty for a folder that is unknown here.
std::string specialFolder(int folderId, bool create)
{
    std::string folder;
    if (folderId == CSIDL_DESKTOP)
        folder = "/";
    else if (folderId == CSIDL_PERSONAL)
        folder = host::homeFolder();
    else if (folderId == CSIDL_APPDATA)
        folder = host::applicationDataFolder();

    std::error_code error;
    if (create && !folder.empty())
        std::filesystem::create_directories(folder, error);
    // A folder that could not be created gives the same empty answer as an unknown number, so
    // callers have one failure to handle.
    return error ? std::string() : folder;
}

} // namespace

BOOL SHGetSpecialFolderPathW(HWND, LPWSTR path, int folderId, BOOL create)
{
    // The copy answers a length, so a path that does not fit into MAX_PATH with its terminator
    // gives 0 and thus FALSE.
    return host::copyPathToBuffer(host::modulePath(specialFolder(folderId, create)), path, MAX_PATH) != 0;
}

HRESULT SHGetSpecialFolderLocation(HWND, int folderId, LPITEMIDLIST* list)
{
    *list = ILCreateFromPathW(host::modulePath(specialFolder(folderId, folderId == CSIDL_APPDATA)).c_str());
    // Only the application data folder is created on demand. Any other must exist already, because
    // ILCreateFromPathW answers null for a missing path.
    return *list ? S_OK : E_FAIL;
}

LPITEMIDLIST ILCreateFromPathW(LPCWSTR path)
{
    const std::string native = host::nativePathOf(path);
    std::error_code error;
    if (!std::filesystem::exists(native, error))
        return nullptr;
    return new ITEMIDLIST{host::modulePath(std::filesystem::absolute(native, error).native())};
}

void ILFree(LPITEMIDLIST list)
{
    delete list;
}

BOOL SHGetPathFromIDListW(LPCITEMIDLIST list, LPWSTR path)
{
    return host::copyPathToBuffer(list ? list->path.view() : L"", path, MAX_PATH) != 0;
}
