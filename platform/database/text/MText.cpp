/*
 * Holds a multiline text entity: setters check or recode values, describe exchanges them with a
 * filer in either direction, and draw sends text and bars to a canvas. Nothing laid out is stored.
 * Both size queries and draw call layout() afresh, so they follow the present contents, style and
 * drawing, at the cost of a full layout per call.
 */
#include "database/PlaneFrame.h"
#include "database/Primitives.h"
#include "database/text/MTextLayout.h"
#include "database/text/TextDefaults.h"
#include "database/text/TextMetrics.h"
#include "geometry/Angles.h"

#include <host/Texts.h>

HOST_DEFINE_CLASS(AcDbMText, AcDbEntity, L"MTEXT");

Acad::ErrorStatus AcDbMText::setContents(const ACHAR* contents)
{
    // A file cannot hold a line break within a value.
    std::wstring coded;
    // Null counts as empty. A break of "\r\n" ends up as one \P, since the carriage return is
    // dropped.
    for (const wchar_t character : std::wstring_view(contents ? contents : L"")) {
        if (character == L'\n')
            coded += L"\\P";
        else if (character != L'\r')
            coded += character;
    }
    return assign(contents_, std::move(coded));
}

Acad::ErrorStatus AcDbMText::setRotation(double angle)
{
    return assign(rotation_, host::normalizedAngle(angle));
}

Acad::ErrorStatus AcDbMText::setTextHeight(double height)
{
    // NaN already fails the comparison; isfinite is there to refuse infinity.
    return height > 0 && std::isfinite(height) ? assign(height_, height) : Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbMText::setAttachment(AttachmentPoint attachment)
{
    return attachment >= kTopLeft && attachment <= kBottomRight ? assign(attachment_, attachment) : Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbMText::setTextStyle(AcDbObjectId style)
{
    return host::isTextStyle(style) ? assign(style_, style) : Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbMText::setWidth(double width)
{
    // Zero is valid and turns wrapping off. NaN fails the comparison and is refused.
    return width >= 0 ? assign(width_, width) : Acad::eInvalidInput;
}

double AcDbMText::actualWidth() const
{
    return layout().width;
}

double AcDbMText::actualHeight() const
{
    return layout().height;
}

void AcDbMText::describe(host::GroupFiler& filer)
{
    AcDbEntity::describe(filer);
    filer.subclass(L"AcDbMText");
    // The normal is read ahead of the rest because describeRotation measures a direction against
    // it.
    host::readNormal(filer, normal_);
    filer.field(10, location_);
    filer.field(40, height_);
    filer.field(41, width_);
    filer.field(71, attachment_);
    describeContents(filer);
    filer.symbol(7, host::SymbolKind::TextStyle, style_);
    host::writeNormal(filer, normal_);
    describeRotation(filer);
    filer.optional(44, lineSpacing_, 1.0);
}

// Long contents are cut into groups 3, which the rest follows as group 1.
void AcDbMText::describeContents(host::GroupFiler& filer)
{
    constexpr std::size_t kLongestGroup = 250;
    if (filer.reading()) {
        contents_.clear();
        // All groups 3 are joined before group 1, so the tail comes last wherever it stood among
        // the groups.
        for (const int code : {3, 1}) {
            for (const host::Group* group : filer.takeAll({code}))
                contents_ += group->text();
        }
        return;
    }
    std::wstring_view rest = contents_;
    // The test is strict, so the last group is empty only for empty contents: 250 characters give
    // a single group 1, and 600 give two groups 3 of 250 and a group 1 of 100.
    for (; rest.size() > kLongestGroup; rest.remove_prefix(kLongestGroup))
        filer.put(3, rest.substr(0, kLongestGroup));
    filer.put(1, rest);
}

// Either an angle or a direction may come; the direction wins. A text turned by whole turns, give or take the
// rounding, has the plain direction, which is left out: it reads back as no turn at all.
void AcDbMText::describeRotation(host::GroupFiler& filer)
{
    if (filer.reading()) {
        filer.angle(50, rotation_);
        if (const host::Group* direction = filer.take(11))
            rotation_ = host::PlaneFrame::along(direction->point().asVector(), normal_).rotation;
        return;
    }
    const AcGeVector3d direction = host::PlaneFrame{normal_, rotation_}.xAxis();
    if (direction != host::PlaneFrame{normal_, 0}.xAxis())
        filer.put(11, direction);
}

void AcDbMText::draw(host::Canvas& canvas) const
{
    host::MTextLayout set = layout();
    // The layout has its origin at the attachment point, so a frame set at location_ puts every
    // run and bar in place.
    host::Canvas plane = canvas.transformed(host::PlaneFrame{normal_, rotation_}.at(location_));
    for (host::MTextLayout::Run& run : set.runs) {
        // Measured before the text is moved away below. "AB" is one em, so at height 2.5 and
        // factor 0.8 it is 2 wide.
        const double width = host::widthInEms(run.text) * run.height * run.widthFactor;
        plane.text({std::move(run.text), {run.x, run.y, 0}, {width, 0, 0}, {0, run.height, 0}});
    }
    for (const host::MTextLayout::FractionBar& bar : set.bars)
        plane.line({bar.left, bar.y, 0}, {bar.right, bar.y, 0});
}

void AcDbMText::didAppend()
{
    host::completeText(*this, style_, height_);
}

// The characters keep their proportions, so uneven scaling changes only where lines wrap.
Acad::ErrorStatus AcDbMText::applyTransform(const AcGeMatrix3d& matrix)
{
    // Built from the old normal and rotation, so it has to come before both are overwritten.
    const host::MappedFrame mapped({normal_, rotation_}, matrix);
    location_.transformBy(matrix);
    normal_ = mapped.frame.normal;
    rotation_ = mapped.frame.rotation;
    // An unset height is resolved first; a zero multiplied by the scale would stay zero and lose
    // the scaling. A zero width may stay zero, as it means no wrapping.
    height_ = host::effectiveTextHeight(*this, style_, height_) * mapped.yScale;
    width_ *= mapped.xScale;
    return Acad::eOk;
}

host::MTextLayout AcDbMText::layout() const
{
    return host::layOutMText(contents_, {.height = host::effectiveTextHeight(*this, style_, height_),
                                         .widthFactor = host::widthFactorOf(style_),
                                         .wrapWidth = width_,
                                         .lineSpacing = lineSpacing_ > 0 ? lineSpacing_ : 1,
                                         .anchor = host::BoxAnchor::ofAttachment(attachment_)});
}
