// Modal dialogs, made from the DIALOG or DIALOGEX templates of the current resources.
#pragma once

#include <host/Controls.h>
#include <host/MessageMap.h>
#include <host/ResourceStyles.h>

#include <memory>
#include <vector>

namespace host {
class Dialog;
}

/// One pass of DoDataExchange, which binds members to controls.
struct CDataExchange {
    CDialog* m_pDlgWnd;
};

/// Constructing one touches nothing, so it may be a static object. It may run any number of times, each time from its
/// template afresh. Its controls exist from OnInitDialog on, and can still be read after DoModal has returned.
class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    /// Returns what EndDialog was given, or -1 when there is no such template.
    virtual INT_PTR DoModal();
    /// The dialog closes when the running handler returns; from OnInitDialog, it is never shown.
    void EndDialog(int result);

    /// The control with that id, or null. Its dynamic type is the control's own class.
    CWnd* GetDlgItem(int id) const;

    /// The control with that id. These, and the shorthands below, throw std::logic_error when the template has no
    /// such control of that kind.
    CWnd& item(int id) const;
    CButton& button(int id) const;
    CStatic& label(int id) const;
    CStatic& picture(int id) const { return label(id); }
    CListBox& listBox(int id) const;
    CComboBox& comboBox(int id) const;

    CString GetDlgItemText(int id) const { return item(id).GetWindowText(); }
    void SetDlgItemText(int id, LPCTSTR text) { item(id).SetWindowText(text); }
    void EnableDlgItem(int id, bool enable) { item(id).EnableWindow(enable); }
    bool IsDlgButtonChecked(int id) const { return button(id).GetCheck() == BST_CHECKED; }
    void CheckDlgButton(int id, bool check) { button(id).SetCheck(check ? BST_CHECKED : BST_UNCHECKED); }
    /// Checks that radio button and unchecks the others of its group (see WS_GROUP).
    void SelectRadioButton(int id);

    /// May be called before the dialog runs. There is one icon, whichever size is asked for; null is ignored.
    void SetIcon(HICON icon, BOOL big = TRUE);

    void SendCommand(UINT id) override;

    /// For the host: the controls and their state. Throws std::logic_error before the first run.
    host::Dialog& model() const;

protected:
    /// Runs DoDataExchange, so an override calls it first.
    virtual BOOL OnInitDialog();
    /// Runs DoDataExchange and ends with IDOK.
    virtual void OnOK();
    /// Ends with IDCANCEL.
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* exchange);

    /// The message map (see MessageMap.h). True when the notification was taken.
    virtual bool OnNotification(const host::Notification& notification);

private:
    friend class CAdUiTabMainDialog;

    void exchangeData();
    /// Makes the controls; false when there is no such template.
    bool create(UINT templateId, CWnd* parent);

    template <class Control>
    Control& itemAs(int id) const;

    UINT m_templateId;
    HICON m_icon = nullptr;
    bool m_running = false;
    std::unique_ptr<host::Dialog> m_model;
    std::vector<std::unique_ptr<CWnd>> m_items; // in the order of the model's controls
};

/// Binds a member to a control.
void DDX_Control(CDataExchange* exchange, int id, CWnd& member);
