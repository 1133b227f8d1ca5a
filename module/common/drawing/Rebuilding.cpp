#include "common/drawing/Rebuilding.h"

#include "wrap/blocks/CVykBlock.h"
#include "wrap/database/Tables.h"
#include "wrap/editor/CVykSS.h"
#include "wrap/editor/HostSelection.h"
#include "wrap/editor/SysVarGuard.h"

#include <host/BlockReference.h>
#include <host/Commands.h>
#include <host/IdMapping.h>

#include <unordered_set>

namespace {

// Null for anything but a block reference.
AcDbObjectId referencedBlock(AcDbObjectId entityId)
{
    const Opened<AcDbBlockReference> pReference(entityId);
    return pReference ? pReference->blockTableRecord() : AcDbObjectId();
}

// Whether a block that one of the entities refers to holds a reference to `blockId`, at any depth.
bool isNestedInAny(AcDbObjectId blockId, const AcDbObjectIdArray& ids)
{
    std::unordered_set<AcDbObjectId> seen{blockId, AcDbObjectId()};
    AcDbObjectIdArray pending = ids;
    for (int i = 0; i < pending.length(); ++i) {
        const AcDbObjectId referenced = referencedBlock(pending[i]);
        if (referenced == blockId && i >= ids.length())
            return true;
        if (seen.insert(referenced).second)
            appendEntityIds(referenced, pending);
    }
    return false;
}

VykResultCode explodeOwnReferences(AcDbObjectId blockId, const AcDbObjectIdArray& ids, AcDbObjectIdArray& contents)
{
    for (AcDbObjectId id : ids) {
        if (referencedBlock(id) != blockId) {
            contents.append(id);
            continue;
        }
        CVykBlock reference;
        reference.attach(id);
        if (const VykResultCode result = reference.explode(contents); failed(result))
            return result;
    }
    return VykResultCode::Ok;
}

} // namespace

void joinWithPedit(AcDbObjectId firstId, const AcDbObjectIdArray& otherIds)
{
    ads_name first;
    const HostSelection others(otherIds);
    if (!others || failed(CVykEntity(firstId).getAdsName(first)))
        return;
    const QuietCommands quiet;
    acedCommand(RTSTR, L"._PEDIT", RTENAME, first, RTSTR, L"J", RTPICKS, others.name(), RTSTR, L"", RTSTR, L"", RTNONE);
}

VykResultCode redefineBlock(const ACHAR* blockName, const AcGePoint3d& base, const AcDbObjectIdArray& ids)
{
    if (!blockName || !*blockName)
        return VykResultCode::NullBlockName;
    AcDbDatabase* pDb = workingDatabase();
    if (!pDb)
        return VykResultCode::NullObjectPointer;

    AcDbObjectId blockId;
    AcDbObjectIdArray oldContents;
    if (failed(findRecord(pDb->blockTableId(), blockName, blockId)) || failed(appendEntityIds(blockId, oldContents)) ||
        isNestedInAny(blockId, ids))
        return VykResultCode::Failed;

    // The old contents go last, so that a failed copy leaves the block as it was.
    AcDbObjectIdArray newContents;
    if (const VykResultCode result = explodeOwnReferences(blockId, ids, newContents); failed(result))
        return result;
    AcDbIdMapping mapping;
    if (const VykResultCode result = toResult(pDb->deepCloneObjects(newContents, blockId, mapping)); failed(result))
        return result;
    CVykSS(oldContents).eraseAll();
    return writeObject<AcDbBlockTableRecord>(blockId, [&](auto& block) { return block.setOrigin(base); });
}
