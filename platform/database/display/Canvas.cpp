/*
 * Turns entities into strokes, fills and texts for a sink, placed by a matrix and styled by layer
 * and container. drawEntity starts a canvas, entity() settles the style and lets the part draw
 * itself, and the drawing calls end at the sink. For a nested block, block() opens a further
 * canvas and runs entity() on its contents. Canvases are copied at each level, so a part's style
 * or matrix does not leak to its siblings or its container.
 */
#include "database/Access.h"
#include "database/Primitives.h"
#include "database/SpatialIndex.h"
#include "database/symbols/Spaces.h"

#include <host/Blocks.h>
#include <host/Database.h>
#include <host/SymbolRecords.h>

namespace host {

// A chain of the blocks being drawn, from the innermost outwards. The links live on the stack of
// the nested block() calls, so each outlives the canvases that point to it.
struct Canvas::OpenBlock {
    AcDbObjectId id;
    const OpenBlock* outer;
};

Canvas::Canvas(PrimitiveSink& sink, Drawn drawn, const AcGeMatrix3d* matrix)
    : sink_(&sink), drawn_(drawn), matrix_(matrix ? *matrix : AcGeMatrix3d()), isTransformed_(matrix != nullptr)
{}

void Canvas::emit(Stroke stroke)
{
    // Silence is applied here, not in entity(), because a block on a layer that is off must still
    // be walked for parts on other layers.
    if (isOff_)
        return;
    if (isTransformed_) {
        stroke.origin.transformBy(matrix_);
        stroke.u.transformBy(matrix_);
        stroke.v.transformBy(matrix_);
    }
    sink_->stroke(stroke, style_);
}

void Canvas::line(const AcGePoint3d& from, const AcGePoint3d& to)
{
    emit({.origin = from, .u = to - from});
}

void Canvas::polyline(std::span<const AcGePoint3d> points, bool closed)
{
    // Starting at 1 makes an empty list or a single point draw nothing.
    for (std::size_t index = 1; index < points.size(); ++index)
        line(points[index - 1], points[index]);
    // With two points the closing line would only retrace the first.
    if (closed && points.size() > 2)
        line(points.back(), points.front());
}

// Sinks receive a start that is not above the end. A start of 90 degrees with a sweep of -90 is
// sent as -90 to 0 with v reversed, which still runs from v to u.
void Canvas::arc(const AcGePoint3d& centre, const AcGeVector3d& u, const AcGeVector3d& v, double start, double sweep)
{
    // Mirroring the parameter makes it rise, and keeps the direction of travel.
    if (sweep < 0)
        emit({Stroke::Kind::Arc, centre, u, -v, -start, -start - sweep});
    else
        emit({Stroke::Kind::Arc, centre, u, v, start, start + sweep});
}

void Canvas::ray(const AcGePoint3d& base, const AcGeVector3d& direction)
{
    emit({Stroke::Kind::Ray, base, direction});
}

void Canvas::infiniteLine(const AcGePoint3d& base, const AcGeVector3d& direction)
{
    emit({Stroke::Kind::InfiniteLine, base, direction});
}

void Canvas::fill(Fill fill)
{
    if (isOff_)
        return;
    for (std::vector<AcGePoint3d>& loop : fill.loops) {
        // No check for a transform is needed, since the matrix is the identity when none was
        // given.
        for (AcGePoint3d& point : loop)
            point.transformBy(matrix_);
    }
    sink_->fill(fill, style_);
}

void Canvas::text(TextRun run)
{
    if (isOff_)
        return;
    run.origin.transformBy(matrix_);
    run.advance.transformBy(matrix_);
    run.up.transformBy(matrix_);
    sink_->text(run, style_);
}

// Turns the style of what contains the part into the part's own. False when nothing of the part can show; a layer that
// is only off leaves what a block has on other layers.
bool Canvas::resolveStyle(const AcDbEntity& part)
{
    const AcDbDatabase* database = part.layerId().isNull() ? databaseOrWorking(part) : part.layerId().database();
    const bool followsContainer = part.layerId().isNull() || (database && part.layerId() == database->layerZero());
    // A part on layer zero or on none takes its container's layer. At the top level there is no
    // container, so it uses its own layer, or the current one if it has none.
    if (!followsContainer || style_.layer.isNull())
        style_.layer = part.layerId().isNull() && database ? database->clayer() : part.layerId();

    static const AcDbLayerTableRecord kPlainLayer;
    const auto* found = peek<AcDbLayerTableRecord>(style_.layer);
    // A layer that cannot be opened is replaced by a default one, so the part is still drawn.
    const AcDbLayerTableRecord& layer = found ? *found : kPlainLayer;
    if (layer.isFrozen() || part.visibility() != AcDb::kVisible)
        return false;
    isOff_ = layer.isOff();

    // By block means that the colour already in style_, the container's, stays. The line weight
    // and linetype below work the same way.
    if (!part.color().isByBlock())
        style_.color = part.color().isByLayer() ? layer.color() : part.color();
    if (part.lineWeight() != AcDb::kLnWtByBlock)
        style_.lineWeight = part.lineWeight() == AcDb::kLnWtByLayer ? layer.lineWeight() : part.lineWeight();
    if (!database || part.linetypeId().isNull() || part.linetypeId() == database->byLayerLinetype())
        style_.linetype = layer.linetypeObjectId();
    else if (part.linetypeId() != database->byBlockLinetype())
        style_.linetype = part.linetypeId();
    // Set from the part's own scale and the whole matrix, not multiplied into the container's
    // value: a scale of 0.5 in a block enlarged 4 times gives 2.
    style_.linetypeScale = part.linetypeScale() * (isTransformed_ ? matrix_.scale() : 1);
    return true;
}

void Canvas::entity(const AcDbEntity& part)
{
    // In this mode hidden, frozen and switched-off parts are drawn too, and no style is resolved.
    if (drawn_ == Drawn::Everything)
        return part.draw(*this);
    Canvas own = *this;
    if (own.resolveStyle(part))
        part.draw(own);
}

void Canvas::block(AcDbObjectId definition, const AcGeMatrix3d& matrix)
{
    // The sink hears of the block before the checks, thus even when the block is missing or is not
    // drawn.
    sink_->enterBlock(definition);
    const auto* record = peek<AcDbBlockTableRecord>(definition);
    int depth = 0;
    for (const OpenBlock* open = block_; open; open = open->outer) {
        // Ends a block that contains itself, directly or through others, and limits the depth of
        // nesting. Without it such a block would recurse until the stack ran out.
        if (open->id == definition || ++depth >= kDeepestNesting)
            return;
    }
    if (!record)
        return;

    const OpenBlock opened{definition, block_};
    Canvas inside = transformed(matrix);
    inside.block_ = &opened;
    // Sorted as a copy, so the order kept by the record does not change.
    std::vector<AcDbObjectId> entities = record->entityIds();
    if (!record->sortentsTableId().isNull())
        sortByDrawOrder(entities);
    for (const AcDbObjectId id : entities)
        inside.entity(*peek<AcDbEntity>(id));
}

Canvas Canvas::transformed(const AcGeMatrix3d& matrix) const
{
    Canvas canvas = *this;
    // The new matrix is applied first and the surrounding one after it, as a block's contents go
    // into its container and then into the world.
    canvas.matrix_ = matrix_ * matrix;
    canvas.isTransformed_ = true;
    return canvas;
}

void drawEntity(const AcDbEntity& entity, PrimitiveSink& sink, Drawn drawn, const AcGeMatrix3d* matrix)
{
    Canvas(sink, drawn, matrix).entity(entity);
}

} // namespace host
