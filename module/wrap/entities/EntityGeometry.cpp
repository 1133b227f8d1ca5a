// CVykEntity: moving, measuring and intersecting.
#include "wrap/entities/CVykEntity.h"

#include "wrap/OwnedEntities.h"
#include "wrap/blocks/CVykBlockDef.h"

#include <host/BlockReference.h>

namespace {

bool addExtentsOfDefinition(const AcDbBlockReference& reference, AcDbExtents& extents)
{
    CVykBlockDef definition;
    AcDbExtents own;
    if (failed(definition.attach(reference.blockTableRecord())) || failed(definition.getExtents(own)))
        return false;
    own.transformBy(reference.blockTransform());
    extents.addExt(own);
    return true;
}

// Pieces give a tighter box than the whole: that of a turned block is the box round its turned box.
bool addExtents(const AcDbEntity& entity, AcDbExtents& extents)
{
    OwnedEntities pieces;
    entity.explode(pieces.array());
    if (!pieces.isEmpty()) {
        for (int i = 0; i < pieces.length(); ++i)
            addExtents(*pieces[i], extents);
        return true;
    }
    if (const auto* pReference = AcDbBlockReference::cast(&entity))
        return addExtentsOfDefinition(*pReference, extents);
    if (AcDbExtents own; entity.getGeomExtents(own) == Acad::eOk)
        extents.addExt(own);
    return true;
}

} // namespace

VykResultCode CVykEntity::transformBy(const AcGeMatrix3d& matrix)
{
    return writeObject<AcDbEntity>(m_id, [&](AcDbEntity& entity) { return entity.transformBy(matrix); });
}

VykResultCode CVykEntity::move(const AcGePoint3d& from, const AcGePoint3d& to)
{
    return transformBy(AcGeMatrix3d::translation(to - from));
}

VykResultCode CVykEntity::rotate(double angle, const AcGePoint3d& center, const AcGeVector3d& axis)
{
    return transformBy(AcGeMatrix3d::rotation(angle, axis, center));
}

VykResultCode CVykEntity::explode(AcDbVoidPtrArray& pieces) const
{
    return writeObject<AcDbEntity>(m_id, [&](const AcDbEntity& entity) { return entity.explode(pieces); });
}

VykResultCode CVykEntity::getExtents(AcDbExtents& extents) const
{
    return readObject<AcDbEntity>(m_id, [&](const AcDbEntity& entity) { return okIf(addExtents(entity, extents)); });
}

VykResultCode CVykEntity::getExtentPoints(AcGePoint3d& maxPoint, AcGePoint3d& minPoint) const
{
    AcDbExtents extents;
    if (const VykResultCode result = getExtents(extents); failed(result))
        return result;
    if (extents.isEmpty())
        return VykResultCode::Failed;
    maxPoint = extents.maxPoint();
    minPoint = extents.minPoint();
    return VykResultCode::Ok;
}

VykResultCode CVykEntity::intersectWithId(AcDbObjectId otherId, AcGePoint3dArray& points, AcDb::Intersect mode) const
{
    return readObject<AcDbEntity>(otherId,
                                  [&](const AcDbEntity& other) { return intersectWithEntity(&other, points, mode); });
}

VykResultCode CVykEntity::intersectWith(const CVykEntity& other, AcGePoint3dArray& points, AcDb::Intersect mode) const
{
    return intersectWithId(other.id(), points, mode);
}

VykResultCode CVykEntity::intersectWithEntity(const AcDbEntity* pOther, AcGePoint3dArray& points,
                                              AcDb::Intersect mode) const
{
    if (!pOther)
        return VykResultCode::NullObjectPointer;
    return readObject<AcDbEntity>(m_id,
                                  [&](const AcDbEntity& entity) { return entity.intersectWith(pOther, mode, points); });
}
