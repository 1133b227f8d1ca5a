// A table as an entity: its block, its groups and its transforms. TableCells.cpp has the grid's interface.
#include "database/Access.h"
#include "database/PlaneFrame.h"
#include "database/Primitives.h"
#include "database/curves/Segments.h"
#include "database/table/TableContent.h"
#include "database/table/TableDrawing.h"

#include <host/Blocks.h>
#include <host/Database.h>
#include <host/Dictionaries.h>
#include <host/Table.h>

HOST_DEFINE_CLASS(AcDbTable, AcDbBlockReference, L"ACAD_TABLE");

namespace {

constexpr const wchar_t* kAnonymousName = L"*T";

} // namespace

AcDbTable::AcDbTable() = default;

Acad::ErrorStatus AcDbTable::recomputeTableBlock(bool force)
{
    if (!database())
        return Acad::eNoDatabase;
    if (const Acad::ErrorStatus status = beginChange(); status != Acad::eOk)
        return status;
    // Without force, updateBlock acts only if the block is missing or empty. Forgetting the block
    // first makes it draw a new one.
    if (force)
        forgetDrawnLook();
    updateBlock();
    return Acad::eOk;
}

AcDbObjectId AcDbTable::blockTableRecord() const
{
    // Asking for the block can change the drawing, as a block that is missing is drawn and stored
    // first.
    updateBlock();
    return block_;
}

Acad::ErrorStatus AcDbTable::getGeomExtents(AcDbExtents& extents) const
{
    // In its own plane the table runs right and down from its origin, hence the negative height.
    extents.set({}, {width(), -height(), 0});
    extents.transformBy(blockTransform());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTable::explode(AcDbVoidPtrArray& pieces) const
{
    host::Parts parts;
    // A table that has no drawn block is exploded from its grid, without storing a block for it.
    if (needsRedrawing())
        parts = redrawnParts(blockTransform());
    else if (!host::copyParts(block_, blockTransform(), parts))
        return Acad::eCannotExplodeEntity;
    return host::handOut(host::standingAlone(std::move(parts), *this), pieces);
}

void AcDbTable::describe(host::GroupFiler& filer)
{
    AcDbBlockReference::describe(filer);
    if (filer.reading() && !filer.record().hasSubclass(L"AcDbTable"))
        host::GroupFiler::fail(L"表にセルがありません");
    filer.subclass(L"AcDbTable");
    filer.put(280, 0); // the version; further on, the code has other meanings
    filer.next(280);
    filer.field(342, style_);
    // The block's id is written under this code, but one read from a file is taken and dropped.
    filer.put(343, block_);
    filer.take(343);
    describeDirection(filer);
    if (filer.reading())
        content_->read(filer);
    else
        content_->write(filer, defaultTextStyle_);
}

void AcDbTable::describeDirection(host::GroupFiler& filer)
{
    // A file gives the direction as a vector, which becomes an angle about normal_, so normal_
    // must be set before this runs.
    if (const host::Group* direction = filer.take(11))
        rotation_ = host::PlaneFrame::along(direction->point().asVector(), normal_).rotation;
    filer.put(11, host::PlaneFrame{normal_, rotation_}.xAxis());
}

void AcDbTable::draw(host::Canvas& canvas) const
{
    if (!needsRedrawing()) {
        AcDbBlockReference::draw(canvas);
        return;
    }
    // The parts go straight to the canvas and no block is stored, so that drawing leaves the
    // database as it was.
    host::Canvas plane = canvas.transformed(blockTransform());
    for (const auto& part : redrawnParts({}))
        plane.entity(*part);
}

// The groups as they were read name objects that a copy in another drawing does not have.
void AcDbTable::didClone()
{
    content_->asRead.clear();
    // A copy still points at the block of its source. This marks the block as not its own until
    // willClose has made one.
    borrowedBlock_ = block_;
}

void AcDbTable::didAppend()
{
    if (defaultTextStyle_.isNull())
        defaultTextStyle_ = database()->textstyle();
    const auto* styles = host::peek<AcDbDictionary>(database()->tableStyleDictionaryId());
    if (styles && !styles->has(style_))
        style_ = styles->idOf(L"Standard");
}

void AcDbTable::willClose()
{
    // The mark is cleared on every close, so the block is copied once at most. If the table has
    // been given another block meanwhile, there is nothing left to copy.
    if (block_ != std::exchange(borrowedBlock_, {}) || block_.isNull())
        return;
    // block_ is cleared first, so that storeParts is not handed the source's block. Should copying
    // fail, it stays null and the table counts as needing to be redrawn.
    const AcDbObjectId borrowed = std::exchange(block_, {});
    host::Parts parts;
    if (host::copyParts(borrowed, {}, parts))
        host::storeParts(*database(), block_, kAnonymousName, std::move(parts));
}

void AcDbTable::didErase(bool erasing)
{
    // A borrowed block still serves another table, so it is neither erased nor restored with this
    // one.
    if (block_ != borrowedBlock_)
        host::setBlockErased(block_, erasing);
}

// Scaling goes into the grid, as a table has no scale factors in a file; and a mirrored one still reads forwards.
Acad::ErrorStatus AcDbTable::applyTransform(const AcGeMatrix3d& matrix)
{
    const host::MappedFrame mapped({normal_, rotation_}, matrix);
    const AcGeVector3d normal = host::mappedNormal(normal_, matrix);
    const bool isMirrored = normal.dotProduct(mapped.frame.normal) < 0;
    // A plain move or turn leaves both scales at 1 and keeps the drawn block.
    if (mapped.xScale != 1 || mapped.yScale != 1) {
        forgetDrawnLook();
        content_->grid.scale(mapped.xScale, mapped.yScale);
    }
    position_.transformBy(matrix);
    // Mirrored about x = 0, a table of width 4 at x = 10 has its origin at -10 and its x axis
    // pointing left. Moving the origin by the width along that axis puts it at -14, and the
    // reversed axis below makes the rows run rightwards again.
    if (isMirrored)
        position_ += mapped.frame.xAxis() * width();
    rotation_ = host::PlaneFrame::along(isMirrored ? -mapped.frame.xAxis() : mapped.frame.xAxis(), normal).rotation;
    normal_ = normal;
    dropPreview();
    return Acad::eOk;
}

// The block goes with the change, not when its successor is drawn, so that undoing the change brings it back.
void AcDbTable::forgetDrawnLook()
{
    if (database() && block_ != borrowedBlock_)
        host::setBlockErased(block_, true);
    block_.setNull();
    content_->asRead.clear();
    dropPreview();
}

// The picture that a file brings for programs that know no tables.
void AcDbTable::dropPreview()
{
    host::dropKeptGroups(*this, {92, 160, 310});
}

bool AcDbTable::needsRedrawing() const
{
    const auto* block = host::peek<AcDbBlockTableRecord>(block_);
    // Erased entities count as well, so a block whose contents were all erased is still taken as
    // drawn.
    return !block || block->allEntityIds().empty();
}

host::Parts AcDbTable::redrawnParts(const AcGeMatrix3d& matrix) const
{
    host::PartMaker maker(host::databaseOrWorking(*this));
    host::drawTable(grid(), defaultTextStyle_, maker);
    return maker.take(matrix);
}

void AcDbTable::updateBlock() const
{
    // This const method changes the table by opening it through its own id. The null id stands for
    // nothing to do, and a table outside a drawing has no id to open.
    const host::Editing<AcDbTable> table(needsRedrawing() ? objectId() : AcDbObjectId());
    if (!table || table->beginChange() != Acad::eOk)
        return;
    host::storeParts(*database(), table->block_, kAnonymousName, redrawnParts({}));
}
