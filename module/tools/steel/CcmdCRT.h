// VORNHCRT and VORNANGLECRT: a steel section as a block named after its sizes, placed again and again.
#pragma once

#include "base/CZELCmd.h"

class CcmdCRT : public CZELCmd {
public:
    enum Mode { HSection = 1, NoSection = 2, Angle = 3 };

    bool execute(int mode) override;
};
