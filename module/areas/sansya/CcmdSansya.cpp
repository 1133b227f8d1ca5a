#include "areas/sansya/CcmdSansya.h"

#include "areas/sansya/dlgSetSansya.h"
#include "areas/shared/AreaTag.h"
#include "areas/shared/FigureParts.h"
#include "base/ModuleInstance.h"
#include "common/drawing/TemporaryMarks.h"
#include "common/geometry/Directions.h"
#include "common/geometry/PointLists.h"
#include "common/geometry/Triangles.h"
#include "common/input/Picking.h"
#include "setup/DrawingSetupRecord.h"
#include "wrap/CVykUtil.h"
#include "wrap/annotation/CVykText.h"
#include "wrap/curves/CVykPolyline.h"
#include "wrap/database/CVykDatabase.h"
#include "wrap/editor/CVykUI.h"
#include "wrap/geometry/CVykGeo.h"
#include "wrap/geometry/PlaneGeometry.h"

#include <host/Curves.h>
#include <host/Input.h>

#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace {

constexpr double kTol = 1e-6;
constexpr const wchar_t* kCannotMake = L"\n三角形が作成できません";
constexpr int kPreviewColour = 7;
constexpr int kEraseColour = 0;

// The last symbol that a triangle was given in each drawing since the module was loaded.
std::map<const AcDbDatabase*, CString>& lastTriangleSymbolByDrawing()
{
    static std::map<const AcDbDatabase*, CString> symbols;
    return symbols;
}

const AcDbDatabase* workingDrawing()
{
    return workingDatabase();
}

// Whether a vertex of the ring keeps the triangle from being cut off: one inside it or on a side does, one on a
// corner does not.
bool blocksEar(const AcGePoint3d& point, const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c)
{
    for (const AcGePoint3d* corner : {&a, &b, &c}) {
        if (CVykGeo::isEqualPoint(point, *corner))
            return false;
    }
    if (isPointInTriangle(point, a, b, c))
        return true;
    const auto onSide = [&point](const AcGePoint3d& from, const AcGePoint3d& to) {
        PlanePoint foot;
        return projectPointOnSegment2d({point.x, point.y}, {from.x, from.y, to.x, to.y}, foot) ==
                   SegmentProjection::Within &&
               std::hypot(point.x - foot.x, point.y - foot.y) <= kTol;
    };
    return onSide(a, b) || onSide(b, c) || onSide(c, a);
}

// The ring of the clipping relies on the outline ending with an exact copy of its first corner. Survey outlines often
// close a hair short of it, and the clean-up of repeated points would then drop that copy: the corner next to it goes
// instead, so the last triangle of the outline is still cut off and drawn.
AcGePoint3dArray keepClosingCopy(AcGePoint3dArray points)
{
    if (points.length() < 2)
        return points;
    const AcGePoint3d first = points.first();
    while (points.length() > 1 && planDistance(points.last(), first) <= kTol)
        points.removeLast();
    points.append(first);
    return points;
}

// Vectors on the screen that show one round's base; drawing them again in colour 0 takes them away.
class Preview {
public:
    Preview() = default;
    Preview(const Preview&) = delete;
    Preview& operator=(const Preview&) = delete;
    ~Preview() { remove(); }

    void show(const AcGePoint3d& from, const AcGePoint3d& to, bool highlight)
    {
        remove();
        m_points = {from, to};
        drawTemporaryPolyline(m_points, kPreviewColour, highlight, /*closed=*/false);
    }

    void remove()
    {
        if (!m_points.isEmpty())
            drawTemporaryPolyline(m_points, kEraseColour, false, /*closed=*/false);
        m_points.setLogicalLength(0);
    }

private:
    AcGePoint3dArray m_points;
};

} // namespace

CcmdSansya::CcmdSansya()
{
    applyTableDialog();
    applyTriangleDialog();
}

void CcmdSansya::applyTableDialog()
{
    TriangleTableSettings table;
    table.keys().load();
    m_label = table.label;
}

void CcmdSansya::applyTriangleDialog()
{
    TriangleDialogSettings triangle;
    triangle.keys().load();
    triangle.applyTo(m_triangle, m_label);
}

bool CcmdSansya::execute(int mode)
{
    const ResourceOverride resOverride;
    m_autoNumbering = false;
    switch (mode) {
    case TableSettings: {
        dlgSetAreaSansya dialog;
        if (!dialog.confirm())
            return false;
        m_label = dialog.settings().label;
        return true;
    }
    case TriangleSettingsDialog: {
        dlgSetSansya dialog;
        if (!dialog.confirm())
            return false;
        dialog.settings().applyTo(m_triangle, m_label);
        return true;
    }
    case FromPolyline:
        // The triangles of one outline are numbered in turn, without asking.
        applyTriangleDialog();
        m_autoNumbering = true;
        addTrianglesFromPolyline();
        m_autoNumbering = false;
        return true;
    case FromTwoLines:
        applyTriangleDialog();
        return addTrianglesByTwoLines();
    case FromVertex:
        applyTriangleDialog();
        return addTrianglesByVertex();
    case FromEdges:
        applyTriangleDialog();
        return addTrianglesByEdges();
    case AreaTable:
        applyTableDialog();
        return makeAreaTable();
    }
    return true;
}

// ---- One triangle

CString CcmdSansya::nextSymbolForDrawing()
{
    const auto& symbols = lastTriangleSymbolByDrawing();
    const auto found = symbols.find(workingDrawing());
    return found == symbols.end() ? CString() : symbolAfter(found->second);
}

bool CcmdSansya::askSymbol(CString& symbol) const
{
    CString prompt;
    prompt.Format(L"%s [%s]<%s>:", L"\n記号を入力して下さい", symbol.GetString(), symbol.GetString());
    CString answer;
    if (CVykUI::getString(prompt, answer) != VykUiResult::Normal)
        return false;
    if (!answer.IsEmpty())
        symbol = answer;
    return true;
}

bool CcmdSansya::createTriangle(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& v,
                                AcDbObjectIdArray* pIds, AcDbObjectId* pPolylineId, AcDbObjectId* pHeightLineId,
                                const CString* pSymbol)
{
    if (planDistance(a, b) <= kTol || planDistance(b, v) <= kTol || planDistance(a, v) <= kTol ||
        std::abs(planCross(b - a, v - a)) <= kTol)
        return false;

    AcDbObjectIdArray made;
    const auto giveUp = [&made] {
        CVykUtil::eraseIds(made);
        return false;
    };
    CVykPolyline outline;
    outline.setVertices({a, b, v});
    if (failed(outline.createPolyline(/*open=*/false)))
        return false;
    outline.setLayer(m_triangle.layer);
    made.append(outline.id());

    AcGePoint3d foot = v;
    perpendicularFoot2d(a.x, a.y, b.x, b.y, v.x, v.y, foot.x, foot.y);
    const AcDbObjectId heightLine = appendOnLayer(std::make_unique<AcDbLine>(v, foot), m_triangle.lineLayer, &made);
    if (heightLine.isNull())
        return giveUp();

    const double h = applyDrawingScale(m_triangle.textHeight);
    appendLengthLabel(formatLength(planDistance(a, b)), a, b, h, m_triangle.textStyle, m_triangle.lineLayer, made);
    appendLengthLabel(formatLength(distanceToLine(v, a, b)), v, foot, h, m_triangle.textStyle, m_triangle.lineLayer,
                      made);

    CString symbol = nextSymbolForDrawing();
    if (symbol.IsEmpty())
        symbol = nextFreeTagNumber(kTriangleApp);
    if (m_triangle.symbolFlag) {
        if (!m_autoNumbering) {
            if (pSymbol)
                symbol = *pSymbol;
            else if (!askSymbol(symbol))
                return giveUp();
        }
        const AcGePoint3d centre = CVykGeo::centroid({a, b, v}, /*flat=*/true);
        appendCircledSymbol(symbol, centre, h, applyDrawingScale(m_triangle.symbolRadius), m_triangle.textStyle,
                            m_triangle.symbolLayer, &made);
        lastTriangleSymbolByDrawing()[workingDrawing()] = symbol;
    } else {
        symbol.Empty();
    }
    writeAreaTag({kTriangleApp, symbol}, outline.id());

    if (pIds)
        pIds->append(made);
    if (pPolylineId)
        *pPolylineId = outline.id();
    if (pHeightLineId)
        *pHeightLineId = heightLine;
    return true;
}

bool CcmdSansya::addTriangleLongestSideFirst(const AcGePoint3d& p, const AcGePoint3d& q, const AcGePoint3d& r,
                                             AcDbObjectIdArray* pIds, const CString* pSymbol)
{
    const AcGePoint3dArray ordered = orderTriangleByLongestSide(p, q, r);
    return createTriangle(ordered[0], ordered[1], ordered[2], pIds, nullptr, nullptr, pSymbol);
}

// ---- From two lines, from a base and an apex, from a base and two sides

bool CcmdSansya::addTrianglesByTwoLines()
{
    AcDbObjectIdArray picked;
    const auto unhighlight = [&picked] {
        for (const AcDbObjectId id : picked)
            CVykEntity(id).highlight(false);
        picked.setLogicalLength(0);
    };
    for (;;) {
        unhighlight();
        AcDbObjectId first, second;
        AcGePoint3d pick, s1, e1, s2, e2;
        if (pickStraightSegment(first, L"\n1本目の線を選択して下さい", &pick, &s1, &e1, nullptr, true) !=
            VykUiResult::Normal)
            break;
        picked.append(first);
        CVykEntity(first).highlight(true);
        if (pickStraightSegment(second, L"\n2本目の線を選択して下さい", &pick, &s2, &e2, nullptr, true) !=
            VykUiResult::Normal)
            break;
        picked.append(second);
        CVykEntity(second).highlight(true);

        AcGePoint3d meeting;
        if (intersectLines2d(s1.x, s1.y, e1.x, e1.y, s2.x, s2.y, e2.x, e2.y, meeting.x, meeting.y) !=
            LineMeeting::WithinBoth) {
            acutPrintf(L"\n交点がありません");
            continue;
        }
        const auto fartherEnd = [&meeting](const AcGePoint3d& start, const AcGePoint3d& end) {
            return meeting.distanceTo(end) > meeting.distanceTo(start) ? end : start;
        };
        if (!addTriangleLongestSideFirst(meeting, fartherEnd(s1, e1), fartherEnd(s2, e2)))
            acutPrintf(L"%s", kCannotMake);
    }
    unhighlight();
    return true;
}

bool CcmdSansya::addTrianglesByVertex()
{
    Preview preview;
    AcGePoint3d p1, p2, apex;
    for (;;) {
        preview.remove();
        if (CVykUI::getPoint(L"\n底辺の一点目を指定して下さい", p1) != VykUiResult::Normal ||
            CVykUI::getPointWithBase(p1, L"\n底辺の二点目を指定して下さい", p2) != VykUiResult::Normal)
            break;
        preview.show(p1, p2, /*highlight=*/false);
        if (CVykUI::getPointWithBase(p2, L"\n頂点を指定して下さい", apex) != VykUiResult::Normal)
            break;
        preview.remove();
        if (!createTriangle(p1, p2, apex))
            acutPrintf(L"%s", kCannotMake);
    }
    return true;
}

bool CcmdSansya::addTrianglesByEdges()
{
    Preview preview;
    AcGePoint3d p1, p2;
    for (;;) {
        if (CVykUI::getPoint(L"\n1点目を指示して下さい(Enter=終了)", p1) != VykUiResult::Normal ||
            CVykUI::getPointWithBase(p1, L"\n2点目を指示して下さい(Enter=終了)", p2) != VykUiResult::Normal)
            break;
        preview.show(p1, p2, /*highlight=*/true);
        double l1 = 0, l2 = 0;
        if (CVykUI::getReal(L"\n1点目に接続する辺の長さを入力して下さい:", l1) != VykUiResult::Normal ||
            CVykUI::getReal(L"\n2点目に接続する辺の長さを入力して下さい:", l2) != VykUiResult::Normal)
            break;
        preview.remove();

        int count = 0;
        std::array<PlanePoint, 2> meetings;
        intersectCircles2d(p1.x, p1.y, l1, p2.x, p2.y, l2, count, meetings);
        if (count == 0) {
            acutPrintf(L"%s", kCannotMake);
            continue;
        }
        AcGePoint3d apex{meetings[0].x, meetings[0].y, 0};
        if (count == 2) {
            const AcGePoint3d other{meetings[1].x, meetings[1].y, 0};
            CVykPolyline choice;
            choice.setVertices({p1, apex, p2, other, p1, p2});
            if (failed(choice.createPolyline(/*open=*/true)))
                continue;
            choice.highlight(true);
            AcGePoint3d towards;
            const VykUiResult answer = CVykUI::getPoint(L"\n頂点方向を指示して下さい:", towards);
            choice.erase();
            if (answer != VykUiResult::Normal)
                break;
            if (planCross(p2 - p1, apex - p1) * planCross(p2 - p1, towards - p1) < -kTol)
                apex = other;
        }
        if (!createTriangle(p1, p2, apex))
            acutPrintf(L"%s", kCannotMake);
    }
    return true;
}

// ---- The outline of a polyline

bool CcmdSansya::addTrianglesFromPolyline()
{
    AcDbObjectId id;
    AcGePoint3d pick;
    if (CVykUI::pickObjectIdWithPoint(L"\nポリラインを選択して下さい", id, pick) != VykUiResult::Normal)
        return false;
    return triangulatePolyline(id);
}

bool CcmdSansya::triangulatePolyline(AcDbObjectId id)
{
    AcGePoint3dArray outline = closePointList(getOutlinePoints(id));
    if (outline.length() <= 2 || isSelfIntersecting(outline))
        return false;
    double area = 0;
    if (CVykGeo::getArea(outline, area) == CVykGeo::Orientation::Clockwise)
        CVykGeo::reversePoints(outline);
    return clipEars(keepClosingCopy(removeConsecutiveDuplicatePoints(outline, /*use2d=*/true)));
}

bool CcmdSansya::clipEars(const AcGePoint3dArray& points, AcDbObjectIdArray* pIds)
{
    const int n = points.length();
    if (n <= 2)
        return false;
    std::vector<int> previous(n), next(n);
    for (int i = 0; i < n; ++i) {
        previous[i] = (i + n - 1) % n;
        next[i] = (i + 1) % n;
    }
    int left = n;
    int cur = 0;
    int stepsWithoutEar = 0;
    while (left > 3) {
        const int before = previous[cur], after = next[cur];
        bool isEar = isCounterClockwise(points[before], points[cur], points[after]);
        for (int other = next[after]; isEar && other != before; other = next[other])
            isEar = !blocksEar(points[other], points[before], points[cur], points[after]);
        if (!isEar) {
            cur = after;
            if (++stepsWithoutEar > left) {
                acutPrintf(L"\n三角形に分割できない部分が残りました");
                return false;
            }
            continue;
        }
        addTriangleLongestSideFirst(points[cur], points[before], points[after], pIds);
        next[before] = after;
        previous[after] = before;
        --left;
        cur = before;
        stepsWithoutEar = 0;
    }
    return true;
}
