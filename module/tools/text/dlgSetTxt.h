// The dialog 文字設定 (文字属性編集 when it restyles texts): how the text commands' texts look.
//
// Its button 二点指示 closes it with a request for an angle; shown again, it opens with the fields as they were left
// and the angle picked.
#pragma once

#include "fittings/rooms/TextPlacementSettings.h"

class dlgSetTxt : public SettingsDialog {
public:
    dlgSetTxt();

    // SetTxt or EditAttText, before the dialog is shown.
    void setSection(DialogSettingsSection section) { m_section = section; }
    bool getPickAngleFlag() const { return m_reopenFlag; }
    void setAngle(double radians) { m_kept.angle = angleFieldText(radians); }

    DECLARE_MESSAGE_MAP()

private:
    void loadSettings() override;
    bool validateAndRead() override;
    void saveSettings() override;

    void onPickAngle();

    TextPlacementSettings m_settings;
    bool m_reopenFlag = false;
    TextPlacementFields::Kept m_kept;
    DialogSettingsSection m_section = DialogSettingsSection::SetTxt;
};
