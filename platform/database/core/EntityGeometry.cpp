// What all entities do with their shape, unless their class knows better.
#include "database/display/Measuring.h"

#include <host/Entity.h>

namespace {

// An axis shrunk below this has a length whose square is lost to underflow, so that an entity's frame could not be
// found again from it: a text would get an infinite width factor and no position at all.
constexpr double kShortestAxis = 1e-150;

bool isUsable(const AcGeMatrix3d& matrix)
{
    for (const auto& row : matrix.entry) {
        if (!std::all_of(std::begin(row), std::end(row), [](double value) { return std::isfinite(value); }))
            return false;
    }
    for (const AcGeVector3d& axis : {AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis}) {
        if ((matrix * axis).length() < kShortestAxis)
            return false;
    }
    return !matrix.isSingular();
}

// `intersect` meets one piece with the other entity in a mode.
template <class Intersect>
Acad::ErrorStatus intersectPieces(const AcDbEntity& entity, AcDb::Intersect mode, AcGePoint3dArray& points,
                                  const Intersect& intersect)
{
    constexpr double kSamePoint = 1e-6;

    AcDbVoidPtrArray pieces;
    if (const Acad::ErrorStatus status = entity.explode(pieces))
        return status;
    const bool extendsOther = mode == AcDb::kExtendArg || mode == AcDb::kExtendBoth;
    AcGePoint3dArray hits;
    for (void* pointer : pieces) {
        const std::unique_ptr<AcDbEntity> piece(static_cast<AcDbEntity*>(pointer));
        intersect(*piece, extendsOther ? AcDb::kExtendArg : AcDb::kOnBothOperands, hits);
    }
    // Pieces that meet at a corner both report it.
    for (auto hit = hits.begin(); hit != hits.end(); ++hit) {
        if (std::none_of(hits.begin(), hit,
                         [&](const AcGePoint3d& seen) { return seen.distanceTo(*hit) < kSamePoint; }))
            points.append(*hit);
    }
    return Acad::eOk;
}

} // namespace

std::unique_ptr<AcDbEntity> AcDbEntity::cloneEntity() const
{
    return std::unique_ptr<AcDbEntity>(static_cast<AcDbEntity*>(clone()));
}

Acad::ErrorStatus AcDbEntity::getGeomExtents(AcDbExtents& extents) const
{
    const host::Measurement measured = host::measure(*this, host::Drawn::Everything);
    if (measured.isEndless || measured.extents.isEmpty())
        return Acad::eInvalidExtents;
    extents = measured.extents;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::transformBy(const AcGeMatrix3d& matrix)
{
    if (!isUsable(matrix))
        return Acad::eInvalidInput;
    if (const Acad::ErrorStatus status = beginChange())
        return status;
    return applyTransform(matrix);
}

Acad::ErrorStatus AcDbEntity::getTransformedCopy(const AcGeMatrix3d& matrix, AcDbEntity*& copy) const
{
    std::unique_ptr<AcDbEntity> transformed = cloneEntity();
    const Acad::ErrorStatus status = transformed->transformBy(matrix);
    copy = status == Acad::eOk ? transformed.release() : nullptr;
    return status;
}

Acad::ErrorStatus AcDbEntity::explode(AcDbVoidPtrArray&) const
{
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbEntity::getPlane(AcGePlane&, AcDb::Planarity& planarity) const
{
    planarity = AcDb::kNonPlanar;
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbEntity::intersectWith(const AcDbEntity* other, AcDb::Intersect mode,
                                            AcGePoint3dArray& points) const
{
    if (!other)
        return Acad::eNullEntityPointer;
    return intersectPieces(*this, mode, points, [&](const AcDbEntity& piece, auto pieceMode, AcGePoint3dArray& hits) {
        piece.intersectWith(other, pieceMode, hits);
    });
}

Acad::ErrorStatus AcDbEntity::intersectWith(const AcDbEntity* other, AcDb::Intersect mode, const AcGePlane& projection,
                                            AcGePoint3dArray& points) const
{
    if (!other)
        return Acad::eNullEntityPointer;
    return intersectPieces(*this, mode, points, [&](const AcDbEntity& piece, auto pieceMode, AcGePoint3dArray& hits) {
        piece.intersectWith(other, pieceMode, projection, hits);
    });
}
