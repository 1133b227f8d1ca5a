// Where the lines, heads and text of an aligned or rotated dimension go. Plane geometry only: sizes come in drawing
// units, already multiplied by the overall scale.
#pragma once

#include <host/Geometry.h>

#include <array>
#include <optional>
#include <vector>

namespace host {

/// What is measured, and where.
struct DimensionSpan {
    std::array<AcGePoint2d, 2> origins; ///< of the extension lines
    AcGePoint2d linePoint;              ///< anywhere on the dimension line
    AcGeVector2d direction{1, 0};       ///< of the dimension line; a unit vector

    /// Where the extension line of this end meets the dimension line.
    AcGePoint2d foot(std::size_t end) const;
    double length() const;
};

/// How one end is drawn.
struct DimensionEnd {
    bool hasExtensionLine = true;
    bool hasDimensionLine = true; ///< this end's half of the line, and its head
    bool isArrow = true;          ///< arrows go outside when they have no room; dots and ticks stay
    double overshoot = 0;         ///< of the dimension line, past the extension line
};

struct DimensionLook {
    std::array<DimensionEnd, 2> ends;
    double headSize = 0;
    double originGap = 0;      ///< between an origin and its extension line
    double extension = 0;      ///< of an extension line, past the dimension line
    double fixedLength = 0;    ///< of an extension line, up to the dimension line; 0 draws it from the origin
    double textGap = 0;        ///< between the text and the line
    bool textAboveLine = true; ///< otherwise the text interrupts the line
    bool textIsHorizontal = false;
};

struct DimensionLabel {
    double width = 0;
    double height = 0;
    std::optional<AcGePoint2d> centre; ///< if the user has placed it
};

struct DimensionLayout {
    struct Line {
        AcGePoint2d from;
        AcGePoint2d to;
    };
    struct Head {
        std::size_t end = 0;
        AcGePoint2d tip;
        AcGeVector2d direction; ///< in which it points
    };

    std::vector<Line> extensionLines;
    std::vector<Line> dimensionLines;
    std::vector<Head> heads;
    AcGePoint2d textCentre;
    double textRotation = 0; ///< reads from below or from the right
};

/// A text stays centred even if it is wider than the span, and a placed text never moves the dimension line.
DimensionLayout layOutDimension(const DimensionSpan& span, const DimensionLook& look, const DimensionLabel& label);

} // namespace host
