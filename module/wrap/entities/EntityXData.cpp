// CVykEntity: extended data.
#include "wrap/entities/CVykEntity.h"

#include "wrap/ResbufPtr.h"
#include "wrap/database/CVykXList.h"

#include <host/DxfCodes.h>
#include <host/EntityLists.h>

VykResultCode CVykEntity::setXData(const CVykXList& list)
{
    // An application that is registered already is refused, which is as good.
    acdbRegApp(list.getAppName());
    ResbufPtr pChain;
    if (const VykResultCode result = list.toResbuf(pChain); failed(result))
        return result;
    return writeObject<AcDbEntity>(m_id, [&](AcDbEntity& entity) { return entity.setXData(pChain.get()); });
}

VykResultCode CVykEntity::getXData(const CString& sAppName, CVykXList& list, bool openErased) const
{
    if (!isValid())
        return VykResultCode::Failed;
    return Opened<AcDbEntity>(m_id, AcDb::kForRead, openErased).apply([&](const AcDbEntity& entity) {
        const ResbufPtr pChain(entity.xData(sAppName));
        if (!pChain)
            return VykResultCode::Failed;
        list.fromResbuf(pChain.get());
        return list.setAppName(sAppName);
    });
}

VykResultCode CVykEntity::removeXData(const CString& sAppName)
{
    CVykXDataList nameAlone;
    nameAlone.setAppName(sAppName);
    return setXData(nameAlone);
}

bool CVykEntity::hasXData(const CString& sAppName) const
{
    return testXData(sAppName) == VykResultCode::Present;
}

VykResultCode CVykEntity::testXData(const CString& sAppName) const
{
    if (!isValid())
        return VykResultCode::Failed;
    return readObject<AcDbEntity>(m_id, [&](const AcDbEntity& entity) {
        return ResbufPtr(entity.xData(sAppName)) ? VykResultCode::Present : VykResultCode::Absent;
    });
}

VykResultCode CVykEntity::getXDataAppNames(CStringArray& names, bool openErased) const
{
    return Opened<AcDbEntity>(m_id, AcDb::kForRead, openErased).apply([&](const AcDbEntity& entity) {
        const ResbufPtr pChain(entity.xData());
        for (const resbuf* pItem = pChain.get(); pItem; pItem = pItem->rbnext) {
            if (pItem->restype == AcDb::kDxfRegAppName)
                names.Add(pItem->resval.rstring);
        }
        return pChain ? VykResultCode::Ok : VykResultCode::NotFound;
    });
}
