/*
 * Builds a fence or a window from repeated questions, writing to the caller's variable only once
 * the answer is complete.
 */
#include "common/input/FenceAndWindow.h"

#include "common/jigs/LineJigs.h"
#include "wrap/editor/CVykUI.h"

bool getFencePoints(AcGePoint3dArray& points)
{
    AcGePoint3dArray fence;
    for (;;) {
        if (fence.isEmpty()) {
            AcGePoint3d first;
            if (CVykUI::getPoint(L"\nフェンスの一点目を指示して下さい", first) != VykUiResult::Normal)
                return false;
            fence.append(first);
        }

        CclsJigFence jig(fence);
        const AcEdJig::DragStatus status = jig.start();
        // Undo is tested before the status, whatever that is. Taking back the only point empties
        // the fence, so the next round asks for the first point again.
        if (jig.isUndo()) {
            fence.removeLast();
        } else if (status == AcEdJig::kNormal) {
            fence.append(jig.getPoint());
        } else if (status == AcEdJig::kNull && fence.length() >= 2) {
            points = fence;
            return true;
        } else {
            // Enter with a single point ends here too, like ESC.
            return false;
        }
    }
}

VykUiResult getWindowCorners(AcDbExtents& extents, const ACHAR* firstPrompt, const ACHAR* secondPrompt)
{
    AcGePoint3d first, second;
    VykUiResult result = CVykUI::getPoint(firstPrompt, first);
    if (result != VykUiResult::Normal)
        return result;
    // Only the second question repeats; any answer but a corner to the first one ends the
    // function.
    do {
        result = CVykUI::getCorner(first, secondPrompt, second);
    } while (result != VykUiResult::Normal && result != VykUiResult::Cancelled);

    if (result == VykUiResult::Normal)
        extents.addExt({first, second});
    return result;
}
