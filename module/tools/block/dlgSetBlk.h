// ブロック作成設定: the text around the number of a new block's name, and its base point. The choice of what becomes of
// the selected objects is hidden, and carried through as it was stored.
#pragma once

#include "common/dialogs/SettingsDialog.h"

class dlgSetBlk : public SettingsDialog {
public:
    dlgSetBlk();

    // What the dialog would show, without showing it.
    void loadStored();

    bool prefixFlag = true;
    bool suffixFlag = false;
    bool blockFlag = false;
    bool deleteFlag = false;
    CString Text;
    int Position = 4;

    DECLARE_MESSAGE_MAP()

private:
    void loadSettings() override;
    bool validateAndRead() override;
    void saveSettings() override;

    void enableText();
};
