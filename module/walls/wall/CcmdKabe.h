// VORNADDWALL draws walls along lines and arcs; VORNRESTOREWALL draws a broken one whole again.
#pragma once

#include "base/CZELCmd.h"
#include "walls/wall/WallRun.h"

// The settings must be filled from the dialog before any of the drawing methods runs. Restoring is
// static because it needs neither them nor the run.
class CcmdKabe : public CZELCmd {
public:
    enum Mode { AddWall = 1, RestoreWall = 2 };

    bool execute(int mode) override;

private:
    bool addWalls();
    void drawStraightWalls();
    void drawContinuousWalls();
    void drawArcWalls();

    void drawWallBetween(const AcGePoint3d& from, const AcGePoint3d& to);
    void drawWallAlong(CurvePtr pTempCurve, bool isReverse);
    void offsetBySide(CurvePtr& pTempCurve) const;
    bool alignCenterLine(CurvePtr& pTempCurve, bool isReverse) const;
    void buildWall(const AcDbCurve& center);

    static void restoreWalls();

    WallSettings m_settings;
    // Keeps the walls built so far, for later ones to be joined to or cut by; it is fed only with
    // EnvFlg set.
    WallRun m_run;
};
