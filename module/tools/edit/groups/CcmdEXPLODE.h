// VORNEXPLODE takes block references apart down to their last level; the parts keep the look of the reference.
#pragma once

#include "base/CZELCmd.h"

#include <host/ObjectId.h>

class CcmdEXPLODE : public CZELCmd {
public:
    enum Mode { OneLevel = 1, AllLevels = 2 };

    bool execute(int mode) override;
};

// Asks for selections until none is made, and explodes the references among them.
void explodeSelection(bool allLevels);
// The parts are appended to `pParts` when one is given, which is emptied first.
bool explodeAll(const AcDbObjectIdArray& ids, bool allLevels, AcDbObjectIdArray* pParts = nullptr);
// Anything but a block reference is left alone, which is a success.
bool explodeReference(AcDbObjectId id, bool allLevels, AcDbObjectIdArray* pParts = nullptr);
