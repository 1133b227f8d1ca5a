/*
 * Copies entities by driving the host's own commands and gathers what they made. copyWithHost
 * marks the last entity, runs the copy and returns what has been added since; both copying
 * commands build on it. Pitch copying feeds each result into the next round, while rotating copies
 * start from the same selection each time and pass every copy to the host's rotate command.
 */
#include "tools/edit/copy/CcmdCopy.h"

#include "common/drawing/EntityMarks.h"
#include "common/input/Picking.h"
#include "common/input/Placement.h"
#include "common/input/Selecting.h"
#include "common/jigs/LineJigs.h"
#include "tools/edit/lines/CcmdLN.h"
#include "wrap/editor/CVykEnvUtil.h"
#include "wrap/editor/CVykUI.h"
#include "wrap/editor/HostSelection.h"
#include "wrap/editor/SysVarGuard.h"
#include "wrap/entities/CVykEntity.h"

#include <host/Commands.h>

AcDbObjectIdArray copyWithHost(const AcDbObjectIdArray& ids, const AcGePoint3d& from, const AcGePoint3d& to)
{
    const HostSelection selection(ids);
    // Without the mark the new entities could not be told from the old ones.
    if (!selection || !markLastEntity())
        return {};
    int status = RTERROR;
    {
        // Object snap is off while the command runs, since it could pull the given points to
        // nearby geometry.
        CVykEnvUtil environment;
        environment.setOsmodeOff();
        status =
            acedCommand(RTSTR, L"_COPY", RTPICKS, selection.name(), RTSTR, L"", RTPOINT, from, RTPOINT, to, RTNONE);
    }
    AcDbObjectIdArray copies;
    collectEntitiesSinceMark(copies);
    return status == RTNORM ? copies : AcDbObjectIdArray();
}

bool CcmdCopy::execute(int mode)
{
    if (mode == RotateCopy)
        return CcmdRotCopy().execute();
    if (mode == PitchCopy)
        return pitchCopy();
    return true;
}

bool CcmdCopy::pitchCopy()
{
    AcDbObjectIdArray ids;
    if (CVykUI::selectWithPrompt(L"\n複写対象のオブジェクトを選択して下さい", ids) != VykUiResult::Normal)
        return false;
    // A straight polyline segment serves as the reference as well as a line.
    AcDbObjectId reference;
    AcGePoint3d start, end;
    if (pickStraightSegment(reference, L"\n基準となる線分を選択して下さい", nullptr, &start, &end, nullptr, true) !=
        VykUiResult::Normal)
        return false;
    AcGePoint3d base, towards;
    if (CVykUI::getPoint(L"\n複写基点を選択して下さい", base) != VykUiResult::Normal ||
        CVykUI::getPointWithBase(base, L"\n複写方向を選択して下さい", towards) != VykUiResult::Normal)
        return false;
    // Both points are dropped onto the reference line, so the result is parallel to it. With the x
    // axis as reference, (2, 5) and (9, 1) give (7, 0). Only its direction is used, not the 7; two
    // points square to the line give no direction and end the command.
    const AcGeVector3d direction = projectOnLineThrough(towards, start, end) - projectOnLineThrough(base, start, end);
    if (direction.isZeroLength())
        return false;

    for (const AcGeVector3d along = direction.normal();;) {
        CclsJigDist2Pnt jig(base, along, L"\nピッチを入力(ENTER=終了)：");
        if (jig.start() != AcEdJig::kNormal)
            return true;
        const AcGePoint3d target = base + along * jig.getDistance();
        // The copies become the next source and the target the next base, so pitches add up: 4, 4
        // and 3 put copies at 4, 8 and 11 from the original.
        ids = copyWithHost(ids, base, target);
        if (ids.isEmpty())
            return true;
        base = target;
    }
}

bool CcmdRotCopy::execute(int)
{
    AcDbObjectIdArray selected, lastCopies;
    for (;;) {
        highlightEntities(selected, false);
        if (selectWithPickFirst(selected, L"\nオブジェクトを選択して下さい:") != VykUiResult::Normal)
            break;
        highlightEntities(selected, true);
        AcGePoint3d base;
        if (CVykUI::getPoint(L"\n基点を指定:", base) != VykUiResult::Normal)
            break;
        for (;;) {
            // Reaching this line again means that the last copy was turned to the end. Emptying
            // the list keeps that copy from the erasing below.
            lastCopies.removeAll();
            {
                const QuietCommands quiet;
                // ID makes its point the host's last point, so relative coordinates typed for the
                // target count from the base.
                acedCommand(RTSTR, L"_ID", RTPOINT, base, RTNONE);
            }
            AcGePoint3d target;
            if (dragEntitiesToPoint(L"\n目的点を指定:", base, selected, target) != VykUiResult::Normal)
                break;
            lastCopies = copyWithHost(selected, base, target);
            const HostSelection copies(lastCopies);
            // A failed copy leaves nothing to turn, and the user is asked for a new selection.
            if (!copies)
                break;
            const QuietCommands quiet;
            // The backslash pauses the command for the user to give the angle. A cancelled turn
            // leaves the loop with the copy still listed.
            if (acedCommand(RTSTR, L"_ROTATE", RTPICKS, copies.name(), RTSTR, L"", RTPOINT, target, RTSTR, L"\\",
                            RTNONE) != RTNORM)
                break;
        }
    }
    // A copy whose turn was cancelled, and not followed by another, goes again.
    for (const AcDbObjectId id : lastCopies)
        CVykEntity(id).erase();
    highlightEntities(selected, false);
    return true;
}
