// CVykUtil: selecting from the whole drawing.
#include "wrap/CVykUtil.h"

#include "wrap/database/CVykDatabase.h"
#include "wrap/editor/CVykSS.h"
#include "wrap/editor/HostSelection.h"
#include "wrap/entities/CVykEntity.h"

#include <host/Database.h>
#include <host/DxfCodes.h>
#include <host/Selection.h>

namespace {

// The host selects only in its working drawing.
class WorkingDatabaseGuard {
public:
    explicit WorkingDatabaseGuard(AcDbDatabase* pDb) { switchTo(pDb); }
    WorkingDatabaseGuard(const WorkingDatabaseGuard&) = delete;
    WorkingDatabaseGuard& operator=(const WorkingDatabaseGuard&) = delete;
    ~WorkingDatabaseGuard() { switchTo(m_pPrevious); }

private:
    static void switchTo(AcDbDatabase* pDb)
    {
        if (pDb && pDb != workingDatabase())
            acdbHostApplicationServices()->setWorkingDatabase(pDb);
    }

    AcDbDatabase* m_pPrevious = workingDatabase();
};

ResbufPtr oneItemFilter(int code, const ACHAR* name)
{
    return ResbufPtr(name ? acutBuildList(code, name, RTNONE) : nullptr);
}

} // namespace

VykResultCode CVykUtil::selectAll(CVykSS& set, const resbuf* pFilter)
{
    HostSelection found;
    if (acedSSGet(L"X", nullptr, nullptr, pFilter, found.out()) != RTNORM)
        return VykResultCode::Failed;
    return set.setFromAdsName(found.name());
}

CVykSS CVykUtil::selectAllInDatabase(const resbuf* pFilter, AcDbDatabase* pDb)
{
    const WorkingDatabaseGuard working(pDb);
    CVykSS set;
    selectAll(set, pFilter);
    return set;
}

VykResultCode CVykUtil::selectOnLayer(const ACHAR* layer, CVykSS& set)
{
    const ResbufPtr pFilter(
        acutBuildList(AcDb::kDxfOperator, L"<and", AcDb::kDxfLayerName, layer, AcDb::kDxfOperator, L"and>", RTNONE));
    const bool found = pFilter && succeeded(selectAll(set, pFilter.get())) && !set.isEmpty();
    return found ? VykResultCode::Ok : VykResultCode::NotFound;
}

ResbufPtr CVykUtil::buildXDataAppFilter(const ACHAR* appName)
{
    return oneItemFilter(AcDb::kDxfRegAppName, appName);
}

ResbufPtr CVykUtil::buildTypeFilter(const ACHAR* typeName)
{
    return oneItemFilter(RTDXF0, typeName);
}

CVykEntity CVykUtil::entityFromHandle(const ACHAR* handle)
{
    CVykEntity entity;
    entity.attachHandle(handle);
    return entity;
}
