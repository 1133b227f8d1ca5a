// References to blocks, the attributes that they carry, and the definitions from which attributes are made.
#pragma once

#include <host/Indirect.h>
#include <host/Texts.h>

#include <vector>

namespace host {

// What an attribute and its definition share: a text with a tag.
class TaggedText : public AcDbText {
public:
    const ACHAR* tag() const { return tag_.c_str(); }
    Acad::ErrorStatus setTag(const ACHAR* tag);
    bool isInvisible() const { return (flags_ & kInvisible) != 0; }
    bool isConstant() const { return (flags_ & kConstant) != 0; }
    Acad::ErrorStatus setConstant(bool constant) { return setFlag(kConstant, constant); }
    Acad::ErrorStatus setFieldLength(int length) { return assign(fieldLength_, length); }

protected:
    // `prompt` is null for an attribute.
    void describeTagged(GroupFiler& filer, const ACHAR* subclass, std::wstring* prompt);

private:
    static constexpr int kInvisible = 1;
    static constexpr int kConstant = 2;

    Acad::ErrorStatus setFlag(int flag, bool on) { return assign(flags_, on ? flags_ | flag : flags_ & ~flag); }

    std::wstring tag_;
    int flags_ = 0;
    int fieldLength_ = 0;
    bool isLocked_ = false;
};

} // namespace host

// Its text string is the default value. By itself it shows its tag; within a block only a constant one is seen.
class AcDbAttributeDefinition : public host::TaggedText {
    HOST_CLASS(AcDbAttributeDefinition)

    const ACHAR* prompt() const { return prompt_.c_str(); }
    Acad::ErrorStatus setPrompt(const ACHAR* prompt);

    void describe(host::GroupFiler& filer) override;
    void draw(host::Canvas& canvas) const override;

private:
    std::wstring prompt_;
};

// Its coordinates are those of the space that holds its reference.
class AcDbAttribute : public host::TaggedText {
    HOST_CLASS(AcDbAttribute)

    // Takes all from the definition, as a reference with this transform shows it. Only for one that is in no drawing.
    Acad::ErrorStatus setAttributeFromBlock(const AcDbAttributeDefinition* definition, const AcGeMatrix3d& transform);

    void describe(host::GroupFiler& filer) override;
    void draw(host::Canvas& canvas) const override;
};

class AcDbBlockReference : public AcDbEntity {
    HOST_CLASS(AcDbBlockReference)

    AcDbBlockReference();
    AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId definition);

    virtual AcDbObjectId blockTableRecord() const { return block_; }
    // eSelfReference when the reference is in a block that would come to contain itself.
    Acad::ErrorStatus setBlockTableRecord(AcDbObjectId definition);

    // These setters leave the attributes where they are; transformBy takes them along.
    AcGePoint3d position() const { return position_; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& position) { return assign(position_, position); }
    double rotation() const { return rotation_; }
    Acad::ErrorStatus setRotation(double angle);
    // Both answer eInvalidInput for zero.
    AcGeScale3d scaleFactors() const { return scale_; }
    Acad::ErrorStatus setScaleFactors(const AcGeScale3d& factors);
    AcGeVector3d normal() const { return normal_; }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

    // From the definition's coordinates, allowing for its base point, to those of the reference's space.
    AcGeMatrix3d blockTransform() const;

    // On success the attribute is the reference's, and is left open for write if that is in a drawing.
    Acad::ErrorStatus appendAttribute(AcDbAttribute* attribute);
    // The live ones, in order; none while the reference is in no drawing.
    std::vector<AcDbObjectId> attributeIds() const;
    Acad::ErrorStatus openAttribute(AcDbAttribute*& attribute, AcDbObjectId id, AcDb::OpenMode mode) const
    {
        return acdbOpenObject(attribute, id, mode);
    }

    // Copies of the definition's entities, attribute definitions among them; the attributes' values are lost.
    // eCannotExplodeEntity, and no pieces, when one of them cannot be transformed.
    Acad::ErrorStatus explode(AcDbVoidPtrArray& pieces) const override;

    // How often the block is shown: more than once in other programs' arrays.
    int repetitionCount() const { return repetition_.columns * repetition_.rows; }
    void describe(host::GroupFiler& filer) override;
    void draw(host::Canvas& canvas) const override;
    using AcDbEntity::subEntities;
    host::SubEntities* subEntities() override { return attributes_.get(); }

protected:
    // eCannotScaleNonUniformly for a matrix that would skew the block.
    Acad::ErrorStatus applyTransform(const AcGeMatrix3d& matrix) override;

    AcDbObjectId block_;
    AcGePoint3d position_;
    AcGeVector3d normal_{0, 0, 1};
    double rotation_ = 0;

private:
    // Other programs can repeat a reference in rows and columns.
    struct Repetition {
        int columns = 1;
        int rows = 1;
        double columnSpacing = 0;
        double rowSpacing = 0;
    };

    std::vector<AcGeMatrix3d> placements() const;
    void describeRepetition(host::GroupFiler& filer);

    AcGeScale3d scale_;
    Repetition repetition_;
    host::Indirect<host::SubEntities> attributes_;
};
