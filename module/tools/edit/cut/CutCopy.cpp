/*
 * Inserts the piece block through the host's own commands, explodes the new reference at once and
 * reports its parts by means of the entity mark.
 */
#include "tools/edit/cut/CutCopy.h"

#include "common/drawing/EntityMarks.h"
#include "wrap/editor/SysVarGuard.h"

#include <host/Commands.h>
#include <host/EntityLists.h>

int insertCutCopy(AcDbObjectIdArray& placed)
{
    const QuietCommands quiet;
    const int status = acedCommand(RTSTR, L"-INSERT", RTSTR, kCutPieceBlock, RTSTR, L"S", RTSTR, L"1.0", RTSTR, L"\\",
                                   RTSHORT, 0, RTNONE);
    if (status != RTNORM)
        return status;
    ads_name reference;
    // The mark goes on the reference itself, so the later collection starts behind it.
    if (acdbEntLast(reference) != RTNORM || !markLastEntity())
        return RTERROR;
    const int exploded = acedCommand(RTSTR, L"EXPLODE", RTENAME, reference, RTNONE);
    collectEntitiesSinceMark(placed);
    return exploded;
}
