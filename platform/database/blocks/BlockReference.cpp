/*
 * Places a block in a drawing, once or in a grid of rows and columns, and carries the attributes
 * that go with it. blockTransform() gives the matrix of the first cell and placements() derives
 * the others from it; draw() and explode() both go through placements(), so they agree on where
 * the cells are. Position, rotation, normal, factors and spacings together stand for one matrix,
 * so applyTransform() has to rewrite them together. Attributes lie in the coordinates of the
 * reference itself, not of the block, and are moved and drawn on their own.
 */
#include "database/PlaneFrame.h"
#include "database/Primitives.h"
#include "database/SubEntities.h"
#include "database/Usage.h"
#include "database/blocks/Parts.h"
#include "database/curves/Segments.h"
#include "geometry/Angles.h"

#include <host/BlockReference.h>
#include <host/Blocks.h>

HOST_DEFINE_CLASS(AcDbBlockReference, AcDbEntity, L"INSERT");

namespace {

constexpr const wchar_t* kRepeatedSubclass = L"AcDbMInsertBlock";
constexpr std::int64_t kMostRepetitions = 100'000;
constexpr double kSkewTolerance = 1e-9;

// Negative factors pass, since they mirror: -1 is usable, while 0, infinity and NaN are not.
bool isUsableFactor(double factor)
{
    return factor != 0 && std::isfinite(factor);
}

} // namespace

AcDbBlockReference::AcDbBlockReference() = default;

AcDbBlockReference::AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId definition)
    : block_(definition), position_(position)
{}

Acad::ErrorStatus AcDbBlockReference::setBlockTableRecord(AcDbObjectId definition)
{
    // Asks whether a trial reference to the new definition would show, at any depth, the block
    // that owns this one. Such a cycle would have no end when drawn. A reference without an owner
    // cannot close a cycle yet, so it is not checked.
    if (!ownerId().isNull() && host::showsBlock(AcDbBlockReference({}, definition), ownerId()))
        return Acad::eSelfReference;
    return assign(block_, definition);
}

Acad::ErrorStatus AcDbBlockReference::setRotation(double angle)
{
    return assign(rotation_, host::normalizedAngle(angle));
}

Acad::ErrorStatus AcDbBlockReference::setScaleFactors(const AcGeScale3d& factors)
{
    const bool isUsable = isUsableFactor(factors.sx) && isUsableFactor(factors.sy) && isUsableFactor(factors.sz);
    return isUsable ? assign(scale_, factors) : Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbBlockReference::setNormal(const AcGeVector3d& normal)
{
    // The normal is kept at unit length, which a zero vector cannot be brought to.
    return normal.isZeroLength() ? Acad::eInvalidInput : assign(normal_, normal.normal());
}

AcGeMatrix3d AcDbBlockReference::blockTransform() const
{
    const auto* definition = host::peek<AcDbBlockTableRecord>(block_);
    const AcGeVector3d base = definition ? definition->origin().asVector() : AcGeVector3d();
    // Read from right to left: base point to the origin, scale, then turn into the plane and move
    // to the position. With base (1,0), factor 2, no rotation and position (10,0), the block's
    // point (3,0) goes to (2,0), (4,0) and at last (14,0).
    return host::PlaneFrame{normal_, rotation_}.at(position_) * AcGeMatrix3d::scaling(scale_) *
           AcGeMatrix3d::translation(-base);
}

Acad::ErrorStatus AcDbBlockReference::appendAttribute(AcDbAttribute* attribute)
{
    if (!attribute)
        return Acad::eNullEntityPointer;
    if (!attribute->objectId().isNull())
        return Acad::eAlreadyInDb;
    // Ownership passes only once beginChange() has succeeded; after any error the caller still
    // owns the attribute. On success in a drawing it is left open for write, so the caller has to
    // close it.
    const Acad::ErrorStatus status = beginChange();
    if (status == Acad::eOk)
        attributes_->append(*this, std::unique_ptr<AcDbEntity>(attribute), true);
    return status;
}

std::vector<AcDbObjectId> AcDbBlockReference::attributeIds() const
{
    return attributes_->ids();
}

Acad::ErrorStatus AcDbBlockReference::explode(AcDbVoidPtrArray& pieces) const
{
    host::Parts parts;
    for (const AcGeMatrix3d& placement : placements()) {
        // copyParts() would accept an erased block, hence the separate test. One failing cell
        // gives up the whole result: the copies made so far are freed with `parts`, and `pieces`
        // is left as it was.
        if (block_.isErased() || !host::copyParts(block_, placement, parts))
            return Acad::eCannotExplodeEntity;
    }
    return host::handOut(std::move(parts), pieces);
}

void AcDbBlockReference::describe(host::GroupFiler& filer)
{
    AcDbEntity::describe(filer);
    // When reading, the record's subclass decides, because the counts have not been read yet; when
    // writing, the counts do.
    const bool isRepeated = filer.reading() ? filer.record().hasSubclass(kRepeatedSubclass) : repetitionCount() > 1;
    filer.subclass(isRepeated ? kRepeatedSubclass : L"AcDbBlockReference");
    // The plane point below needs the normal to be converted, so it is read ahead of its turn,
    // though it is written last.
    host::readNormal(filer, normal_);
    // Only of use in writing: a value that is read ends in this local and is dropped.
    bool attributesFollow = !attributes_->live().empty();
    filer.optional(66, attributesFollow);
    filer.symbol(2, host::SymbolKind::Block, block_);
    host::describePlanePoint(filer, 10, normal_, position_);
    // A factor of 0 in a file becomes 1, to keep the rule of setScaleFactors() that no factor is
    // zero.
    for (auto [code, factor] : {std::pair{41, &scale_.sx}, {42, &scale_.sy}, {43, &scale_.sz}}) {
        filer.optional(code, *factor, 1.0);
        if (filer.reading() && *factor == 0)
            *factor = 1;
    }
    filer.optionalAngle(50, rotation_);
    describeRepetition(filer);
    host::writeNormal(filer, normal_);
}

void AcDbBlockReference::describeRepetition(host::GroupFiler& filer)
{
    filer.optional(70, repetition_.columns, 1);
    filer.optional(71, repetition_.rows, 1);
    filer.optional(44, repetition_.columnSpacing);
    filer.optional(45, repetition_.rowSpacing);
    if (!filer.reading())
        return;
    // With a count of 0, placements() would be empty and the reference would show no block at all.
    repetition_.columns = std::max(repetition_.columns, 1);
    repetition_.rows = std::max(repetition_.rows, 1);
    // Multiplied in 64 bits, as 50,000 by 50,000 overflows an int. 400 by 250 is just allowed, 401
    // by 250 is not. placements() makes a matrix for each cell, so the limit also bounds memory.
    if (std::int64_t{repetition_.columns} * repetition_.rows > kMostRepetitions)
        host::GroupFiler::fail(L"ブロック参照の行と列が多すぎます");
}

void AcDbBlockReference::draw(host::Canvas& canvas) const
{
    for (const AcGeMatrix3d& placement : placements())
        canvas.block(block_, placement);
    for (const AcDbEntity* attribute : attributes_->live())
        canvas.entity(*attribute);
}

// A mirrored reference keeps its normal and gets a negative Y factor.
Acad::ErrorStatus AcDbBlockReference::applyTransform(const AcGeMatrix3d& matrix)
{
    const host::PlaneFrame before{normal_, rotation_};
    const host::MappedFrame mapped(before, matrix);
    // Tested before any member changes, so a refusal leaves the reference intact. copyPart()
    // relies on this very status to explode the reference instead.
    if (std::abs(mapped.skew) > kSkewTolerance * mapped.yScale)
        return Acad::eCannotScaleNonUniformly;

    const AcGeVector3d normal = host::mappedNormal(normal_, matrix);
    // The sign tells whether the mapped axes still agree with the new normal. Mirroring x to -x at
    // rotation 0 gives Y factor -1 and rotation 180 degrees, which together send (1,0) to (-1,0)
    // and leave (0,1) in place.
    const double yScale = std::copysign(mapped.yScale, normal.dotProduct(mapped.frame.normal));
    const double zScale = (matrix * normal_).dotProduct(normal);
    scale_.set(scale_.sx * mapped.xScale, scale_.sy * yScale, scale_.sz * zScale);
    // Spacings run along the axes of the frame and not through the factors, so they are scaled
    // here too. The row spacing takes the sign as well, because a mirror turns the frame's Y axis
    // round.
    repetition_.columnSpacing *= mapped.xScale;
    repetition_.rowSpacing *= yScale;
    position_.transformBy(matrix);
    rotation_ = host::PlaneFrame::along(matrix * before.xAxis(), normal).rotation;
    normal_ = normal;
    // The index also counts erased attributes, which are passed over.
    for (std::size_t i = 0; i < attributes_->size(); ++i) {
        if (!attributes_->at(i).isErased())
            attributes_->edit(i)->transformBy(matrix);
    }
    return Acad::eOk;
}

std::vector<AcGeMatrix3d> AcDbBlockReference::placements() const
{
    const host::PlaneFrame frame{normal_, rotation_};
    const AcGeVector3d across = frame.xAxis() * repetition_.columnSpacing;
    const AcGeVector3d up = frame.yAxis() * repetition_.rowSpacing;
    const AcGeMatrix3d first = blockTransform();
    std::vector<AcGeMatrix3d> matrices;
    for (int row = 0; row < repetition_.rows; ++row) {
        // The offset is applied after blockTransform(), so the factors do not stretch the spacing.
        // With spacings 10 and 5 and no rotation, the third column of the second row is moved by
        // (20,5).
        for (int column = 0; column < repetition_.columns; ++column)
            matrices.push_back(AcGeMatrix3d::translation(across * column + up * row) * first);
    }
    return matrices;
}
