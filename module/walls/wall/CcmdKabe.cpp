/*
 * Runs the two wall commands. Drawing reads the settings once from the dialog, then takes points
 * or arcs in a loop. Each curve is offset if the settings ask for it, shifted onto the centre line
 * of the wall, and built as four curves, which with EnvFlg are also cleaned against the earlier
 * walls of the run. Restoring handles one selection after another until none is made.
 */
#include "walls/wall/CcmdKabe.h"

#include "base/Tolerance.h"
#include "common/input/Prompts.h"
#include "common/input/Selecting.h"
#include "walls/wall/ArcInput.h"
#include "walls/wall/WallGeometry.h"
#include "walls/wall/dlgKabe.h"
#include "wrap/database/CVykLayer.h"
#include "wrap/editor/CVykUI.h"
#include "wrap/editor/DocumentLock.h"
#include "wrap/geometry/Comparisons.h"

#include <optional>

namespace {

bool askFirstPoint(AcGePoint3d& point)
{
    return CVykUI::getPoint(L"\n1点目を指示して下さい(Enter=終了)", point) == VykUiResult::Normal;
}

// The walls of a run are cleaned against each other after they are built, so their layer cannot stay locked while the
// run lasts: they come out as on an open layer. The run changes no wall but its own, and the lock is back at its end.
class RunLayerUnlocked {
public:
    explicit RunLayerUnlocked(const CString& layer) : m_layer(layer)
    {
        bool locked = false;
        // True only when the layer was locked and the unlocking worked, so the destructor does not
        // lock a layer that was open before.
        m_lifted = succeeded(m_layers.isLocked(layer, locked)) && locked && succeeded(m_layers.setLocked(layer, false));
    }
    RunLayerUnlocked(const RunLayerUnlocked&) = delete;
    RunLayerUnlocked& operator=(const RunLayerUnlocked&) = delete;
    ~RunLayerUnlocked()
    {
        if (m_lifted)
            m_layers.setLocked(m_layer, true);
    }

private:
    const CVykLayer m_layers;
    CString m_layer;
    bool m_lifted = false;
};

} // namespace

bool CcmdKabe::execute(int mode)
{
    switch (mode) {
    case AddWall:
        return addWalls();
    case RestoreWall:
        restoreWalls();
        return false;
    }
    return true;
}

bool CcmdKabe::addWalls()
{
    dlgKabe dialog;
    if (!dialog.confirm())
        return false;
    m_settings = dialog.settings();
    // Has to live until the drawing loops below are done, since its destructor restores the lock.
    // It is built in place because it cannot be copied or moved.
    const std::optional<RunLayerUnlocked> unlocked =
        m_settings.EnvFlg ? std::optional<RunLayerUnlocked>(std::in_place, m_settings.CreateLayer) : std::nullopt;
    switch (m_settings.CreateType) {
    case WallKind::Straight:
        drawStraightWalls();
        break;
    case WallKind::Continuous:
        drawContinuousWalls();
        break;
    case WallKind::Arc:
        drawArcWalls();
        break;
    }
    return true;
}

void CcmdKabe::drawStraightWalls()
{
    AcGePoint3d from, to;
    while (askFirstPoint(from) && askPointFrom(from, L"\n2点目を指示して下さい(Enter=終了)", to))
        drawWallBetween(from, to);
}

void CcmdKabe::drawContinuousWalls()
{
    AcGePoint3d from, to;
    if (!askFirstPoint(from))
        return;
    for (; askPointFrom(from, L"\n次の点を指示して下さい(Enter=終了)", to); from = to)
        drawWallBetween(from, to);
}

void CcmdKabe::drawArcWalls()
{
    // A null arc ends the loop, whether the user gave up or the points made no arc.
    for (EnteredArc entered; (entered = inputArc(m_settings.ArcType)).pArc;)
        drawWallAlong(std::move(entered.pArc), entered.isReverse);
}

void CcmdKabe::drawWallBetween(const AcGePoint3d& from, const AcGePoint3d& to)
{
    // Measured in plan, so two points that differ only in height draw nothing.
    if ((to - from).convert2d().length() > g_dTolerance)
        drawWallAlong(std::make_unique<AcDbLine>(from, to), /*isReverse=*/false);
}

void CcmdKabe::drawWallAlong(CurvePtr pTempCurve, bool isReverse)
{
    // The offset comes first because the alignment then starts from the moved curve. Either step
    // may replace the curve, so both take the pointer by reference.
    if (m_settings.OffsetFlg)
        offsetBySide(pTempCurve);
    if (alignCenterLine(pTempCurve, isReverse))
        buildWall(*pTempCurve);
}

// Without a side, or with an offset that is impossible, the wall is built where it was entered.
void CcmdKabe::offsetBySide(CurvePtr& pTempCurve) const
{
    const double distance = m_settings.OffsetDist;
    AcGePoint3d side;
    if (isZeroTol(distance, g_dTolerance) ||
        CVykUI::getPoint(L"\nオフセットする方向を指定して下さい:", side) != VykUiResult::Normal)
        return;
    // The side test uses the same sign as the offset: positive is left of a line and outside an
    // arc.
    offsetCurveInPlace(pTempCurve, liesOnPositiveSide(*pTempCurve, side) ? distance : -distance);
}

// The dialog has turned every alignment into a left part.
bool CcmdKabe::alignCenterLine(CurvePtr& pTempCurve, bool isReverse) const
{
    // With a thickness of 200 and a left part of 50 this is -50: the centre line moves 50 to the
    // right, which puts the faces 50 left and 150 right of the entered line. For an arc entered
    // counter-clockwise the sign flips to +50, outward, which is its right.
    const double toTheLeft = m_settings.ThicknessLeft - m_settings.Thickness / 2;
    return offsetCurveInPlace(pTempCurve, isReverse ? -toTheLeft : toTheLeft);
}

void CcmdKabe::buildWall(const AcDbCurve& center)
{
    // Held until the function returns, so it also covers the cleaning of junctions.
    const DocumentLock lock;
    if (!lock) {
        showMessage(L"Failed to lock the document!", /*inBox=*/true);
        return;
    }
    CclsWall wall;
    if (wall.createFromCurves(wallCurvesAround(center, m_settings.Thickness), m_settings.CreateLayer) &&
        m_settings.EnvFlg)
        m_run.cleanJunctions(std::move(wall), center, m_settings.CreateType);
}

void CcmdKabe::restoreWalls()
{
    for (CVykSS picked; selectWallCurves(L"\n修復する壁を囲んで下さい(Enter=選択終了/ESC=キャンセル)", picked);) {
        CclsWall wall;
        // Recognising only reads the pieces; the drawing changes in rebuild. After either message
        // the loop goes on with the next selection.
        if (!wall.recognise(picked.ids()))
            showMessage(L"\n壁が特定できません。", /*inBox=*/false);
        else if (!wall.rebuild())
            showMessage(L"\n壁が修復できません。", /*inBox=*/false);
        picked.clear();
    }
}
