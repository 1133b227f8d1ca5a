// Draws an aligned or rotated dimension in its plane, as its variables ask.
#pragma once

#include "database/blocks/Parts.h"
#include "database/dimensions/DimensionLayout.h"

#include <host/DimensionStyle.h>

namespace host {

class DimensionDrawing {
public:
    /// The variables must outlive the drawing.
    DimensionDrawing(const DimensionVariables& variables, const DimensionSpan& span, std::wstring text,
                     const std::optional<AcGePoint2d>& textCentre);

    AcGePoint2d textCentre() const { return layout_.textCentre; }
    void addTo(PartMaker& maker) const;

private:
    double size(DimVar which) const;
    AcCmColor colour(DimVar which) const;
    double textHeight() const;
    bool hasTicks() const { return size(DimVar::Tsz) > 0; }
    AcDbObjectId headBlockAt(std::size_t end) const;
    DimensionEnd endAt(std::size_t end) const;
    DimensionLook look() const;
    void addHead(PartMaker& maker, const DimensionLayout::Head& head) const;

    const DimensionVariables& variables_;
    std::wstring text_;
    DimensionLayout layout_;
};

} // namespace host
