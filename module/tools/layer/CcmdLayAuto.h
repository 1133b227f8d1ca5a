// VORNAUTOLAY: every entity of the drawing goes to the layer chosen for its kind.
#pragma once

#include "base/CZELCmd.h"

class CcmdLayAuto : public CZELCmd {
public:
    enum Mode { ChooseAndAssign = 2 };

    bool execute(int mode) override;

    // False when the drawing holds no entity.
    static bool assignLayersByType();
};
