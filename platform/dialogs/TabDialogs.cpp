/*
 * Runs a dialog whose tab control shows child dialogs as pages. Adding a page creates the child
 * from its template, gives its model to the parent's model and then initialises it. The selected
 * tab is kept in the tab control of the dialog's model, and a page's OK and Cancel go on to its
 * parent as commands.
 */
#include <host/TabDialogs.h>

#include "dialogs/Dialog.h"

#include <stdexcept>

namespace {

host::Control& tabsOf(const CDialog& dialog)
{
    host::Control* tabs = dialog.model().tabs();
    if (!tabs)
        throw std::logic_error("the dialog has no tab control");
    return *tabs;
}

} // namespace

// The library is part of the host, and is always ready.
void InitAcUiDLL() {}

int CAdUiTab::GetCurSel() const
{
    return control().selection();
}

void CAdUiTabChildDialog::OnOK()
{
    GetParent()->SendCommand(IDOK);
}

void CAdUiTabChildDialog::OnCancel()
{
    GetParent()->SendCommand(IDCANCEL);
}

CAdUiTabMainDialog::CAdUiTabMainDialog(UINT templateId, CWnd* parent, HINSTANCE) : CAdUiDialog(templateId, parent) {}

BOOL CAdUiTabMainDialog::AddTab(int index, LPCTSTR caption, UINT templateId, CAdUiTabChildDialog* page)
{
    CDialog* const dialog = page;
    // The tests run from left to right, so a dialog without a tab control refuses the page before
    // it is created.
    if (!dialog || !model().tabs() || !dialog->create(templateId, this))
        return FALSE;
    model().insertPage(index, CString(caption).str(), dialog->model());
    dialog->OnInitDialog();
    return TRUE;
}

BOOL CAdUiTabMainDialog::SetActiveTab(int index)
{
    host::Control& tabs = tabsOf(*this);
    if (!tabs.hasItem(index))
        return FALSE;
    tabs.selectOnly(index);
    model().announceChange(tabs);
    return TRUE;
}

int CAdUiTabMainDialog::GetActiveTab() const
{
    return tabsOf(*this).selection();
}
