// CVykUtil: id arrays, and the objects and loose entities behind them.
#include "wrap/CVykUtil.h"

#include "wrap/editor/CVykSS.h"
#include "wrap/entities/CVykEntity.h"

#include <host/Entity.h>

#include <unordered_map>
#include <unordered_set>

AcDbObjectIdArray CVykUtil::removeIds(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& remove)
{
    std::unordered_map<AcDbObjectId, int> toRemove;
    for (AcDbObjectId id : remove)
        ++toRemove[id];
    return partitionIds(ids, [&](AcDbObjectId id, int) {
        const auto found = toRemove.find(id);
        return found != toRemove.end() && found->second-- > 0;
    });
}

AcDbObjectIdArray CVykUtil::addUniqueId(const AcDbObjectIdArray& ids, AcDbObjectId id)
{
    AcDbObjectIdArray result = ids;
    if (!result.contains(id))
        result.append(id);
    return result;
}

AcDbObjectIdArray CVykUtil::addUniqueIds(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& more)
{
    AcDbObjectIdArray result = ids;
    std::unordered_set<AcDbObjectId> held(ids.begin(), ids.end());
    for (AcDbObjectId id : more) {
        if (held.insert(id).second)
            result.append(id);
    }
    return result;
}

AcDbObjectIdArray CVykUtil::partitionIds(const AcDbObjectIdArray& ids, const IdTest& test, AcDbObjectIdArray* pMatched)
{
    AcDbObjectIdArray matched;
    AcDbObjectIdArray rest;
    for (int i = 0; i < ids.length(); ++i)
        (test(ids[i], i) ? matched : rest).append(ids[i]);
    if (pMatched)
        *pMatched = std::move(matched);
    return rest;
}

Opened<AcDbObject> CVykUtil::openObject(AcDbObjectId id, AcDb::OpenMode mode)
{
    return Opened<AcDbObject>(id, mode);
}

Opened<AcDbEntity> CVykUtil::openEntity(AcDbObjectId id, AcDb::OpenMode mode)
{
    return Opened<AcDbEntity>(id, mode);
}

VykResultCode CVykUtil::eraseIds(const AcDbObjectIdArray& ids)
{
    return CVykSS(ids).eraseAll();
}

VykResultCode CVykUtil::eraseId(AcDbObjectId id)
{
    return CVykEntity(id).erase();
}

void CVykUtil::deleteEntities(AcDbVoidPtrArray& entities)
{
    for (void* pEntity : entities)
        delete static_cast<AcDbEntity*>(pEntity);
    entities.removeAll();
}

void CVykUtil::deleteAreaPolylineList(std::vector<AreaPolyline>& list)
{
    for (AreaPolyline& area : list) {
        delete area.pOutline;
        deleteEntities(area.parts);
    }
    list.clear();
}
