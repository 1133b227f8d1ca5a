// The user's special folders, and the item lists by which the folder browser names a folder.
#pragma once

#include <host/Strings.h>

/// The root of the file system.
inline constexpr int CSIDL_DESKTOP = 0x00;
/// The user's home folder.
inline constexpr int CSIDL_PERSONAL = 0x05;
/// $XDG_CONFIG_HOME, or ~/.config.
inline constexpr int CSIDL_APPDATA = 0x1A;

struct ITEMIDLIST {
    CString path;
};
using LPITEMIDLIST = ITEMIDLIST*;
using LPCITEMIDLIST = const ITEMIDLIST*;

/// `path` has room for MAX_PATH characters, and gets no trailing separator. `create` makes a missing folder.
BOOL SHGetSpecialFolderPathW(HWND owner, LPWSTR path, int folderId, BOOL create);

/// The caller frees the lists of these two with ILFree. The second answers null when nothing has that path.
HRESULT SHGetSpecialFolderLocation(HWND owner, int folderId, LPITEMIDLIST* list);
LPITEMIDLIST ILCreateFromPathW(LPCWSTR path);
void ILFree(LPITEMIDLIST list);
/// `path` has room for MAX_PATH characters.
BOOL SHGetPathFromIDListW(LPCITEMIDLIST list, LPWSTR path);
