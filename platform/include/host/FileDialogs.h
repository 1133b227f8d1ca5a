// The dialogs that choose a file or a folder.
#pragma once

#include <host/ResourceStyles.h>
#include <host/ShellFolders.h>
#include <host/Strings.h>

class CWnd;

/// A save dialog always has an overwrite confirmed, and none has a read-only box: these two change nothing.
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x0002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x0004;
/// An open dialog refuses a name that is no file. A save dialog ignores it.
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x1000;

class CFileDialog {
public:
    /// The default extension, with or without its dot, is added to a chosen name that has none. The filter is pairs
    /// of a label and patterns: "Text (*.txt)|*.txt|". Any of the texts may be null.
    explicit CFileDialog(BOOL open, LPCTSTR defaultExtension = nullptr, LPCTSTR fileName = nullptr, DWORD flags = 0,
                         LPCTSTR filter = nullptr, CWnd* parent = nullptr);

    /// May be set before DoModal.
    struct {
        CString lpstrTitle;
        CString lpstrInitialDir;
    } m_ofn;

    /// IDOK or IDCANCEL.
    INT_PTR DoModal();
    /// The full path that was chosen.
    CString GetPathName() const { return m_path; }

private:
    std::string withDefaultExtension(const std::string& nativePath) const;

    bool m_open;
    DWORD m_flags;
    CString m_defaultExtension;
    CString m_fileName;
    CString m_filter;
    CString m_path;
};

// What the folder browser tells its callback.
inline constexpr UINT BFFM_INITIALIZED = 1;
inline constexpr UINT BFFM_SELCHANGED = 2;      ///< with the folder's LPCITEMIDLIST
inline constexpr UINT BFFM_VALIDATEFAILEDW = 4; ///< with the LPCWSTR that names no folder; the browser stays open

using BFFCALLBACK = int (*)(HWND browser, UINT message, LPARAM parameter, LPARAM data);

struct BROWSEINFOW {
    HWND hwndOwner = nullptr;
    LPCITEMIDLIST pidlRoot = nullptr; ///< Only folders in this one can be chosen; null for all.
    LPWSTR pszDisplayName = nullptr;  ///< Null, or MAX_PATH characters that receive the chosen folder's own name.
    LPCWSTR lpszTitle = nullptr;
    UINT ulFlags = 0;
    BFFCALLBACK lpfn = nullptr;
    LPARAM lParam = 0; ///< The callback's `data`.
};

/// The chosen folder, which the caller frees with ILFree; null when cancelled.
LPITEMIDLIST SHBrowseForFolderW(const BROWSEINFOW* info);

/// Makes the browser open at that folder: for the callback, at BFFM_INITIALIZED.
void SetBrowserSelection(HWND browser, LPCWSTR path);
void SetBrowserSelection(HWND browser, LPCITEMIDLIST folder);
