#include "areas/shared/AreaTag.h"

#include "base/CZELException.h"
#include "wrap/CVykUtil.h"
#include "wrap/database/CVykLayer.h"
#include "wrap/database/CVykXList.h"
#include "wrap/editor/CVykSS.h"
#include "wrap/entities/CVykEntity.h"

#include <host/DxfCodes.h>

#include <algorithm>
#include <vector>

namespace {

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
    return std::to_wstring(symbolNumber(symbol) + 1LL).c_str();
}

bool compareTagsByNumber(const AreaTagRecord& a, const AreaTagRecord& b)
{
    return symbolNumber(a.value) < symbolNumber(b.value);
}

CString nextFreeTagNumber(const CString& appName, AcDbDatabase* pDb)
{
    std::vector<AreaTagRecord> tags;
    for (const AcDbObjectId id : selectTaggedEntities(appName, pDb)) {
        if (AreaTagRecord tag{appName}; tryReadAreaTag(tag, id))
            tags.push_back(tag);
    }
    return symbolAfter(tags.empty() ? L"0" : std::max_element(tags.begin(), tags.end(), compareTagsByNumber)->value);
}
