// Floor areas combined into one region that carries a symbol of its own.
#include "areas/floor/CcmdArea.h"

#include "areas/shared/AreaTag.h"
#include "wrap/CVykUtil.h"
#include "wrap/ResbufPtr.h"
#include "wrap/curves/CVykRegion.h"
#include "wrap/editor/CVykUI.h"

#include <host/DxfCodes.h>

namespace {

AcDb::BoolOperType operationOf(int mode)
{
    switch (mode) {
    case CcmdArea::Subtract:
        return AcDb::kBoolSubtract;
    case CcmdArea::Intersect:
        return AcDb::kBoolIntersect;
    }
    return AcDb::kBoolUnite;
}

AcDbObjectId regionOf(AcDbObjectId figureId)
{
    AcDbObjectIdArray regions;
    CVykRegion::createFromCurves({figureId}, regions);
    return regions.isEmpty() ? AcDbObjectId() : regions.first();
}

} // namespace

bool CcmdArea::combineFigures(int mode)
{
    AcDbObjectId firstId;
    AcGePoint3d pickPoint;
    if (CVykUI::pickObjectIdWithPoint(L"\n基準となる図形を選択して下さい", firstId, pickPoint) != VykUiResult::Normal)
        return false;
    AcDbObjectIdArray others;
    const ResbufPtr pFilter(acutBuildList(AcDb::kDxfRegAppName, kFloorAreaApp));
    if (CVykUI::selectWithPrompt(L"\nオブジェクトを選択して下さい:", others, pFilter.get()) != VykUiResult::Normal)
        return false;
    others = CVykUtil::removeIds(others, {firstId});

    AcDbObjectId combined = regionOf(firstId);
    if (combined.isNull())
        return false;
    for (const AcDbObjectId otherId : others) {
        const AcDbObjectId otherRegion = regionOf(otherId);
        std::unique_ptr<AcDbRegion> pResult;
        CVykRegion current;
        if (otherRegion.isNull() || failed(current.attach(combined)) ||
            failed(current.booleanOper(otherRegion, operationOf(mode), pResult))) {
            CVykUtil::eraseId(otherRegion);
            continue;
        }
        AcDbObjectId resultId;
        if (failed(CVykEntity::appendToSpace(std::unique_ptr<AcDbEntity>(std::move(pResult)), resultId))) {
            CVykUtil::eraseId(otherRegion);
            continue;
        }
        CVykUtil::eraseIds({combined, otherRegion});
        combined = resultId;
    }
    CVykEntity(combined).setLayer(m_settings.layer);
    CString symbol = nextFreeTagNumber(kFloorAreaApp);
    if (!placeAreaSymbol(combined, symbol)) {
        CVykUtil::eraseId(combined);
        return false;
    }
    writeAreaTag({kFloorAreaApp, symbol}, combined);
    CVykUtil::eraseId(firstId);
    CVykUtil::eraseIds(others);
    return true;
}
