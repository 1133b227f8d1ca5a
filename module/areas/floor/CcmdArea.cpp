#include "areas/floor/CcmdArea.h"

#include "areas/floor/dlgYukaAreaSet.h"
#include "areas/shared/AreaTag.h"
#include "base/ModuleInstance.h"
#include "common/drawing/DrawingState.h"
#include "common/drawing/Rebuilding.h"
#include "common/geometry/Directions.h"
#include "common/geometry/PointLists.h"
#include "common/geometry/Shapes.h"
#include "common/geometry/Triangles.h"
#include "common/input/Prompts.h"
#include "common/jigs/ArcJigs.h"
#include "wrap/editor/CVykUI.h"
#include "wrap/editor/SysVarGuard.h"
#include "wrap/geometry/PlaneGeometry.h"

#include <host/Input.h>

namespace {

constexpr const wchar_t* kAskFirst = L"\n1点目を指示して下さい(Enter=終了)";
constexpr const wchar_t* kAskSecond = L"\n2点目を指示して下さい(Enter=終了)";
constexpr const wchar_t* kAskNext = L"\n次の点を指示して下さい(Enter=終了)";
constexpr double kTol = 1e-6;

// With orthogonal mode on for this one answer, and then as the user had it.
bool askOrthogonalFrom(const AcGePoint3d& base, const wchar_t* prompt, AcGePoint3d& point, bool userOrtho)
{
    setOrthoMode(true);
    const bool answered = askPointFrom(base, prompt, point);
    setOrthoMode(userOrtho);
    return answered;
}

// distance2d from the point to the line, 0 when the line has no length.
double distanceFromLine(const AcGePoint3d& point, const AcGePoint3d& a, const AcGePoint3d& b)
{
    double d = 0;
    distanceToLine2d(point.x, point.y, a.x, a.y, b.x, b.y, d);
    return d;
}

// The points picked so far: an open polyline, highlighted, that goes when the pass ends.
class RubberBand {
public:
    RubberBand() = default;
    RubberBand(const RubberBand&) = delete;
    RubberBand& operator=(const RubberBand&) = delete;
    ~RubberBand() { erase(); }

    void show(const AcGePoint3dArray& points)
    {
        erase();
        m_line.setVertices(points);
        if (succeeded(m_line.createPolyline(/*open=*/true)))
            m_line.highlight(true);
    }

    void erase()
    {
        if (!m_line.isNull() && !m_line.isErased())
            m_line.erase();
        m_line.detach();
    }

private:
    CVykPolyline m_line;
};

} // namespace

CcmdArea::CcmdArea()
{
    AreaBaseSettings table;
    table.load(DialogSettingsSection::YukaAreaList);
    m_settings.copyTableSettings(table.label);
    const CString tableStyle = m_settings.label.textStyle;
    FloorDefinitionSettings definition;
    definition.keys().load();
    m_settings.copyDefinitionSettings(definition);
    m_settings.label.textStyle = tableStyle;
}

bool CcmdArea::execute(int mode)
{
    const ResourceOverride resOverride;
    FloorDefinitionSettings definition;
    definition.keys().load();
    m_settings.copyDefinitionSettings(definition);

    switch (mode) {
    case TableSettings: {
        dlgAreaBaseSet dialog;
        dialog.setSection(DialogSettingsSection::YukaAreaList);
        if (dialog.confirm())
            m_settings.copyTableSettings(dialog.settings().label);
        return false;
    }
    case DefinitionSettings: {
        dlgYukaAreaSet dialog;
        if (dialog.confirm())
            m_settings.copyDefinitionSettings(dialog.settings());
        return false;
    }
    case DefineRectangle:
        return defineRectangleArea();
    case DefineTrapezoid:
        return defineTrapezoidArea();
    case DefineSector:
    case DefineBow:
        return defineArcArea(mode);
    case DefineCircle:
        return defineCircleArea();
    case DefineTriangle:
        return defineTriangleArea();
    case AreaTable: {
        AreaBaseSettings table;
        table.load(DialogSettingsSection::YukaAreaList);
        m_settings.copyTableSettings(table.label);
        return makeFloorAreaTable();
    }
    case Unite:
    case Subtract:
    case Intersect:
        return combineFigures(mode);
    }
    return false;
}

// ---- The shapes

bool CcmdArea::defineRectangleArea()
{
    const SysVarGuard keepOrtho(L"ORTHOMODE");
    const bool userOrtho = isOrthoModeOn();
    RubberBand band;
    for (;;) {
        band.erase();
        AcGePoint3d p1, p2, p3;
        if (!askPoint(kAskFirst, p1) || !askOrthogonalFrom(p1, kAskSecond, p2, userOrtho))
            break;
        band.show({p1, p2});
        if (!askOrthogonalFrom(p2, kAskNext, p3, userOrtho))
            break;
        band.erase();
        CString message;
        const AcGePoint3dArray corners = getRectangleFromThreePoints(p1, p2, p3, &message);
        if (corners.isEmpty()) {
            acutPrintf(L"%s", message.GetString());
            continue;
        }
        registerAreaFigure(createOutline(corners), {kRectangle, p1, p2, p3, {}});
    }
    return true;
}

bool CcmdArea::defineTrapezoidArea()
{
    const SysVarGuard keepOrtho(L"ORTHOMODE");
    const bool userOrtho = isOrthoModeOn();
    RubberBand band;
    for (;;) {
        band.erase();
        AcGePoint3d p1, p2, p3, p4;
        if (!askPoint(kAskFirst, p1) || !askOrthogonalFrom(p1, kAskSecond, p2, userOrtho))
            break;
        band.show({p1, p2});
        if (!askPointFrom(p2, kAskNext, p3))
            break;
        band.show({p1, p2, p3});
        if (!askOrthogonalFrom(p3, kAskNext, p4, userOrtho))
            break;
        band.erase();
        // The sine of the angle between the bases: the same for a plan of any size, in any place.
        const double lengths = planDistance(p1, p2) * planDistance(p3, p4);
        if (lengths > 0 && std::abs(planCross(p2 - p1, p4 - p3)) > kTol * lengths) {
            acutPrintf(L"\n上底と下底が平行ではありません");
            continue;
        }
        if (planDistance(p1, p2) == 0 || planDistance(p3, p4) == 0 || distanceFromLine(p4, p1, p2) <= kTol) {
            acutPrintf(L"\n台形が作成できません");
            continue;
        }
        registerAreaFigure(createOutline({p1, p2, p3, p4}), {kTrapezoid, p1, p2, p3, p4});
    }
    return true;
}

bool CcmdArea::defineTriangleArea()
{
    RubberBand band;
    for (;;) {
        band.erase();
        AcGePoint3d apex, b1, b2;
        if (!askPoint(L"\n頂点を指定して下さい", apex) || !askPointFrom(apex, L"\n底辺の一点目を指定して下さい", b1))
            break;
        band.show({apex, b1});
        if (!askPointFrom(b1, L"\n底辺の二点目を指定して下さい", b2))
            break;
        band.erase();
        if (planDistance(apex, b1) == 0 || planDistance(b1, b2) == 0 || planDistance(b2, apex) == 0 ||
            distanceFromLine(apex, b1, b2) <= kTol) {
            acutPrintf(L"\n三角形が作成できません");
            continue;
        }
        registerAreaFigure(createOutline({apex, b1, b2}), {kTriangle, apex, b1, b2, {}});
    }
    return true;
}

bool CcmdArea::defineCircleArea()
{
    AcGePoint3d center, onCircle;
    while (askPoint(L"\n中心位置を指示して下さい(Enter=終了)", center) &&
           askPointFrom(center, L"\n円周上の位置を指示して下さい(Enter=終了)", onCircle)) {
        const double radius = center.distanceTo(onCircle);
        if (radius <= kTol)
            continue;
        const CVykPolyline circle = createCirclePolyline({center.x, center.y, 0}, radius);
        registerAreaFigure(circle.id(), {kCircle, center, onCircle, {}, {}});
    }
    return true;
}

bool CcmdArea::defineArcArea(int mode)
{
    AcGePoint3d start, through, end;
    while (pickArcPoints(start, through, end)) {
        const AreaShapeRecord record = isCounterClockwise(start, through, end)
                                           ? AreaShapeRecord{mode, start, through, end, {}}
                                           : AreaShapeRecord{mode, end, through, start, {}};
        if (planDistance(start, through) <= kTol || planDistance(through, end) <= kTol ||
            planDistance(start, end) <= kTol || std::abs(planCross(through - start, end - start)) <= kTol) {
            acutPrintf(L"\n円弧が作成できません");
            continue;
        }
        registerAreaFigure(createArcOutline(start, end, through, mode == kSector), record);
    }
    return true;
}

bool CcmdArea::pickArcPoints(AcGePoint3d& start, AcGePoint3d& through, AcGePoint3d& end) const
{
    if (!askPoint(L"\n円弧の始点を指定して下さい", start) ||
        !askPointFrom(start, L"\n円弧の2点目を指定して下さい", through))
        return false;
    CclsJigArcThreePoint jig(start, through);
    if (jig.start() != AcEdJig::kNormal)
        return false;
    end = jig.getEndPoint();
    return true;
}

AcDbObjectId CcmdArea::createArcOutline(const AcGePoint3d& start, const AcGePoint3d& end, const AcGePoint3d& through,
                                        bool sector) const
{
    const AreaShapeRecord circle{kNoShape, start, through, end, {}};
    AcGePoint3d center;
    if (!circle.arcCenter(center))
        return {};
    const AcDbObjectId sides =
        createOutline(sector ? AcGePoint3dArray{end, center, start} : AcGePoint3dArray{end, start},
                      /*closed=*/false);
    const CVykPolyline arc = createArcPolyline(start, end, through);
    if (sides.isNull() || arc.isNull())
        return sides;
    joinWithPedit(sides, {arc.id()});
    return sides;
}

AcDbObjectId CcmdArea::createOutline(const AcGePoint3dArray& corners, bool closed) const
{
    CVykPolyline outline;
    outline.setVertices(corners);
    if (failed(outline.createPolyline(/*open=*/!closed)))
        return {};
    return outline.id();
}

bool CcmdArea::registerAreaFigure(AcDbObjectId figureId, const AreaShapeRecord& record)
{
    CVykPolyline figure;
    if (figureId.isNull() || failed(figure.attach(figureId)))
        return false;
    figure.setLayer(m_settings.layer);
    CString symbol = nextFreeTagNumber(kFloorAreaApp);
    if (!placeAreaSymbol(figureId, symbol)) {
        figure.erase();
        return false;
    }
    writeAreaTag({kFloorAreaApp, symbol}, figureId);
    return drawAreaDimensions(figureId, record) && writeAreaShape(record, figureId);
}
