// VORNCHAMFER cuts corners between two straight pieces, pair after pair; VORNCHAMFER0 makes them meet exactly.
#pragma once

#include "base/CZELCmd.h"
#include "tools/edit/chamfer/ChamferSettings.h"

#include <host/ObjectId.h>

class CcmdCHAMFER : public CZELCmd {
public:
    enum Mode { WithDialog = 1, AskDistances = 2, AskEdgeLength = 3 };

    bool execute(int mode) override;
    // The loop of VORNCHAMFER0; true when the user ends it.
    bool chamferCorner();

    bool chamferByDistances(double distance1, double distance2, AcDbObjectId* pLineId = nullptr);
    bool chamferByEdgeLength(double length, AcDbObjectId* pLineId = nullptr);

private:
    bool chamferWithDialog();
    bool promptChamferDistances();
    bool promptCornerCutLength();

    ChamferSettings m_settings;
};
