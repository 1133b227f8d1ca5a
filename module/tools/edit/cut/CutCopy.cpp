#include "tools/edit/cut/CutCopy.h"

#include "wrap/editor/SysVarGuard.h"

#include <host/Commands.h>
#include <host/EntityLists.h>

int insertCutCopy()
{
    const QuietCommands quiet;
    const int status = acedCommand(RTSTR, L"-INSERT", RTSTR, kCutPieceBlock, RTSTR, L"S", RTSTR, L"1.0", RTSTR, L"\\",
                                   RTSHORT, 0, RTNONE);
    if (status != RTNORM)
        return status;
    ads_name placed;
    if (acdbEntLast(placed) != RTNORM)
        return RTERROR;
    return acedCommand(RTSTR, L"EXPLODE", RTENAME, placed, RTNONE);
}
