/*
 * Holds a single-line text entity and measures text for AcGiTextStyle. The geometry comes together
 * in runOf, which expands the codes, measures the result and derives direction, slant and origin
 * from the justification. Drawing uses that run, and willClose stores its origin as the position.
 * Heights go through effectiveTextHeight, so an unset one takes its value from the style or
 * drawing.
 */
#include "database/Access.h"
#include "database/PlaneFrame.h"
#include "database/Primitives.h"
#include "database/text/TextDefaults.h"
#include "database/text/TextMetrics.h"
#include "geometry/Angles.h"

#include <host/SymbolRecords.h>
#include <host/Texts.h>

#include <algorithm>

HOST_DEFINE_CLASS(AcDbText, AcDbEntity, L"TEXT");

namespace {

// These are bits of mirroring_, so 6 means both.
constexpr int kBackwards = 2;
constexpr int kUpsideDown = 4;

// Where the alignment point lies in the text's box: along it from the left, and up from the baseline.
AcGeVector2d anchorOf(AcDb::TextHorzMode horizontal, AcDb::TextVertMode vertical)
{
    constexpr double kHalf = 0.5;
    // This mode fixes both coordinates, whatever the vertical mode says. Otherwise the two are set
    // independently: centre with top gives 0.5 and 1.
    if (horizontal == AcDb::kTextMid)
        return {kHalf, kHalf};
    AcGeVector2d anchor;
    if (horizontal == AcDb::kTextCenter || horizontal == AcDb::kTextRight)
        anchor.x = horizontal == AcDb::kTextCenter ? kHalf : 1;
    if (vertical == AcDb::kTextVertMid || vertical == AcDb::kTextTop)
        anchor.y = vertical == AcDb::kTextVertMid ? kHalf : 1;
    return anchor;
}

std::wstring singleLine(const ACHAR* text)
{
    std::wstring line = text ? text : L"";
    // Every break character becomes a blank of its own, so "\r\n" leaves two.
    std::ranges::replace_if(
        line, [](wchar_t character) { return character == L'\n' || character == L'\r'; }, L' ');
    return line;
}

} // namespace

// Unlike the setters, this takes style and height unchecked; a null style or a height of 0 is
// filled in by didAppend.
AcDbText::AcDbText(const AcGePoint3d& position, const ACHAR* text, AcDbObjectId style, double height, double rotation)
    : text_(singleLine(text)), position_(position), alignmentPoint_(position), style_(style), height_(height),
      rotation_(host::normalizedAngle(rotation))
{}

Acad::ErrorStatus AcDbText::setTextString(const ACHAR* text)
{
    return assign(text_, singleLine(text));
}

Acad::ErrorStatus AcDbText::setRotation(double angle)
{
    return assign(rotation_, host::normalizedAngle(angle));
}

Acad::ErrorStatus AcDbText::setHeight(double height)
{
    return height > 0 && std::isfinite(height) ? assign(height_, height) : Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbText::setWidthFactor(double factor)
{
    return factor > 0 && std::isfinite(factor) ? assign(widthFactor_, factor) : Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbText::setNormal(const AcGeVector3d& normal)
{
    // Stored at unit length. A zero vector has no direction and is refused.
    return normal.isZeroLength() ? Acad::eInvalidInput : assign(normal_, normal.normal());
}

Acad::ErrorStatus AcDbText::setTextStyle(AcDbObjectId style)
{
    return host::isTextStyle(style) ? assign(style_, style) : Acad::eInvalidInput;
}

void AcDbText::describe(host::GroupFiler& filer)
{
    describeText(filer);
    filer.subclass(L"AcDbText");
    // Group 73 belongs after the second subclass marker, so when reading, the vertical mode is not
    // yet known while describeText runs.
    filer.optional(73, verticalMode_, AcDb::kTextBase);
}

void AcDbText::describeText(host::GroupFiler& filer)
{
    AcDbEntity::describe(filer);
    filer.subclass(L"AcDbText");
    // Has to precede the points, which are described relative to this normal.
    host::readNormal(filer, normal_);
    filer.optional(39, thickness_);
    host::describePlanePoint(filer, 10, normal_, position_);
    filer.field(40, height_);
    filer.field(1, text_);
    filer.optionalAngle(50, rotation_);
    filer.optional(41, widthFactor_, 1.0);
    filer.optionalAngle(51, oblique_);
    filer.symbol(7, host::SymbolKind::TextStyle, style_);
    filer.optional(71, mirroring_);
    filer.optional(72, horizontalMode_, AcDb::kTextLeft);
    // A file may lack group 11; the alignment point then coincides with the position.
    if (filer.reading())
        alignmentPoint_ = position_;
    // Reading always looks for the point, because isJustified() cannot be relied on before group
    // 73 is read.
    if (filer.reading() || isJustified())
        host::describePlanePoint(filer, 11, normal_, alignmentPoint_);
    host::writeNormal(filer, normal_);
}

void AcDbText::draw(host::Canvas& canvas) const
{
    drawString(canvas, text_);
}

void AcDbText::drawString(host::Canvas& canvas, const std::wstring& text) const
{
    // Tested after expansion, so a text of nothing but "%%u" draws nothing.
    if (host::TextRun run = runOf(text); !run.text.empty())
        canvas.text(std::move(run));
}

void AcDbText::didAppend()
{
    host::completeText(*this, style_, height_);
}

// Other programs draw a text from its position, whatever its justification.
void AcDbText::willClose()
{
    // Left-aligned baseline text and text spanning two points keep their position. A right-aligned
    // one, 4 wide and unrotated, with its alignment point at x = 10, gets x = 6.
    position_ = runOf(text_).origin;
}

Acad::ErrorStatus AcDbText::applyTransform(const AcGeMatrix3d& matrix)
{
    const host::MappedFrame mapped({normal_, rotation_}, matrix);
    position_.transformBy(matrix);
    alignmentPoint_.transformBy(matrix);
    normal_ = mapped.frame.normal;
    rotation_ = mapped.frame.rotation;
    height_ = host::effectiveTextHeight(*this, style_, height_) * mapped.yScale;
    // The height already carries yScale, so the factor takes only the ratio. With scales 3 and 2,
    // a height of 2 becomes 4 and a factor of 1 becomes 1.5: the width per em goes from 2 to 6,
    // three times as much.
    widthFactor_ *= mapped.xScale / mapped.yScale;
    // The tangent is the sideways shift per unit of height, so x scaling and skew enlarge it and y
    // scaling reduces it. A slant of 45 degrees under scales 2 and 1 becomes about 63.4.
    oblique_ = std::atan((std::tan(oblique_) * mapped.xScale + mapped.skew) / mapped.yScale);
    return Acad::eOk;
}

bool AcDbText::isJustified() const
{
    return horizontalMode_ != AcDb::kTextLeft || verticalMode_ != AcDb::kTextBase;
}

bool AcDbText::spansItsPoints() const
{
    // Coinciding points give no direction, so such a text falls back to its rotation.
    return (horizontalMode_ == AcDb::kTextAlign || horizontalMode_ == AcDb::kTextFit) && position_ != alignmentPoint_;
}

host::TextRun AcDbText::runOf(const std::wstring& text) const
{
    host::TextRun run{host::expandPercentCodes(text), position_};
    host::PlaneFrame frame{normal_, rotation_};
    double height = host::effectiveTextHeight(*this, style_, height_);
    double width = host::widthInEms(run.text) * height * (widthFactor_ > 0 ? widthFactor_ : 1);
    if (spansItsPoints()) {
        const AcGeVector3d span = alignmentPoint_ - position_;
        frame = host::PlaneFrame::along(span, normal_);
        // Aligned text keeps its proportions: 4 wide over a span of 6, a height of 2 becomes 3.
        // Fitted text keeps its height and is only stretched. Empty text has no width to divide
        // by.
        if (horizontalMode_ == AcDb::kTextAlign && width > 0)
            height *= span.length() / width;
        width = span.length();
    }

    const AcGeVector3d along = (mirroring_ & kBackwards) != 0 ? -frame.xAxis() : frame.xAxis();
    const AcGeVector3d up = (mirroring_ & kUpsideDown) != 0 ? -frame.yAxis() : frame.yAxis();
    run.advance = along * width;
    // The slant leans along the mirrored direction, so it flips together with backwards text.
    run.up = (up + along * std::tan(oblique_)) * height;
    if (isJustified() && !spansItsPoints()) {
        const AcGeVector2d anchor = anchorOf(horizontalMode_, verticalMode_);
        // Steps back from the alignment point along the mirrored axes. It uses the upright axis,
        // not run.up, so the slant does not shift the origin.
        run.origin = alignmentPoint_ - run.advance * anchor.x - up * (height * anchor.y);
    }
    return run;
}

AcGePoint2d AcGiTextStyle::extents(const ACHAR* text, bool /*penUps*/, int length, bool raw) const
{
    std::wstring_view measured = text ? text : L"";
    // A negative length means the whole text, and substr cuts one that is too long.
    if (length >= 0)
        measured = measured.substr(0, length);
    // Raw text is measured as written: "%%d" is 1.5 ems raw, but 1 em once it has become the
    // full-width degree sign.
    const double ems = raw ? host::widthInEms(measured) : host::widthInEms(host::expandPercentCodes(measured));
    return {ems * size_ * xScale_, measured.empty() ? 0 : size_};
}

Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle& style, AcDbObjectId record)
{
    const auto* source = host::peek<AcDbTextStyleTableRecord>(record);
    if (!source)
        return Acad::eInvalidInput;
    // A height of 0 asks for the style's own size or, failing that, the drawing's.
    style.setTextSize(host::effectiveTextHeight(*source, record, 0));
    style.setXScale(host::widthFactorOf(record));
    return Acad::eOk;
}
