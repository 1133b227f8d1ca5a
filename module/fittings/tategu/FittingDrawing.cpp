// The plan symbol of a fitting between its two ends: leaves and swings, sliding panes, a fixed pane.
#include "fittings/tategu/CcmdTategu.h"

#include "base/Tolerance.h"
#include "common/NumberText.h"
#include "common/geometry/Shapes.h"
#include "fittings/tategu/PlanVectors.h"
#include "setup/DrawingSetupRecord.h"
#include "wrap/curves/CVykLine.h"
#include "wrap/editor/CVykUI.h"
#include "wrap/geometry/CVykGeo.h"

#include <cmath>
#include <numbers>

namespace {

// The foot of a point on the fitting line, the unbounded line through both ends.
AcGePoint3d footOn(const AcGePoint3d& end1, const AcGePoint3d& end2, const AcGePoint3d& point)
{
    const AcGeVector3d along = unit(end2 - end1);
    return end1 + along * along.dotProduct(point - end1);
}

// The unit vector from the fitting line towards the side point; zero for a point on the line.
AcGeVector3d sideOf(const AcGePoint3d& end1, const AcGePoint3d& end2, const AcGePoint3d& side)
{
    const AcGeVector3d towards = flat(side - footOn(end1, end2, side));
    return towards.length() > g_dTolerance ? unit(towards) : AcGeVector3d(0, 0, 0);
}

} // namespace

bool CcmdTategu::drawFitting(const AcGePoint3d& end1, const AcGePoint3d& end2, const AcGePoint3d& hinge,
                             const AcGePoint3d& side)
{
    switch (m_kind) {
    case FittingKind::SingleSwing:
    case FittingKind::DoubleSwing:
    case FittingKind::UnequalDoubleSwing:
        if (sideOf(end1, end2, side).length() == 0)
            return false;
        drawDoor(end1, end2, hinge, side);
        return true;
    case FittingKind::Sliding:
        return sideOf(end1, end2, side).length() != 0 && drawSlidingPanes(end1, end2, side);
    case FittingKind::Fixed:
        return drawFixedPane(end1, end2);
    case FittingKind::Opening:
        return true;
    }
    return false;
}

// A leaf stands open at right angles to the fitting line, on the side point's side, and swings back to the far end
// or, for two leaves, to where they meet.
bool CcmdTategu::drawDoor(const AcGePoint3d& end1, const AcGePoint3d& end2, const AcGePoint3d& hinge,
                          const AcGePoint3d& side)
{
    const double width = (end1 - end2).convert2d().length();
    const AcGePoint3d hingeFoot = footOn(end1, end2, hinge);
    const bool atFirst =
        (end1 - hingeFoot).convert2d().length() <= (end2 - hingeFoot).convert2d().length() + g_dTolerance;
    const AcGePoint3d& hinged = atFirst ? end1 : end2;
    const AcGePoint3d& other = atFirst ? end2 : end1;
    const AcGeVector3d n = sideOf(end1, end2, side);

    const auto drawLeaf = [&](const AcGePoint3d& pivot, double leaf, const AcGePoint3d& closesAt) {
        const AcGePoint3d tip = pivot + n * leaf;
        addLine(pivot, tip);
        const AcGePoint3d middle = CVykGeo::midPoint(tip, closesAt, /*flat=*/false);
        addArc(tip, closesAt, pivot + unit(middle - pivot) * leaf);
    };

    if (m_kind == FittingKind::SingleSwing) {
        drawLeaf(hinged, width, other);
        return true;
    }
    double first = width * 0.5;
    if (m_kind == FittingKind::UnequalDoubleSwing) {
        if (!m_parentWidthPreset && !askParentWidth())
            return false;
        first = m_parentWidth;
    }
    const AcGePoint3d meeting = hinged + unit(other - hinged) * first;
    drawLeaf(hinged, first, meeting);
    drawLeaf(other, width - first, meeting);
    return true;
}

// Enter keeps the width offered, which is checked like a typed one.
bool CcmdTategu::askParentWidth()
{
    CString prompt;
    prompt.Format(L"%s[0 - %s]:%s", L"\n親扉の幅を入力して下さい", formatNumberTrimmed(m_width).GetString(),
                  formatNumberTrimmed(m_parentWidth).GetString());
    for (;;) {
        double value = m_parentWidth;
        const VykUiResult answer = CVykUI::getReal(prompt, value);
        if (answer == VykUiResult::None)
            value = m_parentWidth;
        else if (answer != VykUiResult::Normal)
            return false;
        if (value > g_dTolerance && value < m_width - g_dTolerance) {
            m_parentWidth = value;
            return true;
        }
        showMessage(L"\n親扉幅の入力値が不正です。", /*inBox=*/false);
    }
}

// Two panes a little apart, the one on the side point's side starting from the left (or upper) end, overlapping in
// the middle, where a short mark crosses them. Their spacing and the mark are sizes on paper.
bool CcmdTategu::drawSlidingPanes(const AcGePoint3d& end1, const AcGePoint3d& end2, const AcGePoint3d& side) const
{
    const AcGePoint3d foot = footOn(end1, end2, side);
    const AcGeVector3d u = side - foot;
    double alpha = 0;
    CVykGeo::getAngle(foot, side, alpha);
    if (alpha >= 2 * std::numbers::pi - g_dTolerance)
        alpha = 0;
    const double p = perp(u).dotProduct(end2 - end1);
    const bool upperHalf = alpha >= -g_dTolerance && alpha <= std::numbers::pi - g_dTolerance;
    const bool fromSecond = upperHalf ? p >= -g_dTolerance : p < -g_dTolerance;
    const AcGePoint3d& p0 = fromSecond ? end2 : end1;
    const AcGePoint3d& p1 = fromSecond ? end1 : end2;

    const double gap = applyDrawingScale(0.3);
    const double length = (p1 - p0).convert2d().length();
    const AcGeVector3d e = unit(p1 - p0);
    const AcGeVector3d n = unit(u);
    const double paneLength = length / 2 + gap * 1.5;

    const AcGePoint3d pane1 = p0 + n * (gap * 0.5);
    addLine(pane1, pane1 + e * paneLength);
    const AcGePoint3d pane2 = p1 - n * (gap * 0.5);
    addLine(pane2, pane2 - e * paneLength);

    const double halfMark = applyDrawingScale(3.2) * 0.5;
    const AcGePoint3d middle = CVykGeo::midPoint(p0, p1, /*flat=*/false);
    addLine(middle - n * halfMark, middle + n * halfMark);
    return true;
}

bool CcmdTategu::drawFixedPane(const AcGePoint3d& end1, const AcGePoint3d& end2) const
{
    addLine(end1, end2);
    return true;
}

void CcmdTategu::addLine(const AcGePoint3d& from, const AcGePoint3d& to) const
{
    createLineOnLayer(from, to, m_fittingLayer);
}

// Three points in line make no arc, and nothing is drawn.
void CcmdTategu::addArc(const AcGePoint3d& from, const AcGePoint3d& to, const AcGePoint3d& through) const
{
    std::unique_ptr<AcDbArc> pArc = makeArcThroughPoint(from, to, through);
    if (!pArc)
        return;
    CVykEntity arc;
    if (succeeded(arc.append(std::move(pArc))))
        arc.setLayer(m_fittingLayer);
}
