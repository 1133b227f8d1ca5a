#include "areas/floor/CcmdPArea.h"

#include "areas/decimal/Measures.h"
#include "areas/floor/dlgYukaAreaSet.h"
#include "base/ModuleInstance.h"
#include "setup/DrawingSetupRecord.h"
#include "wrap/annotation/CVykMText.h"
#include "wrap/curves/CVyk2dPolyline.h"
#include "wrap/curves/CVyk3dPolyline.h"
#include "wrap/curves/CVykPolyline.h"
#include "wrap/curves/CVykRegion.h"
#include "wrap/editor/CVykUI.h"
#include "wrap/geometry/CVykGeo.h"

#include <optional>

namespace {

constexpr auto kSection = DialogSettingsSection::PolyAreaSet;

struct Measured {
    double area = 0;
    AcGePoint3dArray points; // whose mean is the label's place
};

AcGePoint3dArray extentsCorners(const CVykEntity& entity)
{
    AcDbExtents extents;
    if (failed(entity.getExtents(extents)))
        return {};
    const AcGePoint3d low = extents.minPoint(), high = extents.maxPoint();
    return {low, {high.x, low.y, 0}, high, {low.x, high.y, 0}};
}

template <class Wrapper>
std::optional<Measured> measureVertices(AcDbObjectId id)
{
    Wrapper polyline;
    Measured measured;
    if (failed(polyline.attach(id)) || failed(polyline.getArea(measured.area)))
        return std::nullopt;
    polyline.getVertices(measured.points);
    return measured;
}

std::optional<Measured> measure(AcDbObjectId id)
{
    if (auto measured = measureVertices<CVyk3dPolyline>(id))
        return measured;
    if (auto measured = measureVertices<CVyk2dPolyline>(id))
        return measured;
    if (CVykRegion region; succeeded(region.attach(id))) {
        Measured measured;
        if (failed(region.getArea(measured.area)))
            return std::nullopt;
        if (failed(region.getPoints(measured.points)) || measured.points.isEmpty())
            measured.points = extentsCorners(region);
        return measured;
    }
    if (CVykPolyline polyline; succeeded(polyline.attach(id))) {
        Measured measured;
        if (failed(polyline.getArea(measured.area)))
            return std::nullopt;
        measured.points = polyline.tessellateByCount(3);
        return measured;
    }
    return std::nullopt;
}

} // namespace

CcmdPArea::CcmdPArea()
{
    m_settings.load(kSection);
}

bool CcmdPArea::execute(int mode)
{
    const ResourceOverride resOverride;
    switch (mode) {
    case Settings: {
        dlgAreaBaseSet dialog;
        dialog.setSection(kSection);
        if (dialog.confirm())
            m_settings = dialog.settings();
        return false;
    }
    case LabelAreas:
        return labelAreas();
    }
    return false;
}

bool CcmdPArea::labelAreas() const
{
    CVykMText label;
    label.setCachedTextHeight(applyDrawingScale(m_settings.label.textHeight));
    label.setCachedStyle(textStyleOrCurrent(m_settings.label.textStyle));
    label.setCachedRotation(0);
    label.setCachedAttachment(AcDbMText::kMiddleCenter);

    for (;;) {
        AcDbObjectIdArray ids;
        if (CVykUI::selectWithPrompt(L"\nオブジェクトを選択して下さい:", ids) != VykUiResult::Normal)
            return true;
        for (const AcDbObjectId id : ids) {
            const auto measured = measure(id);
            if (!measured || measured->points.isEmpty())
                continue;
            label.setCachedLocation(CVykGeo::centroid(CVykGeo::uniquePoints(measured->points), /*flat=*/true));
            label.setCachedContents(formatAreaLabel(measured->area));
            if (succeeded(label.create()))
                label.setLayer(m_settings.label.layer);
        }
    }
}

CString CcmdPArea::formatAreaLabel(double area) const
{
    const AreaLabelSettings& s = m_settings.label;
    CString text = formatMeasuredArea(area, AreaUnit{s.unitMode}, s.roundFlag, s.precision);
    if (m_settings.DispAreaTypeFlag && !text.IsEmpty())
        text += getAreaUnitSuffix(AreaUnit{s.unitMode});
    return text;
}
