// What the module's dialogs have in common: they open on their saved values, and OK checks, keeps and saves them.
//
// A dialog derives from SettingsDialog, or from TabbedSettingsDialog with a SettingsPage for each tab, and fills in the
// three steps of SettingsForm.
#pragma once

#include "common/dialogs/InputChecker.h"
#include "settings/DialogSettingsSection.h"

#include <host/TabDialogs.h>

#include <initializer_list>
#include <optional>
#include <vector>

void setDialogIcon(CDialog& dialog);

// Stretched when both sizes are positive. A file that cannot be read draws nothing.
void drawBitmapFile(const CString& path, CWnd& target, int width, int height);

class SettingsForm {
public:
    virtual ~SettingsForm() = default;

    // From the settings file into the controls.
    virtual void loadSettings() = 0;
    // From the controls into the dialog's values; false, after a message, at the first field that is wrong.
    virtual bool validateAndRead() = 0;
    virtual void saveSettings() = 0;

protected:
    explicit SettingsForm(CDialog& dialog) : m_dialog(dialog) {}

    void showNumber(int id, double value) const;
    // Checks the field, naming it by a label control or a text, and takes its number when it passes.
    bool readNumber(int id, InputCheckKind kind, int labelId, double& value) const;
    bool readNumber(int id, InputCheckKind kind, const CString& label, double& value) const;
    CString selectedText(int comboId) const;
    void enableAll(std::initializer_list<int> ids, bool enable) const;

private:
    CDialog& m_dialog;
};

class SettingsDialog : public CAdUiDialog, protected SettingsForm {
public:
    // Shows the dialog; true when it was closed with OK.
    bool confirm();

protected:
    explicit SettingsDialog(UINT templateId) : CAdUiDialog(templateId), SettingsForm(static_cast<CDialog&>(*this)) {}

    BOOL OnInitDialog() override;
    void OnOK() override;
};

class SettingsPage : public CAdUiTabChildDialog, public SettingsForm {
protected:
    SettingsPage() : SettingsForm(static_cast<CDialog&>(*this)) {}

    BOOL OnInitDialog() override;
};

// OK checks the pages in their order, and saves them only when all have passed.
class TabbedSettingsDialog : public CAcUiTabMainDialog {
public:
    // Shows the dialog; true when it was closed with OK.
    bool confirm();

protected:
    using CAcUiTabMainDialog::CAcUiTabMainDialog;

    // For the constructor, in the order of the tabs.
    void addPage(UINT captionId, UINT templateId, SettingsPage& page);
    // The dialog then opens on the tab at which it was last confirmed; Cancel resets that to the first.
    void rememberTabIn(DialogSettingsSection section) { m_tabSection = section; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    virtual bool validateAndRead();
    virtual void saveSettings();

private:
    struct Tab {
        UINT captionId;
        UINT templateId;
        SettingsPage* pPage;
    };

    void saveTab(int index) const;

    std::vector<Tab> m_tabs;
    std::optional<DialogSettingsSection> m_tabSection;
};
