// The area information of a closed polyline: measured, tagged with a category and a symbol, put on its layer and
// labelled at its centre.
#include "areas/poly/CcmdCom.h"

#include "areas/decimal/Rounding.h"
#include "areas/poly/PolyAreaTag.h"
#include "areas/poly/loop/LoopEntities.h"
#include "common/geometry/Directions.h"
#include "common/geometry/PointLists.h"
#include "setup/DrawingSetupRecord.h"
#include "wrap/annotation/CVykMText.h"
#include "wrap/curves/CVykPolyline.h"
#include "wrap/database/CVykDatabase.h"
#include "wrap/editor/CVykUI.h"

#include <host/MessageBox.h>

namespace {

constexpr const wchar_t* kParagraph = L"\\P";
constexpr int kPointsPerArc = 3;

// Enter keeps the offered answer, and a space ends the typed one. False for ESC.
bool askWithDefault(const wchar_t* question, CString& answer)
{
    CString prompt;
    prompt.Format(L"%s [%s]<%s>:", question, answer.GetString(), answer.GetString());
    CString typed;
    if (CVykUI::getString(prompt, typed) != VykUiResult::Normal)
        return false;
    if (!typed.IsEmpty())
        answer = typed;
    return true;
}

// The mean of the outline's points, its arcs taken at a few points each; the middle of its extents for another curve.
AcGePoint3d labelPlace(AcDbObjectId id)
{
    CVykPolyline polyline;
    if (succeeded(polyline.attach(id))) {
        AcGePoint3dArray points = polyline.tessellateByCount(kPointsPerArc);
        removeDuplicatePoints(points);
        AcGePoint3d sum;
        for (const AcGePoint3d& point : points)
            sum += point.asVector();
        if (!points.isEmpty())
            return {sum.x / points.length(), sum.y / points.length(), 0};
    }
    AcDbExtents extents;
    CVykEntity(id).getExtents(extents);
    return flat(extents.minPoint() + (extents.maxPoint() - extents.minPoint()) / 2);
}

} // namespace

CcmdCom::Outcome CcmdCom::attachAreaInfo(AcDbObjectId id) const
{
    if (id.isNull()) {
        CString message;
        if ((m_definition.categoryFlag || m_definition.symbolFlag || m_definition.areaFlag) &&
            !checkDefinitionSettings(message)) {
            AfxMessageBox(message, MB_OK);
            return Outcome::Failed;
        }
        for (;;) {
            const VykUiResult picked = CVykUI::pickObjectId(L"面積を求めるポリラインを選択して下さい", id);
            if (picked == VykUiResult::Cancelled)
                return Outcome::Done;
            if (picked == VykUiResult::Normal && CVykPolyline().attach(id) == VykResultCode::Ok)
                break;
        }
    }

    double area = 0, perimeter = 0;
    if (!isClosedPolyline(id) || !measureCurve(id, area, perimeter) || area == 0) {
        AfxMessageBox(L"\n面積を求められませんでした", MB_ICONEXCLAMATION);
        return Outcome::Failed;
    }

    PolyAreaTag tag(kPolyAreaApp);
    CString category, symbol;
    if (!askCategoryAndSymbol(category, symbol))
        return Outcome::Cancelled;
    tag.setCategory(category);
    tag.setSymbol(symbol);

    CString label;
    if (m_definition.categoryFlag)
        label += category + kParagraph;
    if (m_definition.symbolFlag)
        label += symbol + kParagraph;
    if (m_definition.areaFlag) {
        label += formatArea(area, m_definition.areaUnit, m_definition.roundFlag, m_definition.precision);
        if (m_definition.unitFlag)
            label += getAreaUnitSuffix(m_definition.areaUnit);
        label += kParagraph;
    }
    if (m_definition.perimeterFlag) {
        label += formatPerimeter(perimeter, m_definition.lengthUnit, m_definition.perimeterRoundFlag,
                                 m_definition.perimeterPrecision);
        if (m_definition.perimeterUnitFlag)
            label += getLengthUnitSuffix(m_definition.lengthUnit);
    }

    tag.setArea(area);
    tag.setPerimeter(perimeter);
    tag.write(id);
    CVykEntity(id).setLayer(m_definition.lineLayer);
    if (!label.IsEmpty())
        placeLabel(id, label);
    return Outcome::Done;
}

// Only what the settings ask for is asked; the rest stays empty.
bool CcmdCom::askCategoryAndSymbol(CString& category, CString& symbol) const
{
    const PolyAreaTag existing(kPolyAreaApp);
    CString offered = nextPolyAreaDefault(existing, workingDatabase(), PolyAreaDefault::Category, {});
    if (m_definition.categoryFlag) {
        if (!askWithDefault(L"\n区分名を入力して下さい", offered))
            return false;
        category = offered;
    }
    offered = nextPolyAreaDefault(existing, workingDatabase(), PolyAreaDefault::Symbol, offered);
    if (m_definition.symbolFlag) {
        if (!askWithDefault(L"\n記号を入力して下さい", offered))
            return false;
        symbol = offered;
    }
    return true;
}

void CcmdCom::placeLabel(AcDbObjectId id, const CString& contents) const
{
    CVykMText text;
    text.setCachedContents(contents);
    text.setCachedStyle(textStyleOrCurrent(m_definition.textStyle));
    text.setCachedRotation(0);
    text.setCachedAttachment(AcDbMText::kMiddleCenter);
    text.setCachedLocation(labelPlace(id));
    text.setCachedTextHeight(applyDrawingScale(m_definition.textHeight));
    if (succeeded(text.create()))
        text.setLayer(m_definition.textLayer);
}
