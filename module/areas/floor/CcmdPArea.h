// VORNADDAREAPOLY writes the area of closed objects at their middle, as plain text; VORNSETAREAPOLY sets how.
#pragma once

#include "areas/floor/FloorSettings.h"
#include "base/CZELCmd.h"

#include <host/Geometry.h>

class CcmdPArea : public CZELCmd {
public:
    enum Mode { Settings = 1, LabelAreas = 2 };

    // Reads the stored settings once; only the settings dialog changes them afterwards.
    CcmdPArea();

    bool execute(int mode) override;

    // An area in mm² in the unit, to the decimals, and with the unit's name if asked for.
    CString formatAreaLabel(double area) const;

private:
    bool labelAreas() const;

    AreaBaseSettings m_settings;
};
