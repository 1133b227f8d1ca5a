/*
 * Makes, copies and stores the entities that a compound entity is drawn with. PartMaker builds
 * parts that inherit their look from the whole, storeParts() puts them into a block, and
 * copyParts() takes transformed copies out again. For an explode, standingAlone() replaces what
 * was inherited by real values and handOut() passes the result to the caller. Until then the parts
 * are owned by the Parts vector, so leaving early frees them.
 */
#include "database/blocks/Parts.h"

#include "database/Access.h"
#include "database/SymbolKind.h"

#include <host/Blocks.h>
#include <host/Curves.h>
#include <host/Database.h>

namespace host {
namespace {

bool copyPart(const AcDbEntity& entity, const AcGeMatrix3d& matrix, Parts& parts)
{
    AcDbEntity* copy = nullptr;
    const Acad::ErrorStatus status = entity.getTransformedCopy(matrix, copy);
    if (status == Acad::eOk) {
        parts.emplace_back(copy);
        return true;
    }

    // Only an entity that the matrix would skew is taken apart; any other failure is final. The
    // pieces go through the same steps, so nested references are resolved level by level.
    AcDbVoidPtrArray exploded;
    if (status != Acad::eCannotScaleNonUniformly || entity.explode(exploded) != Acad::eOk)
        return false;
    bool isComplete = true;
    for (void* pointer : exploded) {
        // explode() hands over ownership, so each piece is held here and freed once its copy is
        // made.
        const std::unique_ptr<AcDbEntity> piece(static_cast<AcDbEntity*>(pointer));
        // The compound assignment calls copyPart() even after a failure, so the remaining pieces
        // are still copied.
        isComplete &= copyPart(*piece, matrix, parts);
    }
    return isComplete;
}

} // namespace

void PartMaker::add(std::unique_ptr<AcDbEntity> part, const AcCmColor& color)
{
    // Layer and linetype are ids of a drawing, so without one the part keeps its own. Colour and
    // line weight need none.
    if (database_) {
        part->setLayer(database_->layerZero());
        part->setLinetype(database_->byBlockLinetype());
    }
    part->setColor(color);
    part->setLineWeight(AcDb::kLnWtByBlock);
    parts_.push_back(std::move(part));
}

void PartMaker::addLine(const AcGePoint2d& from, const AcGePoint2d& to, const AcCmColor& color)
{
    add(std::make_unique<AcDbLine>(AcGePoint3d(from), AcGePoint3d(to)), color);
}

AcDbMText& PartMaker::addText(const std::wstring& contents, const AcGePoint2d& location, int attachment, double height,
                              AcDbObjectId style, const AcCmColor& color)
{
    add(std::make_unique<AcDbMText>(), color);
    // The reference is to the entity and not to the vector's element, so it stays valid when more
    // parts are added.
    auto& text = static_cast<AcDbMText&>(*parts_.back());
    text.setContents(contents.c_str());
    text.setLocation(AcGePoint3d(location));
    text.setAttachment(static_cast<AcDbMText::AttachmentPoint>(attachment));
    text.setTextHeight(height);
    text.setTextStyle(style);
    return text;
}

Parts PartMaker::take(const AcGeMatrix3d& matrix)
{
    if (matrix != AcGeMatrix3d::kIdentity) {
        for (const auto& part : parts_)
            part->transformBy(matrix);
    }
    return std::move(parts_);
}

bool copyParts(AcDbObjectId block, const AcGeMatrix3d& matrix, Parts& parts)
{
    const auto* definition = peek<AcDbBlockTableRecord>(block, true);
    if (!definition)
        return false;
    bool isComplete = true;
    for (const AcDbObjectId id : definition->entityIds())
        isComplete &= copyPart(*peek<AcDbEntity>(id), matrix, parts);
    return isComplete;
}

void storeParts(AcDbDatabase& database, AcDbObjectId& block, const wchar_t* newName, Parts parts)
{
    // An existing block is emptied and keeps its id, so that what refers to it shows the new
    // parts. Otherwise `block` is changed to the id of the new record.
    if (const auto* definition = peek<AcDbBlockTableRecord>(block)) {
        for (const AcDbObjectId id : definition->entityIds())
            eraseObject(id);
    } else {
        auto fresh = std::make_unique<AcDbBlockTableRecord>();
        fresh->adoptName(newName);
        block = addSymbol(database, SymbolKind::Block, std::move(fresh));
    }
    for (auto& part : parts)
        appendEntity(block, std::move(part));
}

void setBlockErased(AcDbObjectId block, bool erased)
{
    // Opened even if erased, or it could not be brought back. Named blocks are left alone, since
    // other entities may use them, and nothing is changed when the state is already right.
    const Editing<AcDbBlockTableRecord> definition(block, true);
    if (definition && definition->isAnonymous() && definition->isErased() != erased)
        definition->erase(erased);
}

Parts standingAlone(Parts parts, const AcDbEntity& whole)
{
    // A whole that is in no drawing is judged by the working one.
    const AcDbDatabase* database = databaseOrWorking(whole);
    for (const auto& part : parts) {
        // Only inherited values are replaced: a red line on layer 0 moves to the layer of the
        // whole but stays red.
        if (database && part->layerId() == database->layerZero())
            part->setLayer(whole.layerId());
        if (database && part->linetypeId() == database->byBlockLinetype())
            part->setLinetype(whole.linetypeId());
        if (part->color().isByBlock())
            part->setColor(whole.color());
        if (part->lineWeight() == AcDb::kLnWtByBlock)
            part->setLineWeight(whole.lineWeight());
    }
    return parts;
}

Acad::ErrorStatus handOut(Parts parts, AcDbVoidPtrArray& pieces)
{
    // The array holds bare pointers, so release() is what leaves the caller as the owner.
    for (auto& part : parts)
        pieces.append(part.release());
    return Acad::eOk;
}

} // namespace host
