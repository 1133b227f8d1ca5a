// The two spacings of a generated line pattern, and whether its boundary is found at a point or selected.
#pragma once

#include "common/dialogs/SettingsDialog.h"
#include "tools/hatch/HatchSettings.h"

class dlgLine : public SettingsDialog {
public:
    dlgLine();

    // 11 double lines, 12 triple lines; any other mode leaves the section as it is.
    void setMode(int mode);
    double getSize1() const { return m_size1; }
    double getSize2() const { return m_size2; }
    HatchBoundary getCreateType() const { return m_createType; }

private:
    void loadSettings() override;
    bool validateAndRead() override;
    void saveSettings() override;

    DialogSettingsSection m_section = DialogSettingsSection::LineTwo;
    double m_size1 = 0;
    double m_size2 = 0;
    HatchBoundary m_createType = HatchBoundary::InternalPoint;
};
