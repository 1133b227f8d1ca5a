// Chains of dimensions drawn with the host's own dimension commands: a first linear or aligned one, then continued or
// baseline ones until the user ends the host's command.
#pragma once

#include "base/CZELCmd.h"

#include <host/Status.h>

class CcmdDIM : public CZELCmd {
public:
    enum Mode { Continued = 1, Baseline = 2, ContinuedAligned = 3, BaselineAligned = 4 };

    bool execute(int mode) override;
};

// `ownName` is the module's command, which CMDNAMES shows alone once the chain command has ended.
bool runDimensionChain(const ACHAR* ownName, const ACHAR* firstCommand, const ACHAR* chainCommand);
