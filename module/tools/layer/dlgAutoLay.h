// 自動画層振り分け設定: a target layer, or none, for each kind of entity.
#pragma once

#include "common/dialogs/SettingsDialog.h"

class dlgAutoLay : public SettingsDialog {
public:
    dlgAutoLay();

private:
    void loadSettings() override;
    bool validateAndRead() override { return true; }
    void saveSettings() override;
};
