// Insulation between two lines and a second crushed stone between two points, made like the block hatches.
#pragma once

#include "tools/hatch/CcmdHAT.h"

class CcmdHATEx : public CcmdHAT {
public:
    enum Mode { Insulation = 1, Stone = 2 };

    bool execute(int mode) override;

    bool hatchStoneAlongTwoPoints(const CString& pattern, double size);
    bool hatchInsulationBetweenLines(const CString& pattern, double size);
};
