/*
 * Draws grid lines one at a time, parallel to a picked line at a set distance.
 * drawTwoPointGridLines asks for the distance and then calls drawOne until it returns false; an
 * answer by keyword changes the distance or the layer for the lines after it. The distance is
 * stored for the next run, while a layer chosen here lasts only for this one.
 */
#include "common/input/Picking.h"
#include "common/input/Prompts.h"
#include "common/jigs/LineJigs.h"
#include "settings/DialogSettings.h"
#include "walls/grid/CcmdGrid.h"
#include "wrap/curves/CVykLine.h"
#include "wrap/editor/CVykUI.h"
#include "wrap/editor/SysVarGuard.h"
#include "wrap/geometry/CVykGeo.h"
#include "wrap/geometry/PlaneGeometry.h"

namespace {

constexpr const wchar_t* kOffsetKey = L"GridOffset";

class TwoPointRun {
public:
    TwoPointRun()
    {
        // The same key in the same section as the grid dialog's line layer; it is read here but
        // not written.
        DialogSettings::readString(DialogSettingsSection::Grid, L"GridLayerName", m_targetLayer);
        if (!DialogSettings::readDouble(DialogSettingsSection::Grid2Pnt, kOffsetKey, m_distance))
            m_distance = 0;
    }

    // False, with the distance as it was, when none was given.
    bool askDistance()
    {
        const double current = m_distance;
        if (getDistanceWithDefault(nullptr, m_distance, &current) == VykUiResult::Normal)
            return true;
        // m_distance was handed to the prompt, so the old value is put back whatever the prompt
        // left there.
        m_distance = current;
        return false;
    }

    void keepDistance() const { DialogSettings::writeDouble(DialogSettingsSection::Grid2Pnt, kOffsetKey, m_distance); }

    // One line, or an answer that changes a setting; false when the user is done.
    bool drawOne()
    {
        AcDbObjectId id;
        AcGePoint3d pick, start, end;
        CString typed;
        const VykUiResult picked = pickStraightSegment(id, L"\n線を選択して下さい[距離(O)/画層(G)]:", &pick, &start,
                                                       &end, nullptr, /*allowEmpty=*/true, L"O G", &typed);
        switch (picked) {
        case VykUiResult::None:
        case VykUiResult::Cancelled:
            return false;
        case VykUiResult::Keyword:
            return answerKeyword(typed);
        case VykUiResult::Normal:
            return drawBeside(id, start, end);
        default:
            return true;
        }
    }

private:
    bool answerKeyword(const CString& typed)
    {
        const wchar_t key = typed.IsEmpty() ? L'\0' : static_cast<wchar_t>(towupper(typed[0]));
        if (key == L'O') {
            askDistance();
            keepDistance();
        } else if (key == L'G') {
            CString layer;
            if (getTargetLayer(layer) == VykUiResult::Cancelled)
                return false;
            m_targetLayer = layer;
        }
        return true;
    }

    bool drawBeside(AcDbObjectId id, const AcGePoint3d& start, const AcGePoint3d& end)
    {
        CVykEntity picked;
        CString sourceLayer;
        // True asks for the next line, so a failure here costs one line and not the run.
        if (failed(picked.attach(id)) || failed(picked.getLayer(sourceLayer)))
            return true;

        AcGePoint3d side;
        {
            // With object snaps on, the point could jump onto the picked line and show no side.
            // The block ends the guard before the next point is asked for.
            const SysVarGuard noSnaps(L"OSMODE", 0);
            if (CVykUI::getPoint(L"\nオフセットする方向を指定して下さい:", side) != VykUiResult::Normal)
                return false;
        }
        PlaneSegment moved;
        if (offsetSegmentToPoint2d(start.x, start.y, end.x, end.y, m_distance, side.x, side.y, moved) !=
            PlaneResult::Ok) {
            CZELCmd::showMessage(L"オフセット出来ません", /*inBox=*/true);
            return true;
        }
        // The offset is worked out in plan, so the new line lies at z 0 whatever the height of the
        // picked one.
        const AcGePoint3d from(moved.x1, moved.y1, 0);
        const AcGePoint3d to(moved.x2, moved.y2, 0);

        AcGePoint3d given, first;
        double param = 0;
        if (CVykUI::getPoint(L"\n通り芯の一点目を指定して下さい", given) != VykUiResult::Normal)
            return false;
        // The given point only tells how far along the moved line to begin; its foot on that line
        // keeps the distance. With the moved line at y = 500, a click at (200, 530) starts at
        // (200, 500).
        if (failed(CVykGeo::perpendicularFoot(from, to, given, first, param)))
            return true;
        first.z = 0;

        CclsJigDir2Pnt jig(first, to - from, L"\n通り芯の二点目を指定して下さい");
        if (jig.start() != AcEdJig::kNormal)
            return false;
        createLineOnLayer(first, jig.getPoint(), m_targetLayer.IsEmpty() ? sourceLayer : m_targetLayer);
        return true;
    }

    CString m_targetLayer; // empty: each line on the layer of the one it was drawn beside
    double m_distance = 0;
};

} // namespace

bool CcmdGrid::drawTwoPointGridLines()
{
    TwoPointRun run;
    if (!run.askDistance())
        return true;
    run.keepDistance();
    while (run.drawOne())
        continue;
    return true;
}
