// Single-line and multiline texts. A full-width character is as wide as the text is high, any other half as wide.
// The strings that the getters return stay the entity's.
#pragma once

#include <host/Entity.h>

#include <string>

namespace AcDb {
enum TextHorzMode : int { kTextLeft = 0, kTextCenter = 1, kTextRight = 2, kTextAlign = 3, kTextMid = 4, kTextFit = 5 };
enum TextVertMode : int { kTextBase = 0, kTextBottom = 1, kTextVertMid = 2, kTextTop = 3 };
} // namespace AcDb

namespace host {
struct MTextLayout;
struct TextRun;
} // namespace host

// A left, baseline text stands at its position, an aligned or fitted one between its two points. Any other stands at
// its alignment point, and its position follows when it is closed. A text that is appended without a style or a height
// takes the drawing's current one.
class AcDbText : public AcDbEntity {
    HOST_CLASS(AcDbText)

    AcDbText() = default;
    AcDbText(const AcGePoint3d& position, const ACHAR* text, AcDbObjectId style = {}, double height = 0,
             double rotation = 0);

    const ACHAR* textString() const { return text_.c_str(); }
    // Line breaks become blanks.
    Acad::ErrorStatus setTextString(const ACHAR* text);
    AcGePoint3d position() const { return position_; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& position) { return assign(position_, position); }
    AcGePoint3d alignmentPoint() const { return alignmentPoint_; }
    Acad::ErrorStatus setAlignmentPoint(const AcGePoint3d& point) { return assign(alignmentPoint_, point); }
    AcDb::TextHorzMode horizontalMode() const { return horizontalMode_; }
    Acad::ErrorStatus setHorizontalMode(AcDb::TextHorzMode mode) { return assign(horizontalMode_, mode); }
    AcDb::TextVertMode verticalMode() const { return verticalMode_; }
    Acad::ErrorStatus setVerticalMode(AcDb::TextVertMode mode) { return assign(verticalMode_, mode); }
    double rotation() const { return rotation_; }
    Acad::ErrorStatus setRotation(double angle);
    double thickness() const { return thickness_; }
    Acad::ErrorStatus setThickness(double thickness) { return assign(thickness_, thickness); }

    // These setters answer eInvalidInput for a size that is not positive, a zero normal, and what is no text style.
    double height() const { return height_; }
    Acad::ErrorStatus setHeight(double height);
    double widthFactor() const { return widthFactor_; }
    Acad::ErrorStatus setWidthFactor(double factor);
    AcGeVector3d normal() const { return normal_; }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    AcDbObjectId textStyle() const { return style_; }
    Acad::ErrorStatus setTextStyle(AcDbObjectId style);

    void describe(host::GroupFiler& filer) override;
    void draw(host::Canvas& canvas) const override;
    void didAppend() override;
    void willClose() override;

protected:
    Acad::ErrorStatus applyTransform(const AcGeMatrix3d& matrix) override;
    // All but the vertical mode, whose code and subclass differ between texts and attributes.
    void describeText(host::GroupFiler& filer);
    void drawString(host::Canvas& canvas, const std::wstring& text) const;

    AcDb::TextVertMode verticalMode_ = AcDb::kTextBase;

private:
    bool isJustified() const;
    bool spansItsPoints() const;
    host::TextRun runOf(const std::wstring& text) const;

    std::wstring text_;
    AcGePoint3d position_;
    AcGePoint3d alignmentPoint_;
    AcGeVector3d normal_{0, 0, 1};
    AcDbObjectId style_;
    double height_ = 0;
    double widthFactor_ = 1;
    double rotation_ = 0;
    double oblique_ = 0;
    double thickness_ = 0;
    int mirroring_ = 0;
    AcDb::TextHorzMode horizontalMode_ = AcDb::kTextLeft;
};

// Appended without a style or a height, it takes the drawing's current one. It does not explode.
class AcDbMText : public AcDbEntity {
    HOST_CLASS(AcDbMText)

    enum AttachmentPoint : int {
        kTopLeft = 1,
        kTopCenter,
        kTopRight,
        kMiddleLeft,
        kMiddleCenter,
        kMiddleRight,
        kBottomLeft,
        kBottomCenter,
        kBottomRight
    };

    // With its formatting codes.
    const ACHAR* contents() const { return contents_.c_str(); }
    Acad::ErrorStatus setContents(const ACHAR* contents);
    AcGePoint3d location() const { return location_; }
    Acad::ErrorStatus setLocation(const AcGePoint3d& location) { return assign(location_, location); }
    double rotation() const { return rotation_; }
    Acad::ErrorStatus setRotation(double angle);

    // These setters answer eInvalidInput for a value out of range, and for what is no text style.
    double textHeight() const { return height_; }
    Acad::ErrorStatus setTextHeight(double height);
    AttachmentPoint attachment() const { return attachment_; }
    Acad::ErrorStatus setAttachment(AttachmentPoint attachment);
    AcDbObjectId textStyle() const { return style_; }
    Acad::ErrorStatus setTextStyle(AcDbObjectId style);
    // The width at which lines wrap; 0, as it starts, for none.
    double width() const { return width_; }
    Acad::ErrorStatus setWidth(double width);

    // The size of the text as it is set.
    double actualWidth() const;
    double actualHeight() const;

    void describe(host::GroupFiler& filer) override;
    void draw(host::Canvas& canvas) const override;
    void didAppend() override;

protected:
    Acad::ErrorStatus applyTransform(const AcGeMatrix3d& matrix) override;

private:
    host::MTextLayout layout() const;
    void describeContents(host::GroupFiler& filer);
    void describeRotation(host::GroupFiler& filer);

    std::wstring contents_;
    AcGePoint3d location_;
    AcGeVector3d normal_{0, 0, 1};
    AcDbObjectId style_;
    double rotation_ = 0;
    double height_ = 0;
    double width_ = 0;
    double lineSpacing_ = 1;
    AttachmentPoint attachment_ = kTopLeft;
};

// Measures strings without an entity.
class AcGiTextStyle {
public:
    void setTextSize(double size) { size_ = size; }
    void setXScale(double factor) { xScale_ = factor; }
    // Whether the font could be loaded. The host has one font, and it is always there.
    bool loadStyleRec() const { return true; }
    // The width and height of the first `length` characters, all for -1. `raw` leaves %% codes as they are.
    AcGePoint2d extents(const ACHAR* text, bool penUps = true, int length = -1, bool raw = false) const;

private:
    double size_ = 1;
    double xScale_ = 1;
};

// Takes the record's size and width factor. eInvalidInput for what is no text style.
Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle& style, AcDbObjectId record);
