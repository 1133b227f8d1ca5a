#include "tools/block/BlockRegSettings.h"

#include "common/drawing/LockedLayers.h"
#include "wrap/editor/CVykUI.h"

AcGePoint3d basePointOf(const AcDbExtents& extents, int positionCode)
{
    const AcGePoint3d& low = extents.minPoint();
    const AcGePoint3d& high = extents.maxPoint();
    const double midX = (low.x + high.x) / 2;
    const double midY = (low.y + high.y) / 2;
    switch (static_cast<BasePointCode>(positionCode)) {
    case BasePointCode::MinMid:
        return {low.x, midY, low.z};
    case BasePointCode::MinMax:
        return {low.x, high.y, low.z};
    case BasePointCode::MidMin:
        return {midX, low.y, low.z};
    case BasePointCode::MidMid:
        return {midX, midY, low.z};
    case BasePointCode::MidMax:
        return {midX, high.y, low.z};
    case BasePointCode::MaxMax:
        return {high.x, high.y, low.z};
    case BasePointCode::MaxMid:
        return {high.x, midY, low.z};
    case BasePointCode::MaxMin:
        return {high.x, low.y, low.z};
    default:
        return low;
    }
}

bool askForObjects(HostSelection& selected, CVykSS& selection, bool leaveOutLocked)
{
    if (CVykUI::selectWithPromptAdsName(L"\nオブジェクトを選択して下さい:", selected.out()) != VykUiResult::Normal ||
        failed(selection.setFromAdsName(selected.name())))
        return false;
    if (AcDbObjectIdArray ids = selection.ids(); leaveOutLocked) {
        leaveOutLockedObjects(ids);
        if (ids.length() != selection.ids().length()) {
            HostSelection(ids).releaseTo(selected.out());
            selection.setIds(ids);
        }
    }
    return !selection.isEmpty();
}
