// Symbols are blocks kept as drawing files in a folder. VORNREGSYMBOL makes one of the selected objects, puts it in
// their place and writes its file; VORNADDSYMBOL offers the folder for placing them.
#pragma once

#include "base/CZELCmd.h"
#include "tools/block/BlockRegSettings.h"

struct SymbolRegSettings : BlockRegSettings {
    CString symbolName;
    CString symbolFile;
};

class CcmdSymbol : public CZELCmd {
public:
    enum Mode { Register = 1, Place = 2 };

    bool execute(int mode) override;

private:
    bool registerSymbol();
    static void offerSymbolFolder();

    SymbolRegSettings m_settings;
};
