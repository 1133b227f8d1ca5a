// CVykBlock: binding, inserting, exploding and intersecting.
#include "wrap/blocks/CVykBlock.h"

#include "wrap/OwnedEntities.h"

#include <host/BlockReference.h>
#include <host/Blocks.h>

namespace {

constexpr int kAttributeFieldLength = 25;

/// From the block's coordinates to the drawing's. It scales evenly, so that a stretched block's texts keep their shape.
AcGeMatrix3d attributePlacement(const AcDbBlockReference& reference, const AcGePoint3d& basePoint)
{
    return AcGeMatrix3d::translation(reference.position().asVector()) *
           AcGeMatrix3d::scaling(reference.scaleFactors().sx) *
           AcGeMatrix3d::rotation(reference.rotation(), AcGeVector3d::kZAxis) *
           AcGeMatrix3d::translation(-basePoint.asVector());
}

void addAttributes(AcDbBlockReference& reference, const CVykBlockDef& block, const AcGePoint3d& basePoint)
{
    const AcGeMatrix3d placement = attributePlacement(reference, basePoint);
    block.forEachAttributeDefinition([&](const AcDbAttributeDefinition& definition) {
        if (definition.isConstant())
            return;
        auto pAttribute = std::make_unique<AcDbAttribute>();
        pAttribute->setAttributeFromBlock(&definition, placement);
        pAttribute->setFieldLength(kAttributeFieldLength);
        Opened<AcDbAttribute>::byAdding(std::move(pAttribute),
                                        [&](AcDbAttribute* pNew) { return reference.appendAttribute(pNew); });
    });
}

VykResultCode appendToBlock(AcDbBlockTableRecord& block, OwnedEntities& entities, AcDbObjectIdArray& ids)
{
    for (int i = 0; i < entities.length(); ++i) {
        const auto pAdded = Opened<AcDbEntity>::byAdding(
            entities.take(i), [&](AcDbEntity* pNew) { return block.appendAcDbEntity(pNew); });
        if (!pAdded)
            return pAdded.result();
        ids.append(pAdded->objectId());
    }
    return VykResultCode::Ok;
}

} // namespace

VykResultCode CVykBlock::attach(AcDbObjectId id)
{
    return readObject<AcDbObject>(id, [&](const AcDbObject& object) {
        CVykEntity::attach(id);
        const auto* pReference = AcDbBlockReference::cast(&object);
        if (!pReference)
            return VykResultCode::Failed;
        m_position = pReference->position();
        m_scale = pReference->scaleFactors();
        m_rotation = pReference->rotation();
        return m_definition.attach(pReference->blockTableRecord());
    });
}

CString CVykBlock::getBlockName() const
{
    CString sName;
    m_definition.getName(sName);
    return sName;
}

void CVykBlock::clear()
{
    m_definition.clear();
    m_position = AcGePoint3d::kOrigin;
    m_scale.set(0, 0, 0);
    m_rotation = 0;
}

VykResultCode CVykBlock::insert()
{
    AcDbObjectId blockId;
    m_definition.getId(blockId);
    auto pNew = std::make_unique<AcDbBlockReference>(m_position, blockId);
    if (const VykResultCode result = toResult(pNew->setScaleFactors(m_scale)); failed(result))
        return result;
    pNew->setRotation(m_rotation);
    pNew->setColorIndex(kByLayer);

    AcGePoint3d basePoint;
    if (const VykResultCode result = m_definition.getOrigin(basePoint); failed(result))
        return result;
    AcDbObjectId newId;
    const auto add = [&](AcDbEntity* pEntity) {
        return appendToSpace(*pEntity, newId, blockId.database(), targetSpace());
    };
    return Opened<AcDbBlockReference>::byAdding(std::move(pNew), add).apply([&](AcDbBlockReference& reference) {
        addAttributes(reference, m_definition, basePoint);
        return CVykEntity::attach(newId);
    });
}

VykResultCode CVykBlock::explode(AcDbObjectIdArray& ids)
{
    return writeObject<AcDbBlockReference>(id(), [&](AcDbBlockReference& reference) {
        OwnedEntities copies;
        if (const VykResultCode result = toResult(reference.explode(copies.array())); failed(result))
            return result;
        const VykResultCode result = writeObject<AcDbBlockTableRecord>(
            reference.blockId(), [&](AcDbBlockTableRecord& space) { return appendToBlock(space, copies, ids); });
        return failed(result) ? result : toResult(reference.erase());
    });
}

AcGePoint3d CVykBlock::getPosition() const
{
    const Opened<AcDbBlockReference> pReference(id());
    return pReference ? pReference->position() : AcGePoint3d::kOrigin;
}

VykResultCode CVykBlock::setReferenceRotation(double rotation)
{
    return writeObject<AcDbBlockReference>(
        id(), [&](AcDbBlockReference& reference) { return reference.setRotation(rotation); });
}

VykResultCode CVykBlock::setReferenceScaleFactors(const AcGeScale3d& scale)
{
    return writeObject<AcDbBlockReference>(
        id(), [&](AcDbBlockReference& reference) { return reference.setScaleFactors(scale); });
}

VykResultCode CVykBlock::intersectPiecesWithId(AcDbObjectId otherId, AcGePoint3dArray& points,
                                               AcDb::Intersect mode) const
{
    return readObject<AcDbEntity>(otherId, [&](const AcDbEntity& other) {
        return readObject<AcDbEntity>(
            id(), [&](const AcDbEntity& own) { return intersectPieces(&own, &other, points, mode); });
    });
}

VykResultCode CVykBlock::intersectPiecesWith(const CVykEntity& other, AcGePoint3dArray& points,
                                             AcDb::Intersect mode) const
{
    return other.isNull() ? VykResultCode::Failed : intersectPiecesWithId(other.id(), points, mode);
}

VykResultCode CVykBlock::intersectPieces(const AcDbEntity* pEntity, const AcDbEntity* pOther, AcGePoint3dArray& points,
                                         AcDb::Intersect mode)
{
    if (!pEntity || !pOther)
        return VykResultCode::NullObjectPointer;
    const bool extendOther = mode == AcDb::kExtendArg || mode == AcDb::kExtendBoth;
    OwnedEntities pieces;
    pEntity->explode(pieces.array());
    for (int i = 0; i < pieces.length(); ++i) {
        const AcDbEntity* pPiece = pieces[i];
        if (AcDbText::cast(pPiece))
            continue;
        if (pOther->isA() == AcDbBlockReference::desc())
            intersectPieces(pOther, pPiece, points, AcDb::kOnBothOperands);
        else
            pPiece->intersectWith(pOther, extendOther ? AcDb::kExtendArg : AcDb::kOnBothOperands, AcGePlane::kXYPlane,
                                  points);
    }
    return VykResultCode::Ok;
}
