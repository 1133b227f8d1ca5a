// The command that brings the template's styles, linetypes, blocks and entities into the drawing.
#pragma once

#include "base/CZELCmd.h"

class CCmdTempOp : public CZELCmd {
public:
    bool execute(int mode) override;
};
