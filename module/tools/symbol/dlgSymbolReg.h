// シンボル登録: the base point, the symbol's name and the folder of its drawing file.
#pragma once

#include "common/dialogs/SettingsDialog.h"

class dlgSymbolReg : public SettingsDialog {
public:
    dlgSymbolReg();

    // SymbolPath + "\" + SymbolName + ".dwg".
    CString getSymbolFile() const;

    CString SymbolName;
    CString SymbolPath;
    int Position = 9;

    DECLARE_MESSAGE_MAP()

private:
    void loadSettings() override;
    bool validateAndRead() override;
    void saveSettings() override;

    void onBrowse();
    bool readName();
};
