// An attribute definition: its tag and its position.
#pragma once

#include "wrap/entities/CVykEntity.h"

class CVykAttDef : public CVykEntity {
public:
    /// Failed, with nothing changed, for anything but a live attribute definition.
    VykResultCode attach(AcDbObjectId id);

    // Empty, or the origin, when there is no definition to ask.
    CString getTag() const;
    AcGePoint3d getPosition() const;
};
