// The one size of a block hatch: the unit's scale, or for the two-line hatches its length as a ratio of the band.
#pragma once

#include "common/dialogs/SettingsDialog.h"

class dlgJimen : public SettingsDialog {
public:
    dlgJimen();

    // Before the dialog opens: the section of the hatch's kind, which also sets caption, picture and label.
    void setSection(DialogSettingsSection section) { m_section = section; }
    double getSize() const { return m_size; }

private:
    void loadSettings() override;
    bool validateAndRead() override;
    void saveSettings() override;

    DialogSettingsSection m_section = DialogSettingsSection::Tatami;
    DialogSettingsSection m_readSection = DialogSettingsSection::Ishi;
    double m_size = 0;
};
