// The drawing's operations that copy: deep clones, insertion and writing a block out.
#include "database/Access.h"
#include "database/DatabaseParts.h"
#include "database/drawing/Copier.h"

#include <host/Blocks.h>
#include <host/IdMapping.h>

using namespace host;

namespace {

// In draw order, so that copies are made from the bottom up. The drawing must have a model space,
// which canInsert tests for both insertions.
std::vector<AcDbObjectId> modelEntitiesOf(const AcDbDatabase& database)
{
    std::vector<AcDbObjectId> entities = peek<AcDbBlockTableRecord>(database.modelSpaceId())->entityIds();
    sortByDrawOrder(entities);
    return entities;
}

bool canInsert(const AcDbDatabase& target, const AcDbDatabase* source)
{
    return source && source != &target && !source->modelSpaceId().isNull() && !target.modelSpaceId().isNull();
}

std::vector<AcDbObjectId> insertModel(const AcDbDatabase& source, AcDbObjectId block)
{
    // One Copier serves both steps, so the entities lead to the very records that importSymbols
    // has just brought in.
    Copier copier(*block.database());
    copier.importSymbols(source);
    return copier.copyEntities(modelEntitiesOf(source), block);
}

// What refuses the matrix stays where it is.
void transformAll(const std::vector<AcDbObjectId>& entities, const AcGeMatrix3d& matrix)
{
    // Spares opening each entity for a move that changes nothing.
    if (matrix == AcGeMatrix3d::kIdentity)
        return;
    for (const AcDbObjectId id : entities)
        Editing<AcDbEntity>(id)->transformBy(matrix);
}

} // namespace

Acad::ErrorStatus AcDbDatabase::deepCloneObjects(const AcDbObjectIdArray& ids, AcDbObjectId owner,
                                                 AcDbIdMapping& mapping, bool)
{
    const std::vector<AcDbObjectId> entities(ids.begin(), ids.end());
    // All or nothing: one refused entity stops the call before any copy is made. It also rules out
    // a null owner, whose drawing is needed next.
    if (const Acad::ErrorStatus status = Copier::check(entities, owner))
        return status;
    const std::vector<AcDbObjectId> copies = Copier(*owner.database()).copyEntities(entities, owner);
    // Ids rise as the copies are made, and an entity that is listed again has the same copy.
    AcDbObjectId latest;
    for (std::size_t index = 0; index < entities.size(); ++index) {
        // For A, B, A with copies 101, 102, 101, the third is not above 102, so the mapping gets
        // two pairs and not three.
        if (copies[index] > latest) {
            latest = copies[index];
            mapping.assign({entities[index], latest});
        }
    }
    return Acad::eOk;
}

// Crossing into another drawing needs no path of its own, since Copier imports missing records. A
// record that exists there by name is kept, whatever mode is passed.
Acad::ErrorStatus AcDbDatabase::wblockCloneObjects(const AcDbObjectIdArray& ids, AcDbObjectId owner,
                                                   AcDbIdMapping& mapping, AcDb::DuplicateRecordCloning, bool)
{
    return deepCloneObjects(ids, owner, mapping);
}

Acad::ErrorStatus AcDbDatabase::insert(AcDbObjectId& block, const ACHAR* name, AcDbDatabase* source, bool)
{
    if (!canInsert(*this, source))
        return Acad::eInvalidInput;
    // Made even when the block exists, because setName tests the name before the drawing is
    // touched.
    auto fresh = std::make_unique<AcDbBlockTableRecord>();
    if (const Acad::ErrorStatus status = fresh->setName(name))
        return status;
    const AcDbObjectId existing = findSymbol(*this, SymbolKind::Block, name);
    // An existing definition keeps its id and is refilled, so references to it show the new
    // contents.
    const Editing<AcDbBlockTableRecord> definition(
        existing.isNull() ? addSymbol(*this, SymbolKind::Block, std::move(fresh)) : existing);
    if (definition->isLayout())
        return Acad::eInvalidBlockName;
    // This must come before the old entities are erased. On refusal an existing block is still
    // whole, and one added just now is erased again.
    if (const Acad::ErrorStatus status = Copier::check(modelEntitiesOf(*source), definition->objectId())) {
        if (existing.isNull())
            definition->erase();
        return status;
    }

    for (const AcDbObjectId entity : definition->entityIds())
        eraseObject(entity);
    // The source's base point becomes the point by which references place the block.
    definition->setOrigin(source->insbase());
    block = definition->objectId();
    insertModel(*source, block);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::insert(const AcGeMatrix3d& matrix, AcDbDatabase* source, bool)
{
    if (!canInsert(*this, source) || matrix.isSingular())
        return Acad::eInvalidInput;
    // insertModel returns only the copies, so entities that were in model space before do not
    // move.
    transformAll(insertModel(*source, modelSpaceId()), matrix);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::wblock(AcDbDatabase*& drawing, const AcDbObjectIdArray& ids, const AcGePoint3d& base)
{
    drawing = nullptr;
    auto written = std::make_unique<AcDbDatabase>();
    AcDbIdMapping mapping;
    if (const Acad::ErrorStatus status = written->deepCloneObjects(ids, written->modelSpaceId(), mapping))
        return status;
    // Brings the base point to the origin: with a base of (100, 50, 0), a point at (120, 50, 0)
    // ends at (20, 0, 0).
    transformAll(modelEntitiesOf(*written), AcGeMatrix3d::translation(-base.asVector()));
    // Ownership passes to the caller only now. On a refusal the pointer stays null and the
    // unfinished drawing is destroyed.
    drawing = written.release();
    return Acad::eOk;
}
