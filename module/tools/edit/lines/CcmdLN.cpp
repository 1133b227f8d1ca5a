#include "tools/edit/lines/CcmdLN.h"

#include "common/NumberText.h"
#include "common/SpanList.h"
#include "common/drawing/LockedLayers.h"
#include "common/geometry/Directions.h"
#include "common/input/Picking.h"
#include "common/input/Selecting.h"
#include "settings/DialogSettings.h"
#include "wrap/curves/CVykLine.h"
#include "wrap/database/CVykLayer.h"
#include "wrap/editor/CVykUI.h"
#include "wrap/geometry/CVykGeo.h"
#include "wrap/geometry/PlaneGeometry.h"

#include <host/Curves.h>
#include <host/MessageBox.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr double kNear = 1e-6;
constexpr const ACHAR* kDraftLayer = L"QVN_DRAFT";

AcGePoint3d footOn(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& point)
{
    return projectOnLineThrough(point, a, b);
}

// Asks until a LINE is picked. Nothing for Enter (where allowed) or ESC.
std::optional<AcDbObjectId> pickLine(const ACHAR* prompt, bool allowEmpty, AcDbObjectId refused = {})
{
    for (;;) {
        AcDbObjectId id;
        const VykUiResult result = pickEntityWithKeywords(id, prompt, nullptr, allowEmpty);
        if (result == VykUiResult::None || result == VykUiResult::Cancelled)
            return std::nullopt;
        if (result == VykUiResult::Normal && id != refused && CVykEntity(id).isExactly<AcDbLine>())
            return id;
    }
}

CVykLine lineOf(AcDbObjectId id)
{
    CVykLine line;
    line.attach(id);
    return line;
}

bool isOblique(const CVykLine& line)
{
    const AcGeVector3d along = line.endPoint() - line.startPoint();
    double angle = 0;
    vectorAngle2d(along.x, along.y, angle);
    const double rest = std::fmod(angle, std::numbers::pi / 2);
    return rest > kNear && std::numbers::pi / 2 - rest > kNear;
}

void moveNearEndTo(const CVykLine& line, const AcGePoint3d& position)
{
    const AcGePoint3d start = line.startPoint(), end = line.endPoint();
    if (flat(start).distanceTo(flat(end)) <= kNear)
        return;
    AcGePoint3d foot = footOn(start, end, position);
    CVykLine target = line;
    if (flat(start).distanceTo(flat(position)) <= flat(end).distanceTo(flat(position))) {
        foot.z = start.z;
        target.setEntityStartPoint(foot);
    } else {
        foot.z = end.z;
        target.setEntityEndPoint(foot);
    }
}

void extendToPosition()
{
    for (;;) {
        CVykSS set;
        if (selectEntitiesOfTypes(L"\n線(LINE)を選択:", L"LINE", set) != VykUiResult::Normal)
            return;
        std::vector<CVykLine> lines;
        for (const AcDbObjectId id : set)
            lines.push_back(lineOf(id));
        if (std::ranges::any_of(lines, isOblique) &&
            AfxMessageBox(L"水平、垂直以外の線が含まれています。処理を続けますか？", MB_YESNO) != IDYES)
            continue;
        AcGePoint3d position;
        if (CVykUI::getPoint(L"\n修正位置を指定：", position) != VykUiResult::Normal)
            continue;
        for (const CVykLine& line : lines)
            moveNearEndTo(line, position);
    }
}

// Parallel, and the second lying on the first one's line; lines that touch are collinear too.
bool areCollinear(const CVykLine& first, const CVykLine& second)
{
    const AcGePoint3d a = first.startPoint(), b = first.endPoint(), c = second.startPoint(), d = second.endPoint();
    if (!isParallel2d(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, kNear))
        return false;
    return footOn(a, b, c).distanceTo(flat(c)) <= kNear && footOn(a, b, d).distanceTo(flat(d)) <= kNear;
}

void joinPair(CVykLine first, const CVykLine& second)
{
    const AcGePoint3d origin = first.startPoint();
    const AcGeVector3d along = (first.endPoint() - origin).normal();
    AcGePoint3d ends[] = {first.startPoint(), first.endPoint(), second.startPoint(), second.endPoint()};
    std::ranges::sort(ends, {}, [&](const AcGePoint3d& point) { return (point - origin).dotProduct(along); });
    first.setEntityStartPoint(ends[0]);
    first.setEntityEndPoint(ends[3]);
    CVykEntity(second.id()).erase();
}

// Picks pairs of lines until Enter or ESC, the first of each highlighted while the second is asked for.
template <class Action>
void onEachPairOfLines(const ACHAR* firstPrompt, const ACHAR* secondPrompt, bool refuseSame, Action&& action)
{
    AcDbObjectId highlighted;
    for (;;) {
        CVykEntity(highlighted).highlight(false);
        const std::optional<AcDbObjectId> first = pickLine(firstPrompt, true);
        if (!first)
            return;
        highlighted = *first;
        CVykEntity(highlighted).highlight(true);
        const std::optional<AcDbObjectId> second = pickLine(secondPrompt, false, refuseSame ? *first : AcDbObjectId());
        if (!second)
            break;
        action(lineOf(*first), lineOf(*second));
    }
    CVykEntity(highlighted).highlight(false);
}

void joinLines()
{
    // The first line again would be erased by its own join.
    onEachPairOfLines(L"\n線(LINE)1を選択：", L"\n線(LINE)2を選択：", true,
                      [](const CVykLine& first, const CVykLine& second) {
                          if (refuseLockedObjects({first.id(), second.id()}))
                              return;
                          if (areCollinear(first, second))
                              joinPair(first, second);
                          else
                              AfxMessageBox(L"同一線上にありません");
                      });
}

void breakPair(CVykLine line, const AcGePoint3d& cut)
{
    const AcGePoint3d start = line.startPoint(), end = line.endPoint();
    AcDbObjectId copyId;
    if (failed(line.copy(copyId)))
        return;
    CVykLine copy = lineOf(copyId);
    if (start.distanceTo(cut) <= kNear)
        line.erase();
    else
        line.setEntityEndPoint(cut);
    if (end.distanceTo(cut) <= kNear)
        copy.erase();
    else
        copy.setEntityStartPoint(cut);
}

void breakLines()
{
    onEachPairOfLines(L"\n分解される線(LINE)を選択：", L"\n分解線(LINE)を選択：", false,
                      [](const CVykLine& line, const CVykLine& cutter) {
                          AcGePoint3d cut;
                          if (refuseLockedObjects({line.id()}))
                              return;
                          if (CVykGeo::intersectSegments(line.startPoint(), line.endPoint(), cutter.startPoint(),
                                                         cutter.endPoint(), cut))
                              breakPair(line, cut);
                          else
                              AfxMessageBox(L"交点が見つかりません");
                      });
}

bool ensureDraftLayer()
{
    const CVykLayer layers;
    if (succeeded(layers.exists(kDraftLayer)))
        return true;
    return succeeded(layers.create(kDraftLayer)) && succeeded(layers.setLinetype(kDraftLayer, L"CONTINUOUS"));
}

// Where the spans of one answer start from: a straight piece, its start and end.
struct BaseLine {
    AcGePoint3d start;
    AcGePoint3d end;
};

} // namespace

bool parseLineSpans(const CString& text, AcGeDoubleArray& spans)
{
    return parseSpanList(text, spans);
}

AcGePoint3d projectOnLineThrough(const AcGePoint3d& point, const AcGePoint3d& a, const AcGePoint3d& b)
{
    const AcGeVector3d along = flat(b) - flat(a);
    if (along.isZeroLength())
        return flat(a);
    return flat(a) + along * ((flat(point) - flat(a)).dotProduct(along) / along.lengthSqrd());
}

AcGePoint3d projectOnLine(const AcGePoint3d& point, AcDbObjectId lineId)
{
    CVykLine line;
    if (failed(line.attach(lineId)))
        return AcGePoint3d::kOrigin;
    return footOn(line.startPoint(), line.endPoint(), point);
}

CcmdLN::CcmdLN()
{
    DialogSettings::readString(DialogSettingsSection::LineOffset, L"Offset", m_spans);
    if (m_spans.IsEmpty())
        m_spans = formatNumberTrimmed(100);
}

bool CcmdLN::execute(int mode)
{
    switch (mode) {
    case Extend:
        extendToPosition();
        return true;
    case Join:
        joinLines();
        return true;
    case Break:
        breakLines();
        return true;
    case SpanOffset:
        return offsetBySpans();
    default:
        return false;
    }
}

bool CcmdLN::offsetBySpans()
{
    AcDbObjectId picked;
    BaseLine base;
    if (pickStraightSegment(picked, L"\n線を選択して下さい", nullptr, &base.start, &base.end, nullptr, true) !=
        VykUiResult::Normal)
        return false;
    AcGePoint3d p1, p2;
    if (CVykUI::getPoint(L"\n1点目を指示して下さい(Enter=終了)", p1) != VykUiResult::Normal ||
        CVykUI::getPointWithBase(p1, L"\n2点目を指示して下さい(Enter=終了)", p2) != VykUiResult::Normal)
        return true;
    AcGeVector3d away = flat(p1) - footOn(base.start, base.end, p1);
    while (away.length() <= 0.001) {
        AcGePoint3d side;
        if (CVykUI::getPoint(L"\nオフセットする方向を指定して下さい:", side) != VykUiResult::Normal)
            return true;
        away = flat(side) - footOn(base.start, base.end, side);
    }
    away.normalize();

    for (;;) {
        CString prompt, answer;
        prompt.Format(L"%s :<%s>", L"\nスパン長を入力してください", m_spans.GetString());
        if (CVykUI::getString(prompt, answer) == VykUiResult::Cancelled)
            return true;
        if (answer.IsEmpty())
            answer = m_spans;
        AcGeDoubleArray spans;
        if (!parseLineSpans(answer, spans))
            continue;
        const AcGePoint3d a = footOn(base.start, base.end, p1), b = footOn(base.start, base.end, p2);
        ensureDraftLayer();
        double sum = 0;
        AcDbObjectId last;
        for (const double span : spans) {
            sum += span;
            last = createLineOnLayer(a + away * sum, b + away * sum, kDraftLayer);
        }
        if (!last.isNull()) {
            const CVykLine drawn = lineOf(last);
            base = {drawn.startPoint(), drawn.endPoint()};
        }
        m_spans = answer;
        DialogSettings::writeString(DialogSettingsSection::LineOffset, L"Offset", m_spans);
    }
}
