// Dimensions. Each owns an anonymous block of its lines, heads and one multiline text, which is brought up to date when
// the dimension is closed. One that comes from a file keeps the block it came with until it is changed.
#pragma once

#include <host/DimensionStyle.h>
#include <host/Entity.h>

#include <array>
#include <optional>

namespace host {
struct DimensionSpan;
class DimensionDrawing;
} // namespace host

// A dimension that is appended without a style takes the drawing's current one.
class AcDbDimension : public AcDbEntity, public host::DimensionVariables {
    HOST_ABSTRACT_CLASS(AcDbDimension)

    AcDbObjectId dimensionStyle() const { return style_; }
    // Both answer eInvalidInput for what is no dimension style. The first keeps the overrides, the second drops them.
    Acad::ErrorStatus setDimensionStyle(AcDbObjectId style);
    Acad::ErrorStatus setDimstyleData(AcDbObjectId style);

    // Empty for the measurement, for which "<>" stands within other text; one blank shows nothing.
    const ACHAR* dimensionText() const { return text_.c_str(); }
    Acad::ErrorStatus setDimensionText(const ACHAR* text);
    // The middle of the text. Moving it leaves the dimension line where it is.
    virtual AcGePoint3d textPosition() const { return textPosition_; }
    Acad::ErrorStatus setTextPosition(const AcGePoint3d& position);
    bool isUsingDefaultTextPosition() const { return (flags_ & kTextWasPlaced) == 0; }

    // A length comes multiplied by DIMLFAC.
    virtual Acad::ErrorStatus measurement(double& value) const = 0;
    // Null until the dimension has been closed in a drawing.
    AcDbObjectId dimBlockId() const { return block_; }
    AcGeVector3d normal() const { return normal_; }

    host::DimValue variable(host::DimVar which) const override;
    Acad::ErrorStatus explode(AcDbVoidPtrArray& pieces) const override;

    // The rest is for the host.

    void describe(host::GroupFiler& filer) override;
    void draw(host::Canvas& canvas) const override;
    void didClone() override { borrowedBlock_ = block_; }
    void didAppend() override;
    void willClose() override;
    void didErase(bool erasing) override;
    void prepareForSaving() override;
    // Has the block drawn anew when the dimension is closed.
    Acad::ErrorStatus invalidate() { return assign(isStale_, true); }

protected:
    using Parts = std::vector<std::unique_ptr<AcDbEntity>>;

    explicit AcDbDimension(int type) : flags_(type | kOwnsItsBlock) {}

    Acad::ErrorStatus storeVariable(host::DimVar which, const host::DimValue& value) override;
    AcDbDatabase* homeDatabase() const override;
    Acad::ErrorStatus applyTransform(const AcGeMatrix3d& matrix) override;

    // What the dimension looks like after a change.
    virtual Parts redrawnParts() const = 0;
    // Stores the points that follow from the others, before the block is redrawn.
    virtual void settlePoints() {}
    // Copies of the block's entities, moved as the dimension has been since they were drawn.
    Parts drawnParts() const;
    bool needsRedrawing() const;
    int type() const;
    double lengthFactor() const;
    std::wstring textFor(double measured) const;

    // A setter of something that shows.
    template <class Member, class Value>
    Acad::ErrorStatus change(Member& member, Value&& value)
    {
        const Acad::ErrorStatus status = invalidate();
        if (status == Acad::eOk)
            member = std::forward<Value>(value);
        return status;
    }

    AcGePoint3d definitionPoint_;
    AcGePoint3d textPosition_;
    AcGeVector3d normal_{0, 0, 1};
    AcDbObjectId style_;
    std::wstring text_;
    std::optional<double> recordedMeasurement_;

private:
    static constexpr int kOwnsItsBlock = 32;
    static constexpr int kTextWasPlaced = 128;

    Parts currentParts() const { return needsRedrawing() ? redrawnParts() : drawnParts(); }

    int flags_;
    int textAttachment_ = 5;
    AcDbObjectId block_;
    AcDbObjectId borrowedBlock_; // a clone shows its source's block until it is closed in a drawing
    AcGeMatrix3d sinceDrawn_;
    bool isStale_ = false;
};

namespace host {

// What aligned and rotated dimensions share: a length between two extension lines.
class LinearDimension : public AcDbDimension {
public:
    // Null for any other object.
    static const LinearDimension* of(const AcDbObject* object) { return dynamic_cast<const LinearDimension*>(object); }

    AcGePoint3d xLine1Point() const { return origins_[0]; }
    Acad::ErrorStatus setXLine1Point(const AcGePoint3d& point) { return change(origins_[0], point); }
    AcGePoint3d xLine2Point() const { return origins_[1]; }
    Acad::ErrorStatus setXLine2Point(const AcGePoint3d& point) { return change(origins_[1], point); }
    // Where the dimension line meets the second extension line, whichever of its points was given.
    AcGePoint3d dimLinePoint() const;
    Acad::ErrorStatus setDimLinePoint(const AcGePoint3d& point) { return change(definitionPoint_, point); }
    // Of the dimension line; a unit vector.
    virtual AcGeVector3d direction() const = 0;

    AcGePoint3d textPosition() const override;
    Acad::ErrorStatus measurement(double& value) const override;

    void describe(GroupFiler& filer) override;

protected:
    LinearDimension(int type, const std::array<AcGePoint3d, 2>& origins, const AcGePoint3d& linePoint,
                    const ACHAR* text, AcDbObjectId style);

    Acad::ErrorStatus applyTransform(const AcGeMatrix3d& matrix) override;
    Parts redrawnParts() const override;
    void settlePoints() override;

private:
    double measured() const;
    AcGeMatrix3d planeToWorld() const;
    DimensionSpan span() const;
    DimensionDrawing drawing() const;

    std::array<AcGePoint3d, 2> origins_;
};

} // namespace host

// Measures the distance between its two points.
class AcDbAlignedDimension : public host::LinearDimension {
    HOST_CLASS(AcDbAlignedDimension)

    AcDbAlignedDimension() : AcDbAlignedDimension({}, {}, {}) {}
    AcDbAlignedDimension(const AcGePoint3d& xLine1Point, const AcGePoint3d& xLine2Point,
                         const AcGePoint3d& dimLinePoint, const ACHAR* text = nullptr, AcDbObjectId style = {});

    AcGeVector3d direction() const override;
};

// Measures along a direction of its own: 0 is horizontal.
class AcDbRotatedDimension : public host::LinearDimension {
    HOST_CLASS(AcDbRotatedDimension)

    AcDbRotatedDimension() : AcDbRotatedDimension(0, {}, {}, {}) {}
    AcDbRotatedDimension(double rotation, const AcGePoint3d& xLine1Point, const AcGePoint3d& xLine2Point,
                         const AcGePoint3d& dimLinePoint, const ACHAR* text = nullptr, AcDbObjectId style = {});

    double rotation() const { return rotation_; }
    Acad::ErrorStatus setRotation(double angle);
    AcGeVector3d direction() const override;

    void describe(host::GroupFiler& filer) override;

protected:
    Acad::ErrorStatus applyTransform(const AcGeMatrix3d& matrix) override;

private:
    double rotation_ = 0;
};
