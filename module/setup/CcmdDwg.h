// The commands that set a drawing up and show its set-up.
#pragma once

#include "base/CZELCmd.h"

class CcmdDwg : public CZELCmd {
public:
    enum Mode { NewSetup = 1, ShowSetup = 3 };

    bool execute(int mode) override;
};
