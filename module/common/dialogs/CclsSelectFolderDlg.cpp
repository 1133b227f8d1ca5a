#include "common/dialogs/CclsSelectFolderDlg.h"

#include <host/Documents.h>

#include <algorithm>

CclsSelectFolderDlg::CclsSelectFolderDlg(UINT flags, const wchar_t* caption, int rootId)
{
    setup(flags, caption, rootId);
}

void CclsSelectFolderDlg::setup(UINT flags, const wchar_t* caption, int rootId)
{
    m_flags = flags;
    m_rootId = rootId;
    if (caption)
        m_caption = caption;
}

CclsSelectFolderDlg::Result CclsSelectFolderDlg::browse()
{
    return browseFromPath({});
}

CclsSelectFolderDlg::Result CclsSelectFolderDlg::browseFromCsidl(int startId)
{
    reset();
    return csidlToIdList(startId, m_pStart) ? run() : Result::UnknownFolder;
}

CclsSelectFolderDlg::Result CclsSelectFolderDlg::browseFromPath(const CString& startPath)
{
    reset();
    m_startPath = startPath;
    return run();
}

CString CclsSelectFolderDlg::getResult(Text which) const
{
    return which == Text::FullPath ? m_chosenPath : m_displayName;
}

int CclsSelectFolderDlg::getResultText(wchar_t* pBuffer, int length, Text which) const
{
    const CString text = getResult(which).Left(length);
    if (!text.IsEmpty())
        *std::copy(text.begin(), text.end(), pBuffer) = L'\0';
    return text.GetLength();
}

// The desktop, which holds everything, is the null list.
bool CclsSelectFolderDlg::csidlToIdList(int folderId, IdList& pList)
{
    LPITEMIDLIST pFound = nullptr;
    if (folderId != CSIDL_DESKTOP && FAILED(SHGetSpecialFolderLocation(adsw_acadMainWnd(), folderId, &pFound)))
        return false;
    pList.reset(pFound);
    return true;
}

int CclsSelectFolderDlg::onBrowserMessage(HWND browser, UINT message, LPARAM parameter, LPARAM self)
{
    CclsSelectFolderDlg& dialog = *reinterpret_cast<CclsSelectFolderDlg*>(self);
    if (message == BFFM_INITIALIZED) {
        dialog.selectStartFolder(browser);
        dialog.onInitialized();
    } else if (message == BFFM_SELCHANGED) {
        dialog.onSelectionChanged(browser, reinterpret_cast<LPCITEMIDLIST>(parameter));
    } else if (message == BFFM_VALIDATEFAILEDW) {
        dialog.onValidateFailed(reinterpret_cast<const wchar_t*>(parameter));
    }
    return 0;
}

void CclsSelectFolderDlg::reset()
{
    m_pStart.reset();
    m_startPath.Empty();
    m_chosenPath.Empty();
    m_displayName.Empty();
}

CclsSelectFolderDlg::Result CclsSelectFolderDlg::run()
{
    IdList pRoot(nullptr, ILFree);
    if (!csidlToIdList(m_rootId, pRoot))
        return Result::UnknownFolder;

    wchar_t displayName[MAX_PATH] = {};
    const BROWSEINFOW info{.hwndOwner = adsw_acadMainWnd(),
                           .pidlRoot = pRoot.get(),
                           .pszDisplayName = displayName,
                           .lpszTitle = m_caption,
                           .ulFlags = m_flags,
                           .lpfn = onBrowserMessage,
                           .lParam = reinterpret_cast<LPARAM>(this)};
    const IdList pChosen(SHBrowseForFolderW(&info), ILFree);
    if (!pChosen)
        return Result::Cancelled;

    m_displayName = displayName;
    if (wchar_t path[MAX_PATH]; SHGetPathFromIDListW(pChosen.get(), path))
        m_chosenPath = path;
    return Result::Chosen;
}

void CclsSelectFolderDlg::selectStartFolder(HWND browser) const
{
    if (!m_startPath.IsEmpty())
        SetBrowserSelection(browser, m_startPath.GetString());
    else if (m_pStart)
        SetBrowserSelection(browser, m_pStart.get());
}
