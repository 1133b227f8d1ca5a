#include "areas/shared/AreaTag.h"

#include "base/CZELException.h"
#include "wrap/CVykUtil.h"
#include "wrap/database/CVykLayer.h"
#include "wrap/database/CVykXList.h"
#include "wrap/editor/CVykSS.h"
#include "wrap/entities/CVykEntity.h"

#include <host/DxfCodes.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The number after the highest; 1 when there is none.
CString numberAfter(std::optional<int> highest)
{
    return std::to_wstring(highest.value_or(0) + 1LL).c_str();
}

bool isOnVisibleLayer(AcDbObjectId id, const CVykLayer& layers)
{
    CString name;
    CVykEntity(id).getLayer(name);
    LayerStatus status;
    layers.getStatus(name, status);
    return !status.off && !status.frozen;
}

} // namespace

bool writeAreaTag(const AreaTagRecord& record, AcDbObjectId id)
{
    CVykXDataList list;
    list.setAppName(record.appName);
    list.addString(record.value);
    return succeeded(CVykEntity(id).setXData(list));
}

bool tryReadAreaTag(AreaTagRecord& record, AcDbObjectId id)
{
    CVykXDataList list;
    if (failed(CVykEntity(id).getXData(record.appName, list)))
        return false;
    record.value.Empty();
    list.getString(0, record.value);
    return true;
}

AreaTagRecord readAreaTag(const AreaTagRecord& record, AcDbObjectId id)
{
    AreaTagRecord read{record.appName};
    if (!tryReadAreaTag(read, id))
        throw CZELException();
    return read;
}

AcDbObjectIdArray selectTaggedEntities(const CString& appName, AcDbDatabase* pDb)
{
    AcDbObjectIdArray visible;
    if (appName.IsEmpty())
        return visible;
    const ResbufPtr pFilter(acutBuildList(AcDb::kDxfRegAppName, appName.GetString()));
    const CVykSS tagged = CVykUtil::selectAllInDatabase(pFilter.get(), pDb);
    const CVykLayer layers;
    for (const AcDbObjectId id : tagged.ids()) {
        if (isOnVisibleLayer(id, layers))
            visible.append(id);
    }
    return visible;
}

int symbolNumber(const CString& symbol)
{
    return _wtol(symbol);
}

CString symbolAfter(const CString& symbol)
{
    return numberAfter(symbolNumber(symbol));
}

bool compareTagsByNumber(const AreaTagRecord& a, const AreaTagRecord& b)
{
    return symbolNumber(a.value) < symbolNumber(b.value);
}

namespace {

std::optional<int> highestTagNumber(const CString& appName, AcDbDatabase* pDb)
{
    std::optional<int> highest;
    for (const AcDbObjectId id : selectTaggedEntities(appName, pDb)) {
        if (AreaTagRecord tag{appName}; tryReadAreaTag(tag, id))
            highest = std::max(highest.value_or(symbolNumber(tag.value)), symbolNumber(tag.value));
    }
    return highest;
}

} // namespace

CString nextFreeTagNumber(const CString& appName, AcDbDatabase* pDb)
{
    return numberAfter(highestTagNumber(appName, pDb));
}

CString TagNumbering::next()
{
    if (!std::exchange(m_isRead, true))
        m_highest = highestTagNumber(m_appName, nullptr);
    return numberAfter(m_highest);
}

void TagNumbering::noteTagged(AcDbObjectId id, const CString& symbol)
{
    if (m_isRead && isOnVisibleLayer(id, CVykLayer()))
        m_highest = std::max(m_highest.value_or(symbolNumber(symbol)), symbolNumber(symbol));
}
