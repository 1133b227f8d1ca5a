// VORNFITOBJ moves objects so that one edge of each lines up with the same edge of a base object.
#pragma once

#include "base/CZELCmd.h"

#include <host/Geometry.h>

class CcmdALI : public CZELCmd {
public:
    bool execute(int mode = 0) override;
};

// Which edges or centres are lined up: one of each group, or 0 for none.
enum AlignFlag { AlignLeft = 1, AlignCentreX = 2, AlignRight = 4, AlignTop = 8, AlignCentreY = 16, AlignBottom = 32 };

// The displacement that brings the object's edge onto the base's; a component without a flag is 0.
AcGeVector3d alignOffsetVector(int xFlag, int yFlag, const AcGePoint3d& objectMin, const AcGePoint3d& objectMax,
                               const AcGePoint3d& baseMin, const AcGePoint3d& baseMax);
