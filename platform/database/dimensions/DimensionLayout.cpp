/*
 * Computes where the parts of a linear dimension go. The span gives two feet, where the extension
 * lines meet the dimension line, and Arranger measures everything along that line as a distance
 * from the first foot. The text is placed first, because the dimension line is drawn last as the
 * stretches that the text's box leaves free. Extension lines and heads are handled end by end in
 * between, and pieces too short to see are left out.
 */
#include "database/dimensions/DimensionLayout.h"

#include <algorithm>
#include <limits>

namespace host {
namespace {

constexpr double kShortestLine = 1e-9;
// Within this sine a line is upright, so that rounding noise cannot turn its text over.
constexpr double kUprightTolerance = 1e-6;
// In head sizes: the room that two arrows need, and the reach of an arrow outside together with its tail.
constexpr double kRoomForArrows = 2;
constexpr double kOutsideArrowReach = 2;

struct Interval {
    double from = 0;
    double to = 0;
};

AcGeVector2d readingDirection(const AcGeVector2d& direction)
{
    const bool isUpright = std::abs(direction.x) < kUprightTolerance;
    // A line pointing to (-1, 0) is read along (1, 0), and one pointing straight down is read
    // upwards.
    return (isUpright ? direction.y < 0 : direction.x < 0) ? -direction : direction;
}

class Arranger {
public:
    Arranger(const DimensionSpan& span, const DimensionLook& look, const DimensionLabel& label)
        : span_(span), look_(look), label_(label), start_(span.foot(0)), length_(span.length()),
          along_((span.foot(1) - start_).dotProduct(span.direction) < 0 ? -span.direction : span.direction),
          reading_(look.textIsHorizontal ? AcGeVector2d(1, 0) : readingDirection(along_))
    {}

    DimensionLayout arrange()
    {
        placeText();
        for (std::size_t end = 0; end < look_.ends.size(); ++end) {
            addExtensionLine(end);
            addHead(end);
        }
        addDimensionLine();
        // The layout is moved out, so an Arranger serves for one call only.
        return std::move(layout_);
    }

private:
    AcGePoint2d pointAt(double distance) const { return start_ + along_ * distance; }

    // With heads of 0.18 two arrows need 0.36, so on a span of 0.3 they go outside and the line
    // reaches 0.36 beyond each foot to carry them.
    bool isOutside(const DimensionEnd& end) const { return end.isArrow && length_ < kRoomForArrows * look_.headSize; }

    double reachOf(const DimensionEnd& end) const
    {
        return isOutside(end) ? kOutsideArrowReach * look_.headSize : end.overshoot;
    }

    void placeText()
    {
        const bool runsAlongLine = std::abs(reading_.crossProduct(along_)) < kUprightTolerance;
        // Horizontal text on a slanted line is not lifted; it interrupts the line even if text
        // above is asked for.
        const double lift = look_.textAboveLine && runsAlongLine ? look_.textGap + label_.height / 2 : 0;
        layout_.textCentre = label_.centre.value_or(pointAt(length_ / 2) + reading_.perpVector() * lift);
        layout_.textRotation = reading_.angle();
    }

    void addExtensionLine(std::size_t end)
    {
        const AcGePoint2d foot = span_.foot(end);
        const AcGeVector2d towardsLine = foot - span_.origins[end];
        // Negative when the origin is nearer to the line than the gap. The extension line then
        // starts past the foot, and is dropped if nothing of it remains.
        double length = towardsLine.length() - look_.originGap;
        if (look_.fixedLength > 0)
            length = std::min(length, look_.fixedLength);
        // An origin lying on the dimension line gives no direction to draw in, so this must come
        // before normal().
        if (!look_.ends[end].hasExtensionLine || towardsLine.length() < kShortestLine)
            return;
        const AcGeVector2d outward = towardsLine.normal();
        if (length + look_.extension > kShortestLine)
            layout_.extensionLines.push_back({foot - outward * length, foot + outward * look_.extension});
    }

    void addHead(std::size_t end)
    {
        if (!look_.ends[end].hasDimensionLine || look_.headSize <= 0)
            return;
        const AcGeVector2d outward = end == 0 ? -along_ : along_;
        // A head points away from the middle of the span, or back towards it when it stands
        // outside.
        layout_.heads.push_back({end, span_.foot(end), isOutside(look_.ends[end]) ? -outward : outward});
    }

    void addDimensionLine()
    {
        const auto& [first, second] = look_.ends;
        // An end without its half starts at the middle: on a length of 10, hiding the first half
        // leaves 5 to 10. Hiding both leaves 5 to 5, which addStretch drops.
        const Interval whole{first.hasDimensionLine ? -reachOf(first) : length_ / 2,
                             second.hasDimensionLine ? length_ + reachOf(second) : length_ / 2};
        if (const std::optional<Interval> hidden = stretchBehindText()) {
            // Clamping handles a text placed off the line's end: hidden from 12 to 14 on a length
            // of 10, it leaves 0 to 10 whole, and the second stretch comes out negative and is
            // dropped.
            addStretch({whole.from, std::min(whole.to, hidden->from)});
            addStretch({std::max(whole.from, hidden->to), whole.to});
        } else {
            addStretch(whole);
        }
    }

    void addStretch(const Interval& stretch)
    {
        if (stretch.to - stretch.from > kShortestLine)
            layout_.dimensionLines.push_back({pointAt(stretch.from), pointAt(stretch.to)});
    }

    // The part of the line that runs through the text's box, and the gap on either side of it.
    std::optional<Interval> stretchBehindText() const
    {
        if (label_.width <= 0)
            return std::nullopt;
        Interval inside{-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
        // The box is the overlap of two strips, one across the reading direction and one along it;
        // each narrows the interval of distances that lie inside.
        for (const auto& [axis, size] : {std::pair{reading_, label_.width}, {reading_.perpVector(), label_.height}}) {
            const double toCentre = (layout_.textCentre - start_).dotProduct(axis);
            const double rate = along_.dotProduct(axis);
            if (std::abs(rate) >= kUprightTolerance) {
                const double halfLength = size / 2 / std::abs(rate);
                inside.from = std::max(inside.from, toCentre / rate - halfLength);
                inside.to = std::min(inside.to, toCentre / rate + halfLength);
            } else if (std::abs(toCentre) > size / 2 * (1 - kUprightTolerance)) {
                return std::nullopt;
            }
        }
        if (inside.from >= inside.to)
            return std::nullopt;
        // A text 2 wide in the middle of a length of 10, with a gap of 0.09, hides 3.91 to 6.09.
        return Interval{inside.from - look_.textGap, inside.to + look_.textGap};
    }

    const DimensionSpan& span_;
    const DimensionLook& look_;
    const DimensionLabel& label_;
    // These four are initialised in the order declared here, and along_ needs start_ just as
    // reading_ needs along_, so the order must stay.
    const AcGePoint2d start_;
    const double length_;
    const AcGeVector2d along_; // from the first end to the second
    const AcGeVector2d reading_;
    DimensionLayout layout_;
};

} // namespace

AcGePoint2d DimensionSpan::foot(std::size_t end) const
{
    const AcGeVector2d across = direction.perpVector();
    // Moves the origin only across the line: with direction (1, 0) and a line point of (0, 5), the
    // origin (3, 4) has its foot at (3, 5).
    return origins[end] + across * (linePoint - origins[end]).dotProduct(across);
}

double DimensionSpan::length() const
{
    // Only the part along the direction counts, so origins (0, 0) and (3, 4) measured along (1, 0)
    // give 3, not 5.
    return std::abs((origins[1] - origins[0]).dotProduct(direction));
}

DimensionLayout layOutDimension(const DimensionSpan& span, const DimensionLook& look, const DimensionLabel& label)
{
    return Arranger(span, look, label).arrange();
}

} // namespace host
