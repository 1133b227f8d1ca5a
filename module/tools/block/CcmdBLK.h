// VORNADDBLK makes a block of the selected objects in one step; VORNSETBLK chooses how. One object lives as long as
// the module and keeps the choice.
#pragma once

#include "base/CZELCmd.h"
#include "tools/block/BlockRegSettings.h"

class dlgSetBlk;

class CcmdBLK : public CZELCmd {
public:
    enum Mode { Settings = 1, AddBlock = 2 };

    CcmdBLK();

    bool execute(int mode) override;

private:
    void applyDialog(const dlgSetBlk& dialog);
    bool addBlock() const;

    BlockRegSettings m_settings;
};
