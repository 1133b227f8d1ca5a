#include "tools/hatch/CcmdHAT.h"

#include "common/drawing/LockedLayers.h"
#include "common/input/Picking.h"
#include "settings/DialogSettings.h"
#include "settings/ProgramFolders.h"
#include "tools/hatch/LinePattern.h"
#include "tools/hatch/dlgJimen.h"
#include "tools/hatch/dlgLine.h"
#include "wrap/CVykUtil.h"
#include "wrap/blocks/CVykBlock.h"
#include "wrap/blocks/CVykBlockDef.h"
#include "wrap/database/CVykLayer.h"
#include "wrap/editor/CVykSS.h"
#include "wrap/editor/CVykUI.h"
#include "wrap/editor/HostSelection.h"
#include "wrap/editor/SysVarGuard.h"

#include <host/AdsPoints.h>
#include <host/BlockReference.h>
#include <host/Commands.h>
#include <host/Input.h>
#include <host/Texts.h>

#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr double kSameSize = 1e-6;
// So many units along one segment make no drawing, only a long wait: a unit that small is refused.
constexpr int kMaxUnits = 10'000;

DialogSettingsSection sectionOfPattern(const CString& pattern)
{
    if (pattern == L"VORNEARTH")
        return DialogSettingsSection::Jimen;
    if (pattern == L"VORNROCK")
        return DialogSettingsSection::Ishi;
    return DialogSettingsSection::Tatami;
}

std::optional<double> askSize(DialogSettingsSection section)
{
    dlgJimen dialog;
    dialog.setSection(section);
    if (!dialog.confirm())
        return std::nullopt;
    return dialog.getSize();
}

// The grid lines would bound the hatch, so their layer is off while the hatch is traced.
class GridLayerHidden {
public:
    GridLayerHidden()
    {
        DialogSettings::readString(DialogSettingsSection::Grid, L"GridLayerName", m_layer);
        if (!m_layer.IsEmpty() && succeeded(CVykLayer().isOff(m_layer, m_wasOff)) && !m_wasOff)
            CVykLayer().setOff(m_layer, true);
    }
    ~GridLayerHidden()
    {
        if (!m_layer.IsEmpty())
            CVykLayer().setOff(m_layer, m_wasOff);
    }
    GridLayerHidden(const GridLayerHidden&) = delete;
    GridLayerHidden& operator=(const GridLayerHidden&) = delete;

private:
    CString m_layer;
    bool m_wasOff = true;
};

void unhighlight(std::initializer_list<AcDbObjectId> ids)
{
    for (const AcDbObjectId id : ids)
        if (!id.isNull())
            CVykEntity(id).highlight(false);
}

} // namespace

bool CcmdHAT::execute(int mode)
{
    switch (mode) {
    case TatamiAlongPoints:
        return hatchAlongTwoPoints(L"VORNTATAMI");
    case RockAlongPoints:
        return hatchAlongTwoPoints(L"VORNROCK");
    case EarthAlongPoints:
        return hatchAlongTwoPoints(L"VORNEARTH");
    case TatamiBetweenLines:
        return hatchBetweenTwoLines(L"VORNTATAMI");
    case DoubleLines:
    case TripleLines:
        return hatchLinePattern(mode);
    }
    return false;
}

bool CcmdHAT::hatchAlongTwoPoints(const CString& pattern)
{
    double width = 1, height = 1;
    if (!measurePatternBlock(pattern, width, height))
        return false;
    const std::optional<double> size = askSize(sectionOfPattern(pattern));
    if (!size)
        return false;
    m_settings.size1 = *size;
    return placeAlongTwoPoints(pattern, width);
}

bool CcmdHAT::hatchBetweenTwoLines(const CString& pattern)
{
    const std::optional<double> size = askSize(DialogSettingsSection::Tatami);
    if (!size)
        return false;
    m_settings.size1 = *size;
    double width = 1, height = 1;
    if (!measurePatternBlock(pattern, width, height))
        return false;
    return placeBetweenTwoLines(pattern, width, height);
}

bool CcmdHAT::placeAlongTwoPoints(const CString& pattern, double width)
{
    AcGePoint3d first, second;
    if (CVykUI::getPoint(L"\n1点目を指示して下さい(Enter=終了)", first) != VykUiResult::Normal ||
        CVykUI::getPointWithBase(first, L"\n2点目を指示して下さい(Enter=終了)", second) != VykUiResult::Normal)
        return true;
    const double z = m_settings.size1;
    placePatternBlocks(pattern, first, second, width, width, z, z);
    return true;
}

// The units run so that the second line lies on their right, which is below their X axis; each is as deep as the
// band and `size1` times that long. A unit or a band without size places nothing.
bool CcmdHAT::placeBetweenTwoLines(const CString& pattern, double width, double height)
{
    AcDbObjectId firstLine, secondLine;
    AcGePoint3d a, b, pick, secondStart, secondEnd;
    if (pickStraightSegment(firstLine, L"\n1本目の線を選択して下さい", nullptr, &a, &b, nullptr,
                            /*allowEmpty=*/true) != VykUiResult::Normal)
        return true;
    CVykEntity(firstLine).highlight(true);
    if (pickStraightSegment(secondLine, L"\n2本目の線を選択して下さい", &pick, &secondStart, &secondEnd, nullptr,
                            /*allowEmpty=*/true) != VykUiResult::Normal) {
        unhighlight({firstLine});
        return true;
    }
    CVykEntity(secondLine).highlight(true);
    if (width <= kSameSize || height <= kSameSize) {
        unhighlight({firstLine, secondLine});
        return true;
    }

    const AcGePoint3d q = pick.distanceTo(secondStart) <= pick.distanceTo(secondEnd) ? secondStart : secondEnd;
    double yScale = 1;
    AcGePoint3d from = a, to = b;
    const AcGeVector2d along = (b - a).convert2d();
    if (along.length() > 0) {
        const AcGeVector2d unit = along.normal();
        const AcGeVector2d toQ = (q - a).convert2d();
        const double across = std::abs(unit.x * toQ.y - unit.y * toQ.x);
        yScale = across / height;
        if (along.x * toQ.y - along.y * toQ.x >= kSameSize)
            std::swap(from, to);
    }
    const double aspect = width / height;
    const double xScale = yScale * m_settings.size1 / aspect;
    const bool placed = placePatternBlocks(pattern, from, to, width, height, xScale, yScale);
    unhighlight({firstLine, secondLine});
    return placed;
}

bool CcmdHAT::measurePatternBlock(const CString& pattern, double& width, double& height)
{
    width = height = 1;
    CVykBlockDef definition;
    if (failed(definition.insertDrawing(pattern, getSymbolFolder(true) + pattern + L".dwg")))
        return false;
    AcDbObjectIdArray ids;
    if (failed(definition.getEntityIds(ids)))
        return false;
    CVykSS unit;
    unit.setIds(ids);
    const AcDbExtents extents = unit.extents();
    width = std::abs(extents.maxPoint().x - extents.minPoint().x);
    height = std::abs(extents.maxPoint().y - extents.minPoint().y);

    std::optional<AcGePoint3d> corner1, corner2;
    definition.forEachAttributeDefinition([&](const AcDbAttributeDefinition& mark) {
        CString tag = mark.tag();
        tag.MakeUpper();
        if (tag == L"SIZEP1")
            corner1 = mark.position();
        else if (tag == L"SIZEP2")
            corner2 = mark.position();
    });
    if (corner1 && corner2) {
        const double dx = std::abs(corner2->x - corner1->x);
        const double dy = std::abs(corner2->y - corner1->y);
        if (dx > kSameSize)
            width = dx;
        if (dy > kSameSize)
            height = dy;
    }
    return true;
}

// The last unit may reach beyond the end point. A band of no width, or a unit of no length, places nothing.
bool CcmdHAT::placePatternBlocks(const CString& pattern, const AcGePoint3d& start, const AcGePoint3d& end,
                                 double unitLength, double, double xScale, double yScale) const
{
    const AcGeVector2d span = (end - start).convert2d();
    const double length = span.lengthSqrd() <= 0.001 ? 0 : span.length();
    const AcGeVector3d direction = length > 0 ? AcGeVector3d(span.x, span.y, 0) / length : AcGeVector3d();
    double rotation = length > 0 ? std::atan2(direction.y, direction.x) : 0;
    if (rotation < 0)
        rotation += 2 * std::numbers::pi;

    const double step = unitLength * xScale;
    if (!(std::abs(step) > kSameSize) || !(std::abs(yScale) > kSameSize))
        return true;
    double wholeUnits = std::trunc(length / step);
    if (std::abs(std::fmod(length, step)) > kSameSize)
        ++wholeUnits;
    if (wholeUnits > kMaxUnits) {
        acutPrintf(L"\n配置する数が多すぎます。");
        return true;
    }
    const int count = std::max(static_cast<int>(wholeUnits), 1);
    // Units that cannot be erased again would stay beside the block that groups them.
    if (m_settings.groupUnits && refuseLockedCurrentLayer())
        return true;

    CVykSS placed;
    for (int i = 0; i < count; ++i) {
        CVykBlock unit;
        if (failed(unit.setBlockName(pattern)))
            break;
        unit.setPosition(start + direction * (step * i));
        unit.setScaleFactors(AcGeScale3d(xScale, yScale, 1));
        unit.setRotation(rotation);
        if (failed(unit.insert()))
            break;
        placed.appendId(unit.id());
    }
    if (!m_settings.groupUnits || placed.isEmpty())
        return true;
    CVykBlockDef group;
    if (failed(group.createAnonymous(placed, start)))
        return true;
    CString groupName;
    group.getName(groupName);
    CVykBlock reference;
    reference.setBlockName(groupName);
    reference.setPosition(start);
    if (succeeded(reference.insert()))
        placed.eraseAll();
    return true;
}

bool CcmdHAT::hatchLinePattern(int mode)
{
    dlgLine dialog;
    dialog.setMode(mode);
    if (!dialog.confirm())
        return false;
    m_settings.mode = mode;
    m_settings.size1 = dialog.getSize1();
    m_settings.size2 = dialog.getSize2();
    m_settings.createType = dialog.getCreateType();
    const LinePattern pattern{mode == TripleLines ? 3 : 2, m_settings.size1, m_settings.size2};
    if (!writeLinePatternFile(getUserHatchFolder(true), pattern))
        return false;

    CcmdHAT run(*this);
    run.m_settings.patternName = pattern.name();
    run.m_settings.scale = 1.0;
    run.m_settings.angle = 0.0;
    return m_settings.createType == HatchBoundary::Objects ? run.hatchObjects() : run.hatchAtPoint();
}

bool CcmdHAT::hatchObjects() const
{
    HostSelection selection;
    if (CVykUI::selectWithPromptAdsName(L"\nオブジェクトを選択して下さい:", selection.out()) != VykUiResult::Normal)
        return true;
    const QuietCommands quiet;
    acedCommand(RTSTR, L"._-BHATCH", RTSTR, L"P", RTSTR, m_settings.patternName.GetString(), RTREAL, m_settings.scale,
                RTREAL, m_settings.angle, RTSTR, L"S", RTPICKS, selection.name(), RTSTR, L"", RTSTR, L"", RTNONE);
    return true;
}

bool CcmdHAT::hatchAtPoint() const
{
    AcGePoint3d inside;
    if (CVykUI::getPoint(L"\n配置位置を指示して下さい(Enter=終了)", inside) != VykUiResult::Normal)
        return true;
    const GridLayerHidden gridHidden;
    const QuietCommands quiet;
    acedCommand(RTSTR, L"._-BHATCH", RTSTR, L"P", RTSTR, m_settings.patternName.GetString(), RTREAL, m_settings.scale,
                RTREAL, m_settings.angle, RTPOINT, asDblArray(inside), RTSTR, L"", RTNONE);
    return true;
}

bool CcmdHAT::hatchWithPause() const
{
    const QuietCommands quiet;
    acedCommand(RTSTR, L"._-BHATCH", RTSTR, L"P", RTSTR, m_settings.patternName.GetString(), RTREAL, m_settings.scale,
                RTREAL, m_settings.angle, RTSTR, PAUSE, RTNONE);
    return true;
}
