// VORNERECT cleans the junctions of the walls that cross a window, window after window; VORNENVECONTINUE cleans one
// picked junction after another, of the type that the user names, and remembers that type.
#pragma once

#include "envelope/CcmdEnve.h"

class CcmdEnveRect : public CcmdEnve {
public:
    enum Mode { Window = 1, Continuous = 2 };

    bool execute(int mode) override;

    // One window; false when the user ends the command.
    virtual bool envelopeWindow();
    // One junction of the type that is asked for, which becomes the current type; true means stop.
    virtual bool envelopeOfType(CString& currentType);
};

class AcDbEntity;

// One group of wall lines of a window: split into two walls, fitted by their ends in the window, and cut.
bool envelopeGroup(const AcDbEntity* pOutline, AcDbObjectIdArray group);
