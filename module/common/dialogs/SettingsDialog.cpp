/*
 * Runs the common course of a settings dialog: confirm shows it modally, OnInitDialog loads the
 * saved values, and OK validates, saves and then closes. A failed check returns before the base
 * class's OnOK, so the dialog stays open with what was typed. The tabbed dialog passes validating
 * and saving on to its pages in the order of addPage, and can keep the index of the active tab in
 * a settings section.
 */
#include "common/dialogs/SettingsDialog.h"

#include "base/ModuleInstance.h"
#include "common/NumberText.h"
#include "resources/resource.h"
#include "settings/DialogSettings.h"

#include <host/Bitmaps.h>

#include <algorithm>

namespace {

constexpr const wchar_t* kTabKey = L"Page";

bool runToOk(CDialog& dialog)
{
    // Lives until DoModal has returned, so that what is loaded while the dialog is open, such as
    // the tab captions, falls within it.
    const ResourceOverride resOverride;
    setDialogIcon(dialog);
    return dialog.DoModal() == IDOK;
}

} // namespace

void setDialogIcon(CDialog& dialog)
{
    dialog.SetIcon(LoadIcon(moduleInstance(), IDI_QUORVIN));
}

void drawBitmapFile(const CString& path, CWnd& target, int width, int height)
{
    CBitmap bitmap;
    if (!bitmap.LoadBitmapFile(path))
        return;
    if (width > 0 && height > 0)
        CDC(target).StretchBitmap(bitmap, width, height);
    else
        CDC(target).DrawBitmap(bitmap);
}

void SettingsForm::showNumber(int id, double value) const
{
    m_dialog.SetDlgItemText(id, formatNumberTrimmed(value));
}

bool SettingsForm::readNumber(int id, InputCheckKind kind, int labelId, double& value) const
{
    return readNumber(id, kind, m_dialog.GetDlgItemText(labelId), value);
}

bool SettingsForm::readNumber(int id, InputCheckKind kind, const CString& label, double& value) const
{
    // The value changes only after a pass. An optional field left empty passes too, and then gives
    // 0.
    if (!InputChecker().checkEdit(m_dialog.item(id), kind, label))
        return false;
    value = getEditDistance(m_dialog.item(id));
    return true;
}

CString SettingsForm::selectedText(int comboId) const
{
    return m_dialog.comboBox(comboId).GetSelectedText();
}

void SettingsForm::enableAll(std::initializer_list<int> ids, bool enable) const
{
    for (const int id : ids)
        m_dialog.EnableDlgItem(id, enable);
}

bool SettingsDialog::confirm()
{
    return runToOk(*this);
}

BOOL SettingsDialog::OnInitDialog()
{
    // The base class goes first, so that the controls are ready when loadSettings fills them.
    CAdUiDialog::OnInitDialog();
    loadSettings();
    return TRUE;
}

void SettingsDialog::OnOK()
{
    if (!validateAndRead())
        return;
    saveSettings();
    CAdUiDialog::OnOK();
}

BOOL SettingsPage::OnInitDialog()
{
    CAdUiTabChildDialog::OnInitDialog();
    loadSettings();
    return TRUE;
}

bool TabbedSettingsDialog::confirm()
{
    return runToOk(*this);
}

void TabbedSettingsDialog::addPage(UINT captionId, UINT templateId, SettingsPage& page)
{
    // Only the address is kept, so the page must outlive the dialog. A page added after
    // OnInitDialog gets no tab, because the list is turned into tabs there.
    m_tabs.push_back({captionId, templateId, &page});
}

BOOL TabbedSettingsDialog::OnInitDialog()
{
    CAcUiTabMainDialog::OnInitDialog();
    for (int index = 0; const Tab& tab : m_tabs)
        AddTab(index++, loadString(tab.captionId), tab.templateId, tab.pPage);

    int lastTab = 0;
    if (m_tabSection)
        DialogSettings::readInt(*m_tabSection, kTabKey, lastTab);
    SetActiveTab(lastTab);
    return TRUE;
}

void TabbedSettingsDialog::OnOK()
{
    if (!validateAndRead())
        return;
    saveSettings();
    CAcUiTabMainDialog::OnOK();
}

void TabbedSettingsDialog::OnCancel()
{
    // The tab index is all that is written here; saveSettings is not run.
    saveTab(0);
    CAcUiTabMainDialog::OnCancel();
}

bool TabbedSettingsDialog::validateAndRead()
{
    // Stops at the first page that fails, so the user is not sent through the errors of several
    // pages at once. If the second of three pages is wrong, the first has already taken its
    // values, the third is not asked, and nothing is saved.
    return std::all_of(m_tabs.begin(), m_tabs.end(), [](const Tab& tab) { return tab.pPage->validateAndRead(); });
}

void TabbedSettingsDialog::saveSettings()
{
    for (const Tab& tab : m_tabs)
        tab.pPage->saveSettings();
    // The active tab is asked for while the dialog is still open, as OnOK saves before it calls
    // the base class.
    saveTab(GetActiveTab());
}

void TabbedSettingsDialog::saveTab(int index) const
{
    if (m_tabSection)
        DialogSettings::writeInt(*m_tabSection, kTabKey, index);
}
