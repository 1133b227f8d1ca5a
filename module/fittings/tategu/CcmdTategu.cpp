#include "fittings/tategu/CcmdTategu.h"

#include "base/ModuleInstance.h"
#include "base/Tolerance.h"
#include "common/input/Prompts.h"
#include "common/input/Selecting.h"
#include "fittings/tategu/dlgTategu.h"
#include "fittings/tategu/dlgTateguListSet.h"
#include "wrap/curves/CVykArc.h"
#include "wrap/curves/CVykLine.h"
#include "wrap/editor/CVykUI.h"
#include "wrap/geometry/CVykGeo.h"

namespace {

constexpr const wchar_t* kCannotPlace = L"\n建具配置位置が特定できません。";
constexpr const wchar_t* kWrongWallLines = L"\n選択された壁ラインが不正です。";

bool isWithinTolerance(double value)
{
    return value >= -g_dTolerance && value <= g_dTolerance;
}

// Lines that meet nowhere, not even extended, and do not lie on one straight line.
bool areParallelApart(const CVykLine& first, const CVykLine& second)
{
    AcGePoint3dArray meetings;
    if (failed(first.intersectWith(second, meetings, AcDb::kExtendBoth)) || !meetings.isEmpty())
        return false;
    AcGePoint3d foot;
    double param = 0;
    if (failed(CVykGeo::perpendicularFoot(second.startPoint(), second.endPoint(), first.startPoint(), foot, param)))
        return false;
    return (foot - first.startPoint()).convert2d().length() > g_dTolerance;
}

bool areConcentricApart(const CVykArc& first, const CVykArc& second)
{
    return CVykGeo::isEqualPoint(first.center(), second.center()) &&
           std::abs(first.radius() - second.radius()) > g_dTolerance;
}

bool isWallPair(const AcDbObjectIdArray& ids)
{
    if (ids.length() != 2)
        return false;
    CVykLine lines[2];
    if (succeeded(lines[0].attach(ids[0])) && succeeded(lines[1].attach(ids[1])))
        return areParallelApart(lines[0], lines[1]);
    CVykArc arcs[2];
    return succeeded(arcs[0].attach(ids[0])) && succeeded(arcs[1].attach(ids[1])) &&
           areConcentricApart(arcs[0], arcs[1]);
}

} // namespace

CcmdTategu::CcmdTategu()
{
    dlgTateguListSet tableDialog;
    tableDialog.load();
    applyTableSettings(tableDialog);
}

bool CcmdTategu::execute(int mode)
{
    const ResourceOverride resOverride;
    switch (mode) {
    case AddFittings:
        placeFittings();
        break;
    case PlaceSymbols:
        placeSymbolsCommand();
        break;
    case TallySymbols:
        tallySymbols();
        break;
    case EditTableSettings:
        editTableSettings();
        break;
    }
    return true;
}

bool CcmdTategu::placeFittings()
{
    dlgTategu dialog;
    if (!dialog.confirm())
        return false;
    const FittingPageSettings& fitting = dialog.fitting();
    m_kind = fitting.kind;
    m_createType = fitting.createType;
    m_fittingLayer = dialog.layers().fittingLayer;
    m_width = fitting.width;
    m_envelopeFlag = fitting.envelopeFlag;
    m_wallLayer = dialog.layers().wallLayer;
    m_offsetFlag = fitting.offsetFlag;
    m_offset = fitting.offset;
    m_parentWidthPreset = true;
    m_parentWidth = fitting.parentWidth;

    while (placeOneFitting()) {
    }
    return true;
}

bool CcmdTategu::placeOneFitting()
{
    AcGePoint3d point, direction;
    AcDbObjectIdArray wallIds;
    if (!m_offsetFlag || isWithinTolerance(m_offset)) {
        if (!askInsertionPoint(point, direction) || !pickWallLines(wallIds, /*optional=*/true))
            return false;
        if (m_createType == static_cast<int>(FittingBase::Centre) && wallIds.isEmpty()) {
            AcGePoint3d tilt;
            if (!askTiltPoint(point, tilt))
                return false;
            // Centred on the picked point, along the line through it and the tilt point.
            const AcGeVector3d away = point - tilt;
            if (away.length() > g_dTolerance)
                point += away.normal() * (m_width * 0.5);
            direction = tilt;
        }
    } else {
        AcGePoint3d base, towards;
        if (!askOffsetPoints(base, towards) || !pickWallLines(wallIds, /*optional=*/false) ||
            !computeOffsetPoint(base, towards, wallIds, point, direction))
            return false;
    }

    AcGePoint3d end1, end2;
    if (!computeOpening(point, direction, wallIds, end1, end2)) {
        showMessage(kCannotPlace, /*inBox=*/false);
        return false;
    }

    // Without a hinge or a side the opening stays as it is, and the next fitting is asked for.
    AcGePoint3d hinge, side;
    switch (m_kind) {
    case FittingKind::SingleSwing:
        if (!askPoint(L"\n吊元を指示して下さい", hinge))
            return true;
        break;
    case FittingKind::DoubleSwing:
        hinge = point;
        break;
    case FittingKind::UnequalDoubleSwing:
        if (!askPoint(L"\n親扉の吊元を指示して下さい", hinge))
            return true;
        break;
    default:
        break;
    }
    const int kind = static_cast<int>(m_kind);
    if (kind >= 0 && kind <= static_cast<int>(FittingKind::Sliding) && !askPoint(L"\n開き方向を指示して下さい", side))
        return true;

    if (!drawFitting(end1, end2, hinge, side))
        showMessage(L"\n建具の作成ができません。", /*inBox=*/false);
    showMessage(L"\n", /*inBox=*/false);
    return true;
}

bool CcmdTategu::askInsertionPoint(AcGePoint3d& point, AcGePoint3d& direction) const
{
    if (!askPoint(L"\n挿入基点を指示して下さい(Enter=終了)", point))
        return false;
    return m_createType != static_cast<int>(FittingBase::End) ||
           askPointFrom(point, L"\n開口方向を指示して下さい", direction);
}

bool CcmdTategu::askTiltPoint(const AcGePoint3d& base, AcGePoint3d& point) const
{
    return askPointFrom(base, L"\n建具配置の傾きを指示して下さい", point);
}

bool CcmdTategu::askOffsetPoints(AcGePoint3d& base, AcGePoint3d& direction) const
{
    return askPoint(L"\nオフセット基点を指示して下さい", base) &&
           askPoint(L"\nオフセット方向を指示して下さい", direction);
}

bool CcmdTategu::pickWallLines(AcDbObjectIdArray& ids, bool optional) const
{
    for (;;) {
        CVykSS picked;
        if (optional) {
            if (!selectLinesArcsOnLayerAllowEmpty(
                    L"\n建具を配置する壁ラインを2本選択して下さい(未選択でEnter=指定しない/ESC=キャンセル)",
                    m_wallLayer, picked))
                return false;
            if (picked.isEmpty()) {
                ids.setLogicalLength(0);
                return true;
            }
        } else if (!selectLinesArcsOnLayer(L"\n建具を配置する壁ラインを2本選択して下さい(ESC=キャンセル)", m_wallLayer,
                                           picked)) {
            return false;
        }
        if (isWallPair(picked.ids())) {
            ids = picked.ids();
            return true;
        }
        showMessage(kWrongWallLines, /*inBox=*/false);
    }
}
