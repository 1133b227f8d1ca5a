#include "wrap/editor/CVykSS.h"

#include "wrap/CVykUtil.h"
#include "wrap/ResbufChain.h"
#include "wrap/database/CVykDatabase.h"
#include "wrap/editor/HostSelection.h"
#include "wrap/entities/CVykEntity.h"

#include <host/Database.h>
#include <host/Input.h>
#include <host/Selection.h>

#include <map>

class CVykSS::dbreactorSS : public AcDbDatabaseReactor {
public:
    dbreactorSS() { m_pDb->addReactor(this); }
    ~dbreactorSS() override { stop(); }

    void objectAppended(const AcDbDatabase*, const AcDbObject* pObject) override { m_ids.append(pObject->objectId()); }

    // Gives what was recorded; nothing the second time.
    AcDbObjectIdArray stop()
    {
        if (m_pDb)
            std::exchange(m_pDb, nullptr)->removeReactor(this);
        return std::exchange(m_ids, {});
    }

private:
    AcDbDatabase* m_pDb = workingDatabase();
    AcDbObjectIdArray m_ids;
};

namespace {

template <class Action>
VykResultCode applyToAll(const AcDbObjectIdArray& ids, Action action)
{
    bool allDone = true;
    CVykEntity entity;
    for (AcDbObjectId id : ids)
        allDone &= succeeded(entity.attach(id)) && succeeded(action(entity));
    return okIf(allDone);
}

} // namespace

VykResultCode CVykSS::setFromAdsName(const ads_name set)
{
    AcDbObjectIdArray ids;
    const VykResultCode result = adsNameToIds(set, ids);
    if (succeeded(result))
        m_ids = std::move(ids);
    return result;
}

VykResultCode CVykSS::selectPolygon(const AcGePoint3dArray& points, const resbuf* pFilter, bool crossing)
{
    ResbufChain polygon;
    for (const AcGePoint3d& point : points)
        polygon.append(RTPOINT, point);
    const ACHAR* mode = points.isEmpty() ? L"X" : crossing ? L"CP" : L"WP";

    HostSelection found;
    if (acedSSGet(mode, polygon.get(), nullptr, pFilter, found.out()) != RTNORM)
        return VykResultCode::Failed;
    return adsNameToIds(found.name(), m_ids);
}

VykResultCode CVykSS::appendId(AcDbObjectId id)
{
    m_ids.append(id);
    return VykResultCode::Ok;
}

VykResultCode CVykSS::appendIds(const AcDbObjectIdArray& ids)
{
    m_ids.append(ids);
    return VykResultCode::Ok;
}

VykResultCode CVykSS::appendEntity(const CVykEntity& entity)
{
    return entity.isNull() ? VykResultCode::Failed : appendId(entity.id());
}

VykResultCode CVykSS::appendSet(const CVykSS& other)
{
    return appendIds(other.m_ids);
}

VykResultCode CVykSS::mergeSet(const CVykSS& other)
{
    return other.isEmpty() ? VykResultCode::NotFound : appendSet(other);
}

VykResultCode CVykSS::getId(int index, AcDbObjectId& id) const
{
    if (!inRange(index))
        return VykResultCode::Failed;
    id = m_ids[index];
    return VykResultCode::Ok;
}

VykResultCode CVykSS::getEntity(int index, CVykEntity& entity) const
{
    return inRange(index) ? entity.attach(m_ids[index]) : VykResultCode::Failed;
}

CVykEntity CVykSS::entityAt(int index) const
{
    CVykEntity entity;
    getEntity(index, entity);
    return entity;
}

void CVykSS::dumpHandles() const
{
    for (int i = 0; i < length(); ++i)
        acutPrintf(L"[%3d]<%s>\n", i, entityAt(i).getHandleText());
}

VykResultCode CVykSS::getExtents(AcGePoint3d& min, AcGePoint3d& max) const
{
    AcDbExtents all;
    const VykResultCode result = computeExtents(all);
    if (succeeded(result)) {
        min = all.minPoint();
        max = all.maxPoint();
    }
    return result;
}

VykResultCode CVykSS::computeExtents(AcDbExtents& extents) const
{
    return applyToAll(m_ids, [&](CVykEntity& entity) {
        entity.getExtents(extents); // one that has none adds nothing
        return VykResultCode::Ok;
    });
}

AcDbExtents CVykSS::extents() const
{
    AcDbExtents all;
    computeExtents(all);
    return all;
}

VykResultCode CVykSS::toAdsName(ads_name set) const
{
    return idsToAdsName(m_ids, set);
}

VykResultCode CVykSS::idsToAdsName(const AcDbObjectIdArray& ids, ads_name set)
{
    if (ids.isEmpty() || acedSSAdd(nullptr, nullptr, set) != RTNORM)
        return VykResultCode::Failed;
    for (AcDbObjectId id : ids) {
        ads_name entity;
        if (acdbGetAdsName(entity, id) != Acad::eOk || acedSSAdd(entity, set, set) != RTNORM)
            break;
    }
    return VykResultCode::Ok;
}

VykResultCode CVykSS::adsNameToIds(const ads_name set, AcDbObjectIdArray& ids)
{
    int count = 0;
    if (acedSSLength(set, &count) != RTNORM)
        return VykResultCode::Failed;
    for (int i = 0; i < count; ++i) {
        ads_name entity;
        AcDbObjectId id;
        if (acedSSName(set, i, entity) == RTNORM && acdbGetObjectId(id, entity) == Acad::eOk)
            ids.append(id);
    }
    return VykResultCode::Ok;
}

VykResultCode CVykSS::removeId(AcDbObjectId id)
{
    return okIf(m_ids.remove(id));
}

VykResultCode CVykSS::removeEntity(const CVykEntity& entity)
{
    return entity.isNull() ? VykResultCode::Failed : removeId(entity.id());
}

VykResultCode CVykSS::removeAt(int index)
{
    if (!inRange(index))
        return VykResultCode::Failed;
    m_ids.removeAt(index);
    return VykResultCode::Ok;
}

void CVykSS::clear()
{
    m_ids.removeAll();
}

int CVykSS::filter(KeepTest keep, void* pUser)
{
    if (!keep)
        return length();
    AcDbObjectIdArray kept;
    for (int i = length() - 1; i >= 0; --i) {
        if (keep(m_ids[i], pUser))
            kept.append(m_ids[i]);
    }
    m_ids = std::move(kept.reverse());
    return length();
}

CVykSS CVykSS::duplicates() const
{
    std::map<AcDbObjectId, int> counts;
    for (AcDbObjectId id : m_ids)
        ++counts[id];
    CVykSS repeated;
    for (const auto& [id, count] : counts) {
        if (count > 1)
            repeated.appendId(id);
    }
    return repeated;
}

CVykSS CVykSS::removeDuplicates()
{
    CVykSS repeated = duplicates();
    m_ids = CVykUtil::removeIds(m_ids, repeated.m_ids);
    return repeated;
}

VykResultCode CVykSS::eraseAll() const
{
    return applyToAll(m_ids, [](CVykEntity& entity) { return entity.erase(); });
}

VykResultCode CVykSS::transformAll(const AcGeMatrix3d& matrix) const
{
    return applyToAll(m_ids, [&](CVykEntity& entity) { return entity.transformBy(matrix); });
}

VykResultCode CVykSS::setVisibilityAll(AcDb::Visibility visibility) const
{
    return applyToAll(m_ids, [&](CVykEntity& entity) { return entity.setVisibility(visibility); });
}

VykResultCode CVykSS::moveAll(const AcGePoint3d& from, const AcGePoint3d& to) const
{
    return isEmpty() ? VykResultCode::NotFound : transformAll(AcGeMatrix3d::translation(to - from));
}

VykResultCode CVykSS::beginWatch()
{
    m_pWatcher = std::make_shared<dbreactorSS>();
    return VykResultCode::Ok;
}

VykResultCode CVykSS::endWatch(const AcceptTest& accept)
{
    if (!m_pWatcher)
        return VykResultCode::Ok;
    AcDbObjectIdArray accepted;
    CVykUtil::partitionIds(std::exchange(m_pWatcher, nullptr)->stop(), accept, &accepted);
    return appendIds(accepted);
}

bool CVykSS::isValidId(AcDbObjectId id)
{
    return !id.isNull() && id.isValid() && !id.isErased();
}
