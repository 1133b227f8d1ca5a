// Lets the user choose a folder in the shell's folder browser.
#pragma once

#include <host/FileDialogs.h>

#include <memory>

class CclsSelectFolderDlg {
public:
    enum class Result { UnknownFolder = -1, Chosen = 1, Cancelled = 2 };
    enum class Text { DisplayName = 0, FullPath = 1 };

    // Only folders within the special folder `rootId` can be chosen.
    CclsSelectFolderDlg(UINT flags, const wchar_t* caption, int rootId = CSIDL_DESKTOP);
    virtual ~CclsSelectFolderDlg() = default;

    // A null caption keeps the former one.
    void setup(UINT flags, const wchar_t* caption, int rootId);

    Result browse();
    Result browseFromCsidl(int startId);
    Result browseFromPath(const CString& startPath);

    // Empty unless the last browse chose a folder.
    CString getResult(Text which) const;
    // Copies at most `length` characters and a terminator, and gives their number. An empty text copies nothing.
    int getResultText(wchar_t* pBuffer, int length, Text which) const;

protected:
    virtual void onInitialized() {}
    virtual void onSelectionChanged(HWND /*browser*/, LPCITEMIDLIST /*folder*/) {}
    virtual void onValidateFailed(const wchar_t* /*typedName*/) {}

private:
    using IdList = std::unique_ptr<ITEMIDLIST, void (*)(LPITEMIDLIST)>;

    static bool csidlToIdList(int folderId, IdList& pList);
    static int onBrowserMessage(HWND browser, UINT message, LPARAM parameter, LPARAM self);

    void reset();
    Result run();
    void selectStartFolder(HWND browser) const;

    UINT m_flags = 0;
    CString m_caption;
    int m_rootId = CSIDL_DESKTOP;
    IdList m_pStart{nullptr, ILFree};
    CString m_startPath;
    CString m_chosenPath;
    CString m_displayName;
};
