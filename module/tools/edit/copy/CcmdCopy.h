// VORNPITCHCOPY copies a selection again and again along a line, each copy from the one before; VORNROTCOPY copies a
// selection to points one after another and turns each copy about its point.
#pragma once

#include "base/CZELCmd.h"

#include <host/Geometry.h>
#include <host/ObjectId.h>

class CcmdCopy : public CZELCmd {
public:
    enum Mode { RotateCopy = 1, PitchCopy = 2 };

    bool execute(int mode) override;
    // False when an opening question is not answered.
    virtual bool pitchCopy();
};

class CcmdRotCopy : public CZELCmd {
public:
    bool execute(int mode = 0) override;
};

// Copies the entities with the host's command from one point to another, and gives the copies; none when it failed.
AcDbObjectIdArray copyWithHost(const AcDbObjectIdArray& ids, const AcGePoint3d& from, const AcGePoint3d& to);
