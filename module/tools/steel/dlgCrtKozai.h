// 鋼材作成: the five sizes of an H-section or an angle, typed or taken from the list of registered sizes, which the
// dialog also adds to and deletes from.
#pragma once

#include "common/dialogs/SettingsDialog.h"
#include "tools/steel/SteelSectionList.h"

class dlgCrtKozai : public SettingsDialog {
public:
    dlgCrtKozai();

    // Before the dialog opens: CrtHKo or CrtAngle.
    void setSection(DialogSettingsSection section) { m_section = section; }
    const SectionSizes& getSizes() const { return m_sizes; } // W, H, t1, t2, R

    DECLARE_MESSAGE_MAP()

private:
    void loadSettings() override;
    bool validateAndRead() override;
    void saveSettings() override;

    bool isAngle() const { return m_section == DialogSettingsSection::CrtAngle; }
    DialogSettingsSection storedSection() const;
    void fillList(const CString& wanted);
    void showSizes();
    // The edits in the order W, H, t1, t2, R, each checked in turn up to the first that fails, which keeps its former
    // value.
    bool readSizes();

    void onListChanged();
    void onDelete();
    void onRegister();
    void onT1Changed();

    DialogSettingsSection m_section = DialogSettingsSection::CrtHKo;
    SectionSizes m_sizes{};
    CString m_selectList;
    CString m_regString;
};
