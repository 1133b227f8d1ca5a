// The dialog 面取り/角切り: a chamfer by two distances, or a corner cut by its edge length.
#pragma once

#include "common/dialogs/SettingsDialog.h"
#include "tools/edit/chamfer/ChamferSettings.h"

class dlgChamfer : public SettingsDialog {
public:
    dlgChamfer();

    void setSettings(const ChamferSettings& settings) { m_settings = settings; }
    ChamferSettings getSettings() const { return m_settings; }

    DECLARE_MESSAGE_MAP()

private:
    void loadSettings() override;
    bool validateAndRead() override;
    void saveSettings() override;

    void showMode(bool byDistances);
    // A number from 0 up to the largest distance; false, after a message naming the label, for anything else.
    bool readDistance(int id, const CString& label, double& value) const;

    ChamferSettings m_settings;
};
