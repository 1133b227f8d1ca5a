// Sets a multiline text: breaks it into lines and places its spans. Coordinates are the text's own: the attachment
// point is the origin and X runs along the lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

/// Which point of a box something is attached to, as fractions of its width and height.
struct BoxAnchor {
    double fromLeft = 0;
    double fromTop = 0;

    /// From an attachment point or cell alignment: 1 is top left, 5 the middle, 9 bottom right.
    static BoxAnchor ofAttachment(int attachment);
};

struct MTextSettings {
    double height = 1;
    double widthFactor = 1;
    double wrapWidth = 0; ///< 0: lines break at \P only
    double lineSpacing = 1;
    BoxAnchor anchor;
};

struct MTextLayout {
    /// Text without codes, placed by its lower left corner.
    struct Run {
        std::wstring text;
        double x = 0;
        double y = 0;
        double height = 0;
        double widthFactor = 1;
    };
    struct FractionBar {
        double left = 0;
        double right = 0;
        double y = 0;
    };

    std::vector<Run> runs;
    std::vector<FractionBar> bars;
    double width = 0;  ///< of the longest line
    double height = 0; ///< from the top of the first line to the foot of the last; stacks may stick out
};

MTextLayout layOutMText(std::wstring_view contents, const MTextSettings& settings);

} // namespace host
