#include "tools/edit/cut/CutCopy.h"

#include "wrap/database/Tables.h"
#include "wrap/editor/SysVarGuard.h"
#include "wrap/entities/CVykEntity.h"

#include <host/Commands.h>
#include <host/EntityLists.h>

AcDbObjectId modelSpaceId()
{
    const Opened<AcDbBlockTableRecord> pModelSpace =
        openEntry<AcDbBlockTableRecord>(workingDatabase()->blockTableId(), ACDB_MODEL_SPACE);
    return pModelSpace ? pModelSpace->objectId() : AcDbObjectId();
}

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
