/*
 * Turns a dimension's variables into lines, heads and a text. The constructor measures the text
 * and gives its size, with the look gathered from the variables, to layOutDimension; addTo later
 * hands the finished layout to a PartMaker. Lengths taken from variables go through size, which
 * applies the overall scale, so the layout itself knows nothing of scales. The variables are kept
 * by reference and read again in addTo, so they must not change in between.
 */
#include "database/dimensions/DimensionDrawing.h"

#include "database/Access.h"
#include "database/SymbolKind.h"
#include "database/dimensions/Heads.h"
#include "database/text/MTextLayout.h"
#include "database/text/TextDefaults.h"

#include <host/BlockReference.h>
#include <host/SimpleEntities.h>
#include <host/SymbolRecords.h>

namespace host {

DimensionDrawing::DimensionDrawing(const DimensionVariables& variables, const DimensionSpan& span, std::wstring text,
                                   const std::optional<AcGePoint2d>& textCentre)
    : variables_(variables), text_(std::move(text))
{
    // The label is measured first, since its width and height decide where the dimension line is
    // interrupted.
    const MTextLayout label =
        layOutMText(text_, {.height = textHeight(), .widthFactor = widthFactorOf(variables.dimtxsty())});
    layout_ = layOutDimension(span, look(), {label.width, label.height, textCentre});
}

void DimensionDrawing::addTo(PartMaker& maker) const
{
    for (const DimensionLayout::Line& line : layout_.extensionLines)
        maker.addLine(line.from, line.to, colour(DimVar::Clre));
    for (const DimensionLayout::Line& line : layout_.dimensionLines)
        maker.addLine(line.from, line.to, colour(DimVar::Clrd));
    for (const DimensionLayout::Head& head : layout_.heads)
        addHead(maker, head);
    AcDbMText& text = maker.addText(text_, layout_.textCentre, AcDbMText::kMiddleCenter, textHeight(),
                                    variables_.dimtxsty(), colour(DimVar::Clrt));
    text.setRotation(layout_.textRotation);
}

// An overall scale of 0 asks for that of a viewport, which the host does not draw through.
double DimensionDrawing::size(DimVar which) const
{
    const double scale = variables_.dimscale();
    // With DIMSCALE 2 a DIMASZ of 0.18 gives 0.36; with 0 or a negative scale it stays 0.18.
    return std::abs(variables_.real(which)) * (scale > 0 ? scale : 1);
}

AcCmColor DimensionDrawing::colour(DimVar which) const
{
    return AcCmColor::fromCodes(variables_.integer(which));
}

double DimensionDrawing::textHeight() const
{
    const auto* style = peek<AcDbTextStyleTableRecord>(variables_.dimtxsty());
    // A height fixed by the text style wins over DIMTXT and is not multiplied by the overall
    // scale.
    return style && style->textSize() > 0 ? style->textSize() : size(DimVar::Txt);
}

AcDbObjectId DimensionDrawing::headBlockAt(std::size_t end) const
{
    const DimVar own = end == 0 ? DimVar::Blk1 : DimVar::Blk2;
    // The separate blocks for each end count only while DIMSAH is on; otherwise both ends share
    // DIMBLK. A null result makes addHead draw the plain filled arrow.
    const AcDbObjectId block = variables_.record(variables_.integer(DimVar::Sah) != 0 ? own : DimVar::Blk);
    return isUsableHead(block) ? block : AcDbObjectId();
}

DimensionEnd DimensionDrawing::endAt(std::size_t end) const
{
    // Ticks and centred heads sit on the extension line, so they never move outside, and only they
    // let the line overshoot by DIMDLE.
    const bool isCentred = hasTicks() || isCentredHead(symbolName(headBlockAt(end)));
    return {.hasExtensionLine = variables_.integer(end == 0 ? DimVar::Se1 : DimVar::Se2) == 0,
            .hasDimensionLine = variables_.integer(end == 0 ? DimVar::Sd1 : DimVar::Sd2) == 0,
            .isArrow = !isCentred,
            .overshoot = isCentred ? size(DimVar::Dle) : 0};
}

DimensionLook DimensionDrawing::look() const
{
    return {.ends = {endAt(0), endAt(1)},
            .headSize = size(hasTicks() ? DimVar::Tsz : DimVar::Asz),
            .originGap = size(DimVar::Exo),
            .extension = size(DimVar::Exe),
            .fixedLength = variables_.integer(DimVar::Fxlon) != 0 ? size(DimVar::Fxl) : 0,
            .textGap = size(DimVar::Gap),
            .textAboveLine = variables_.integer(DimVar::Tad) != 0,
            .textIsHorizontal = variables_.integer(DimVar::Tih) != 0};
}

void DimensionDrawing::addHead(PartMaker& maker, const DimensionLayout::Head& head) const
{
    constexpr double kArrowHalfWidth = 1.0 / 6;
    const AcCmColor lineColour = colour(DimVar::Clrd);
    // Ticks come before blocks: a DIMTSZ above 0 overrides whatever head the variables name.
    if (hasTicks()) {
        // The sum of the direction and its perpendicular slants the tick by 45 degrees: at size
        // 0.2 along (1, 0) it runs from (-0.2, -0.2) to (0.2, 0.2) about the tip.
        const AcGeVector2d reach = (head.direction + head.direction.perpVector()) * size(DimVar::Tsz);
        maker.addLine(head.tip - reach, head.tip + reach, lineColour);
    } else if (const AcDbObjectId block = headBlockAt(head.end); !block.isNull()) {
        auto reference = std::make_unique<AcDbBlockReference>(AcGePoint3d(head.tip), block);
        reference->setScaleFactors(AcGeScale3d(size(DimVar::Asz)));
        reference->setRotation(head.direction.angle());
        maker.add(std::move(reference), lineColour);
    } else {
        const AcGeVector2d length = head.direction * size(DimVar::Asz);
        // The half width is a sixth of the length, so an arrow 0.18 long is 0.06 wide at its tail.
        const AcGeVector2d half = length.perpVector() * kArrowHalfWidth;
        const AcGePoint2d tail = head.tip - length;
        maker.add(
            std::make_unique<AcDbSolid>(AcGePoint3d(tail + half), AcGePoint3d(tail - half), AcGePoint3d(head.tip)),
            lineColour);
    }
}

} // namespace host
