// The symbol of a floor-area figure, and the dimension lines and texts of its shape.
#include "areas/floor/CcmdArea.h"

#include "areas/shared/AreaTag.h"
#include "areas/shared/FigureParts.h"
#include "common/geometry/Directions.h"
#include "setup/DrawingSetupRecord.h"
#include "wrap/annotation/CVykText.h"
#include "wrap/curves/CVykPolyline.h"
#include "wrap/editor/CVykUI.h"
#include "wrap/geometry/CVykGeo.h"

#include <host/Curves.h>

namespace {

// On the layer 0 at first: drawAreaDimensions moves them all.
bool appendLine(const ShapeLine& line, CcmdArea::Made& made)
{
    return !appendOnLayer(std::make_unique<AcDbLine>(line.from, line.to), L"0", &made).isNull();
}

bool appendArc(const ShapeArc& arc, CcmdArea::Made& made)
{
    return !appendOnLayer(std::make_unique<AcDbArc>(arc.center, arc.radius, arc.startAngle, arc.endAngle), L"0", &made)
                .isNull();
}

AcGePoint3d labelPoint(AcDbObjectId figureId)
{
    CVykPolyline polyline;
    if (succeeded(polyline.attach(figureId)))
        return CVykGeo::centroid(CVykGeo::uniquePoints(polyline.tessellateByCount(3)), /*flat=*/true);
    AcDbExtents extents;
    CVykEntity(figureId).getExtents(extents);
    return CVykGeo::extentsCenter(extents, /*flat=*/true);
}

} // namespace

bool CcmdArea::placeAreaSymbol(AcDbObjectId figureId, CString& symbol) const
{
    if (figureId.isNull())
        return false;
    if (!m_settings.symbolsOn)
        return true;
    const CString proposed = symbol.IsEmpty() ? nextFreeTagNumber(kFloorAreaApp) : symbol;
    CString prompt;
    prompt.Format(L"%s [%s]<%s>:", L"\n記号を入力して下さい", proposed.GetString(), proposed.GetString());
    CString answer;
    if (CVykUI::getString(prompt, answer) != VykUiResult::Normal)
        return false;
    symbol = answer.IsEmpty() ? proposed : answer;

    const AcGePoint3d at = labelPoint(figureId);
    appendCircledSymbol(symbol, at, applyDrawingScale(m_settings.textHeight),
                        applyDrawingScale(m_settings.symbolRadius), m_settings.textStyle, m_settings.symbolLayer);
    writeAreaTag({kFloorAreaApp, symbol}, figureId);
    return true;
}

bool CcmdArea::drawAreaDimensions(AcDbObjectId figureId, const AreaShapeRecord& record) const
{
    if (figureId.isNull())
        return false;
    Made made;
    bool drawn = false;
    switch (record.type) {
    case kRectangle:
        drawn = drawRectangleDimensions(record, made);
        break;
    case kTrapezoid:
        drawn = drawTrapezoidDimensions(record, made);
        break;
    case kSector:
        drawn = drawSectorDimensions(record, made);
        break;
    case kCircle:
        drawn = drawCircleDimensions(record, made);
        break;
    case kBow:
        drawn = drawBowDimensions(record, made);
        break;
    case kTriangle:
        drawn = drawTriangleDimensions(record, made);
        break;
    default:
        return false;
    }
    const CVykTextStyle dimensionStyle = textStyleOrCurrent(m_settings.label.textStyle);
    for (const AcDbObjectId id : made) {
        CVykEntity(id).setLayer(m_settings.layer);
        if (CVykText text; succeeded(text.attach(id)))
            text.setTextStyle(dimensionStyle);
    }
    return drawn;
}

bool CcmdArea::drawRectangleDimensions(const AreaShapeRecord& r, Made& made) const
{
    ShapeLine first, second;
    return r.getRectangleDiagonals(first, second) && appendLine(first, made) && appendLine(second, made) &&
           createDimensionText(r.p1, r.p2, Side::First, made) && createDimensionText(r.p2, r.p3, Side::First, made);
}

bool CcmdArea::drawTrapezoidDimensions(const AreaShapeRecord& r, Made& made) const
{
    ShapeLine height;
    return r.getTrapezoidHeightLine(height) && appendLine(height, made) &&
           createDimensionText(r.p1, r.p2, Side::First, made) && createDimensionText(r.p4, r.p3, Side::First, made) &&
           createDimensionText(height.to, r.p4, Side::Second, made);
}

bool CcmdArea::drawCircleDimensions(const AreaShapeRecord& r, Made& made) const
{
    ShapeLine radius;
    return r.getRadiusLine(radius) && appendLine(radius, made) && createDimensionText(r.p1, r.p2, Side::First, made);
}

// The angle mark keeps its size at every scale, unlike the symbol.
bool CcmdArea::drawSectorDimensions(const AreaShapeRecord& r, Made& made) const
{
    ShapeArc arc;
    return r.getAngleArc(m_settings.symbolRadius, arc) && appendArc(arc, made) &&
           createDimensionText(arc.center, r.p1, Side::First, made) && createAngleText(r, arc, made);
}

bool CcmdArea::drawBowDimensions(const AreaShapeRecord& r, Made& made) const
{
    BowLines lines;
    return r.getBowLines(m_settings.symbolRadius, lines) && appendArc(lines.angleArc, made) &&
           appendLine(lines.chord, made) && appendLine(lines.centreToChord, made) &&
           createDimensionText(r.p3, r.p1, Side::First, made) &&
           createDimensionText(lines.angleArc.center, r.p1, Side::First, made) &&
           createAngleText(r, lines.angleArc, made);
}

bool CcmdArea::drawTriangleDimensions(const AreaShapeRecord& r, Made& made) const
{
    ShapeLine height;
    return r.getTriangleHeightLine(height) && appendLine(height, made) &&
           createDimensionText(r.p2, r.p3, Side::First, made) &&
           createDimensionText(height.to, r.p1, Side::Second, made);
}

// Beside the arc's middle, parallel to its chord.
bool CcmdArea::createAngleText(const AreaShapeRecord& r, const ShapeArc& arc, Made& made) const
{
    const AcGePoint3d chordMiddle = CVykGeo::midPoint(r.p1, r.p3, /*flat=*/true);
    AcGeVector3d outwards = chordMiddle - arc.center;
    if (outwards.length() > 0)
        outwards.normalize();
    const AcGePoint3d b = arc.center + outwards * arc.radius;
    const AcGeVector3d v = arc.pointAt(arc.startAngle) - arc.pointAt(arc.endAngle);
    return createDimensionText(b - v, b + v, Side::First, made, arc.sweepDegrees());
}

bool CcmdArea::createDimensionText(const AcGePoint3d& p, const AcGePoint3d& q, Side side, Made& made,
                                   std::optional<double> angle) const
{
    const CString text = angle ? formatAngle(*angle) : formatLength(planDistance(p, q));
    const bool forwards = side == Side::First;
    return !appendLengthLabel(text, forwards ? p : q, forwards ? q : p, applyDrawingScale(m_settings.label.textHeight),
                              m_settings.textStyle, m_settings.symbolLayer, made)
                .isNull();
}
