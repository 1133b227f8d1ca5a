/*
 * Writes and reads the symbol that a figure carries as extended data, finds the figures that have
 * one, and works out the next number. A symbol is free text, and sorting and counting use only the
 * number it begins with. The next number comes from TagIndex, which in turn calls taggedEntities
 * and tagValue here to fill itself.
 */
#include "areas/shared/AreaTag.h"

#include "areas/shared/TagIndex.h"

#include "base/CZELException.h"
#include "wrap/CVykUtil.h"
#include "wrap/database/CVykDatabase.h"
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
    // The sum is made in 64 bits, so that a highest number of 2147483647 gives 2147483648 and does
    // not overflow.
    return std::to_wstring(highest.value_or(0) + 1LL).c_str();
}

bool isOnVisibleLayer(AcDbObjectId id, const CVykLayer& layers)
{
    CString name;
    CVykEntity(id).getLayer(name);
    LayerStatus status;
    layers.getStatus(name, status);
    // Off and frozen are separate states of a layer, and either one hides the entity.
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
    // Emptied only once the data is found, which keeps the record unchanged on failure and lets no
    // earlier value show through.
    record.value.Empty();
    list.getString(0, record.value);
    return true;
}

// Takes only the application's name from the given record; its value plays no part.
AreaTagRecord readAreaTag(const AreaTagRecord& record, AcDbObjectId id)
{
    AreaTagRecord read{record.appName};
    if (!tryReadAreaTag(read, id))
        throw CZELException();
    return read;
}

// An empty name gives no entities instead of a search with an empty filter.
AcDbObjectIdArray taggedEntities(const CString& appName, AcDbDatabase* pDb)
{
    if (appName.IsEmpty())
        return {};
    const ResbufPtr pFilter(acutBuildList(AcDb::kDxfRegAppName, appName.GetString()));
    return CVykUtil::selectAllInDatabase(pFilter.get(), pDb).ids();
}

AcDbObjectIdArray selectTaggedEntities(const CString& appName, AcDbDatabase* pDb)
{
    AcDbObjectIdArray visible;
    const CVykLayer layers;
    for (const AcDbObjectId id : taggedEntities(appName, pDb)) {
        if (isOnVisibleLayer(id, layers))
            visible.append(id);
    }
    return visible;
}

// Reads through the entity that the caller has open, without opening it by id again. Data without
// a string still gives a value, an empty one, which symbolNumber counts as 0.
std::optional<CString> tagValue(const AcDbEntity& entity, const CString& appName)
{
    const ResbufPtr pChain(entity.xData(appName));
    if (!pChain)
        return std::nullopt;
    CVykXDataList list;
    list.fromResbuf(pChain.get());
    CString value;
    list.getString(0, value);
    return value;
}

int symbolNumber(const CString& symbol)
{
    // Conversion stops at the first character that is no digit: "12a" gives 12.
    return _wtol(symbol);
}

// Whatever follows the number is dropped: "12a" is followed by "13", and "A" by "1".
CString symbolAfter(const CString& symbol)
{
    return numberAfter(symbolNumber(symbol));
}

bool compareTagsByNumber(const AreaTagRecord& a, const AreaTagRecord& b)
{
    return symbolNumber(a.value) < symbolNumber(b.value);
}

CString nextFreeTagNumber(const CString& appName, AcDbDatabase* pDb)
{
    AcDbDatabase* pDrawing = orWorkingDatabase(pDb);
    // Without a name or a drawing there is nothing to index, and numbering starts at 1.
    if (appName.IsEmpty() || !pDrawing)
        return numberAfter(std::nullopt);
    return numberAfter(TagIndex::of(appName, *pDrawing).highest());
}
