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

// The block's own references among the ids, exploded in place, until the redefinition is kept.
class OwnReferencesExploded {
public:
    OwnReferencesExploded(AcDbObjectId blockId, const AcDbObjectIdArray& ids)
    {
        for (AcDbObjectId id : ids) {
            if (referencedBlock(id) != blockId) {
                m_contents.append(id);
                continue;
            }
            CVykBlock reference;
            reference.attach(id);
            AcDbObjectIdArray pieces;
            m_result = reference.explode(pieces);
            m_pieces.append(pieces);
            m_contents.append(pieces);
            if (failed(m_result))
                return;
            m_references.append(id);
        }
    }
    OwnReferencesExploded(const OwnReferencesExploded&) = delete;
    OwnReferencesExploded& operator=(const OwnReferencesExploded&) = delete;

    // A redefinition that fails leaves the references as they were.
    ~OwnReferencesExploded()
    {
        if (m_kept)
            return;
        CVykSS(m_pieces).eraseAll();
        for (AcDbObjectId id : m_references)
            Opened<AcDbEntity>(id, AcDb::kForWrite, /*openErased=*/true).apply([](auto& entity) {
                return entity.erase(false);
            });
    }

    VykResultCode result() const { return m_result; }
    // The given ids, with the block's own references replaced by their pieces.
    const AcDbObjectIdArray& contents() const { return m_contents; }
    void keep() { m_kept = true; }

private:
    AcDbObjectIdArray m_contents;
    AcDbObjectIdArray m_pieces;
    AcDbObjectIdArray m_references;
    VykResultCode m_result = VykResultCode::Ok;
    bool m_kept = false;
};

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
    OwnReferencesExploded newContents(blockId, ids);
    if (failed(newContents.result()))
        return newContents.result();
    AcDbIdMapping mapping;
    if (const VykResultCode result = toResult(pDb->deepCloneObjects(newContents.contents(), blockId, mapping));
        failed(result))
        return result;
    newContents.keep();
    CVykSS(oldContents).eraseAll();
    return writeObject<AcDbBlockTableRecord>(blockId, [&](auto& block) { return block.setOrigin(base); });
}
