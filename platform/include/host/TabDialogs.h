// The host's own dialog classes: a main dialog with a tab control, and the pages that it shows.
//
//     void dlgExample::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_TABS, m_tabs); } // may be left out
//     BOOL dlgExample::OnInitDialog()
//     {
//         CAcUiTabMainDialog::OnInitDialog();
//         AddTab(0, L"設定", IDD_SETTINGS, &m_settingsPage);
//         AddTab(1, L"壁厚・寄り", IDD_SIZE, &m_sizePage);
//         SetActiveTab(lastPage);
//         return TRUE;
//     }
#pragma once

#include <host/Dialogs.h>

/// Readies the host's dialog library for a module.
void InitAcUiDLL();

class CAdUiBaseDialog : public CDialog {
public:
    using CDialog::CDialog;

    void SetDialogIcon(HICON icon) { SetIcon(icon); }
};

class CAdUiDialog : public CAdUiBaseDialog {
public:
    using CAdUiBaseDialog::CAdUiBaseDialog;
};

/// The tab control. Its items are the tabs' captions.
class CAdUiTab : public CWnd {
public:
    int GetCurSel() const;
};

/// A page. Its GetParent() is the main dialog. Control ids may repeat between pages: each page sees only its own
/// controls and gets only their notifications.
class CAdUiTabChildDialog : public CAdUiBaseDialog {
public:
    /// The template is named when the page is added.
    explicit CAdUiTabChildDialog(CWnd* parent = nullptr) : CAdUiBaseDialog(0, parent) {}

protected:
    /// Both go to the main dialog.
    void OnOK() override;
    void OnCancel() override;
};

/// Its template has one tab control. The pages are not owned, and are added again in each run.
class CAdUiTabMainDialog : public CAdUiDialog {
public:
    /// The template is looked up in the current resources, whatever `instance` is.
    explicit CAdUiTabMainDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE instance = nullptr);

    /// Makes the page from its template and runs its OnInitDialog at once. The first page added is shown.
    /// False when there is no such template.
    BOOL AddTab(int index, LPCTSTR caption, UINT templateId, CAdUiTabChildDialog* page);
    /// False, and no change, when there is no such tab.
    BOOL SetActiveTab(int index);
    int GetActiveTab() const;
};

class CAcUiTabMainDialog : public CAdUiTabMainDialog {
public:
    using CAdUiTabMainDialog::CAdUiTabMainDialog;
};
