#include "walls/grid/CcmdGrid.h"

#include "base/Tolerance.h"
#include "common/input/Placement.h"
#include "setup/DrawingSetupRecord.h"
#include "walls/grid/GridLabels.h"
#include "walls/grid/GridSymbolPicking.h"
#include "walls/grid/dlgGrid.h"
#include "walls/grid/dlgGridKigou.h"
#include "wrap/annotation/CVykText.h"
#include "wrap/curves/CVykCircle.h"
#include "wrap/curves/CVykLine.h"
#include "wrap/database/CVykTextStyle.h"
#include "wrap/editor/CVykSS.h"

#include <host/Dimensions.h>

namespace {

constexpr double kNarrowWidth = 0.7;   // for a label of three characters
constexpr double kNarrowerWidth = 0.5; // for a longer one
constexpr int kNarrowLength = 3;

// 0 and then each span added to the one before.
std::vector<double> offsetsOf(const AcGeDoubleArray& spans)
{
    std::vector<double> offsets{0};
    for (const double span : spans)
        offsets.push_back(offsets.back() + span);
    return offsets;
}

} // namespace

bool CcmdGrid::execute(int mode)
{
    m_mode = mode;
    m_createdIds.setLogicalLength(0);
    switch (mode) {
    case AddGrid:
        return addGrid();
    case AddSymbols:
        return addSymbols();
    case AddTwoPointLines:
        return drawTwoPointGridLines();
    }
    return false;
}

bool CcmdGrid::addGrid()
{
    dlgGrid dialog;
    if (!dialog.confirm())
        return false;
    m_plan = dialog.plan();
    m_symbols = dialog.symbolStyle();

    GridSymbolRecords records;
    buildGrid(records, m_plan.startX, m_plan.startY);
    placeSymbols(records);
    // Until it is placed, the grid lies at the origin; without a place it goes again.
    if (dragToPlacement(m_createdIds, L"\n配置位置を指示して下さい(ESC=キャンセル)") != VykUiResult::Normal)
        CVykSS(m_createdIds).eraseAll();
    return false;
}

bool CcmdGrid::addSymbols()
{
    dlgGridKigou dialog;
    if (!dialog.confirm())
        return false;
    GridSymbolRecords records;
    const bool collected = dialog.getCreateKobetsuFlg() ? collectPickedGridSymbols(records, dialog.getMarkDefault())
                                                        : collectFenceGridSymbols(records, dialog.getMarkDefault());
    if (!collected)
        return false;
    m_symbols = dialog.symbolStyle();
    placeSymbols(records);
    return false;
}

void CcmdGrid::keep(AcDbObjectId id)
{
    if (m_mode == AddGrid)
        m_createdIds.append(id);
}

void CcmdGrid::buildGrid(GridSymbolRecords& records, int startX, int startY)
{
    const std::vector<double> xs = offsetsOf(m_plan.spansX);
    const std::vector<double> ys = offsetsOf(m_plan.spansY);
    const double width = xs.back();
    const double depth = ys.back();
    const double overhang = applyDrawingScale(m_plan.overhang);
    const AcGeMatrix3d rotation = AcGeMatrix3d::rotation(m_plan.rotation, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin);
    const std::vector<int>& marks = m_plan.symbolSides;
    const std::vector<int>& dimensions = m_plan.dimensionSides;

    const auto drawLine = [&](const AcGePoint3d& from, const AcGePoint3d& to) {
        CVykLine line;
        line.setStartPoint(from);
        line.setEndPoint(to);
        if (failed(line.create()))
            return line;
        line.transformBy(rotation);
        line.setLayer(m_plan.gridLayer);
        keep(line.id());
        return line;
    };

    AcGePoint3dArray top, bottom, left, right;
    for (std::size_t k = 0; k < xs.size(); ++k) {
        const double x = xs[k];
        const CVykLine line = drawLine({x, -overhang, 0}, {x, depth + overhang, 0});
        const int number = startX + static_cast<int>(k);
        if (hasSide(marks, kGridTop))
            records.push_back({line.id(), line.endPoint(), number, true});
        if (hasSide(marks, kGridBottom))
            records.push_back({line.id(), line.startPoint(), number, true});
        if (hasSide(dimensions, kGridTop))
            top.append({x, depth, 0});
        if (hasSide(dimensions, kGridBottom))
            bottom.append({x, 0, 0});
    }
    for (std::size_t l = 0; l < ys.size(); ++l) {
        const double y = ys[l];
        const CVykLine line = drawLine({-overhang, y, 0}, {width + overhang, y, 0});
        const int number = startY + static_cast<int>(l);
        if (hasSide(marks, kGridRight))
            records.push_back({line.id(), line.endPoint(), number, false});
        if (hasSide(marks, kGridLeft))
            records.push_back({line.id(), line.startPoint(), number, false});
        if (hasSide(dimensions, kGridRight))
            right.append({width, y, 0});
        if (hasSide(dimensions, kGridLeft))
            left.append({0, y, 0});
    }

    drawDimensionChain(top, AcGeVector3d::kYAxis, rotation);
    drawDimensionChain(bottom, -AcGeVector3d::kYAxis, rotation);
    drawDimensionChain(left, -AcGeVector3d::kXAxis, rotation);
    drawDimensionChain(right, AcGeVector3d::kXAxis, rotation);
}

// One dimension for each span, with its line the offset away from the grid's edge.
void CcmdGrid::drawDimensionChain(const AcGePoint3dArray& chain, const AcGeVector3d& outward,
                                  const AcGeMatrix3d& rotation)
{
    const AcGeVector3d offset = outward * applyDrawingScale(m_plan.dimensionOffset);
    for (int i = 0; i + 1 < chain.length(); ++i) {
        const AcGePoint3d from = chain[i];
        const AcGePoint3d to = chain[i + 1];
        const AcGePoint3d dimensionLine = from + (to - from) / 2 + offset;
        auto pDimension = std::make_unique<AcDbAlignedDimension>(from, to, dimensionLine);
        if (!m_plan.dimensionStyleId.isNull())
            pDimension->setDimensionStyle(m_plan.dimensionStyleId);
        CVykEntity dimension;
        if (failed(dimension.append(std::move(pDimension))))
            continue;
        dimension.transformBy(rotation);
        dimension.setLayer(m_plan.dimensionLayer);
        keep(dimension.id());
    }
}

void CcmdGrid::placeSymbols(const GridSymbolRecords& records)
{
    const double radius = applyDrawingScale(m_symbols.textHeight);
    const double gap = applyDrawingScale(m_symbols.gap);
    for (const GridSymbolRecord& record : records) {
        CVykLine line;
        if (failed(line.attach(record.line)))
            continue;
        const AcGePoint3d start = line.startPoint();
        const AcGePoint3d end = line.endPoint();
        const bool atStart = record.point.distanceTo(start) <= record.point.distanceTo(end) + g_dTolerance;
        const AcGePoint3d tip = atStart ? start : end;
        const AcGeVector3d beyond = (atStart ? start - end : end - start).normal();
        const AcGePoint3d centre = tip + beyond * (gap + radius);

        if (m_symbols.circled) {
            CVykCircle circle;
            circle.setCenter(centre);
            circle.setRadius(radius);
            if (succeeded(circle.create())) {
                circle.setLayer(m_symbols.layer);
                keep(circle.id());
            }
        }
        placeSymbolLabel(centre, record.number, record.isX);
    }
}

void CcmdGrid::placeSymbolLabel(const AcGePoint3d& centre, int number, bool isX)
{
    CString label;
    if (!gridLabelText(number, isX ? m_symbols.labelStyleX : m_symbols.labelStyleY, label) || label.IsEmpty())
        return;
    CVykText text;
    text.setCachedPosition(centre);
    text.setCachedText(label);
    text.setCachedRotation(0);
    text.setCachedHeight(applyDrawingScale(m_symbols.textHeight));
    CVykTextStyle style;
    if (succeeded(style.attach(m_symbols.textStyleId)))
        text.setCachedStyle(style);
    if (failed(text.create()))
        return;
    text.setLayer(m_symbols.layer);
    if (label.GetLength() == kNarrowLength)
        text.setWidthFactor(kNarrowWidth);
    else if (label.GetLength() > kNarrowLength)
        text.setWidthFactor(kNarrowerWidth);
    keep(text.id());
}
