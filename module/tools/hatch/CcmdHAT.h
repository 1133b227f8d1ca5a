// Hatches made of a unit drawing repeated along a segment, and hatches of generated double and triple line patterns.
// One object lives as long as the module.
#pragma once

#include "base/CZELCmd.h"
#include "tools/hatch/HatchSettings.h"

#include <host/Geometry.h>

class CcmdHAT : public CZELCmd {
public:
    enum Mode {
        TatamiAlongPoints = 6,
        RockAlongPoints = 7,
        EarthAlongPoints = 8,
        TatamiBetweenLines = 10,
        DoubleLines = 11,
        TripleLines = 12
    };

    bool execute(int mode) override;

    // Between two picked points. True when placed or ended by the user.
    bool hatchAlongTwoPoints(const CString& pattern);
    // Along a picked line, filling the band up to a second line.
    bool hatchBetweenTwoLines(const CString& pattern);
    bool hatchLinePattern(int mode);

    // The size of the unit: its extents, or what its SIZEP1 and SIZEP2 marks span.
    static bool measurePatternBlock(const CString& pattern, double& width, double& height);
    bool placePatternBlocks(const CString& pattern, const AcGePoint3d& start, const AcGePoint3d& end, double unitLength,
                            double unitHeight, double xScale, double yScale) const;

    bool hatchObjects() const;
    bool hatchAtPoint() const;
    // Leaves the point or the objects to the user; no command uses it.
    bool hatchWithPause() const;

protected:
    bool placeAlongTwoPoints(const CString& pattern, double width);
    bool placeBetweenTwoLines(const CString& pattern, double width, double height);

    HatchSettings m_settings;
};
