// The layer, colour and the other properties that all entities have, and their group codes.
#include "database/DatabaseParts.h"
#include "database/GroupCodes.h"
#include "database/SubEntities.h"

#include <host/Blocks.h>
#include <host/SymbolRecords.h>

using host::SymbolKind;

HOST_DEFINE_ABSTRACT_CLASS(AcDbEntity, AcDbObject);
HOST_DEFINE_CLASS(AcDbSequenceEnd, AcDbEntity, L"SEQEND");

namespace {

AcDbObjectId findFor(const AcDbEntity& entity, SymbolKind kind, const ACHAR* name)
{
    const AcDbDatabase* database = host::databaseOrWorking(entity);
    return database ? host::findSymbol(*database, kind, name) : AcDbObjectId();
}

template <class Record>
Acad::ErrorStatus checkRecord(const AcDbEntity& entity, AcDbObjectId record)
{
    if (record.isNull())
        return Acad::eNullObjectId;
    if (!host::peek<Record>(record))
        return record.isErased() ? Acad::eDeletedEntry : Acad::eWrongObjectType;
    return !entity.database() || entity.database() == record.database() ? Acad::eOk : Acad::eWrongDatabase;
}

// The drawing's own record for one that may be unset, erased or another drawing's. The current one is looked up only
// when it is needed, since that costs a search of the header.
template <class Current>
AcDbObjectId ownRecord(const AcDbDatabase& database, SymbolKind kind, AcDbObjectId record, Current&& current)
{
    if (record.database() == &database && !record.isErased())
        return record;
    const AcDbObjectId namesake = record.isNull() ? record : host::findSymbol(database, kind, host::symbolName(record));
    return namesake.isNull() ? current() : namesake;
}

bool isInPaperSpace(const AcDbEntity& entity)
{
    if (!entity.database() || entity.ownerId() == entity.database()->modelSpaceId())
        return false;
    const auto* block = host::peek<AcDbBlockTableRecord>(entity.blockId());
    return block && block->isLayout() && block->objectId() != entity.database()->modelSpaceId();
}

bool hasLayerInPlace(host::GroupFiler& filer)
{
    while (filer.peek() && filer.peek()->code != host::code::kLayer)
        filer.skip();
    return filer.peek() != nullptr;
}

} // namespace

template <class Change>
Acad::ErrorStatus AcDbEntity::changeProperty(bool doSubents, const Change& change)
{
    if (const Acad::ErrorStatus status = beginChange())
        return status;
    change(*this);
    if (host::SubEntities* parts = doSubents ? subEntities() : nullptr) {
        for (std::size_t index = 0; index < parts->size(); ++index)
            parts->edit(index)->changeProperty(false, change);
        if (const host::Editing<AcDbEntity> end{parts->sequenceEndId()})
            end->changeProperty(false, change);
    }
    return Acad::eOk;
}

AcDbObjectId AcDbEntity::blockId() const
{
    const auto* owner = host::peek<AcDbEntity>(ownerId(), true);
    return owner ? owner->ownerId() : ownerId();
}

const ACHAR* AcDbEntity::layer() const
{
    if (!layer_.isNull())
        return host::symbolName(layer_);
    const AcDbDatabase* database = host::databaseOrWorking(*this);
    return database ? host::symbolName(database->clayer()) : L"0";
}

Acad::ErrorStatus AcDbEntity::setLayer(const ACHAR* name, bool doSubents, bool)
{
    const AcDbObjectId layer = findFor(*this, SymbolKind::Layer, name);
    return layer.isNull() ? Acad::eKeyNotFound : setLayer(layer, doSubents);
}

Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId layer, bool doSubents, bool)
{
    if (const Acad::ErrorStatus status = checkRecord<AcDbLayerTableRecord>(*this, layer))
        return status;
    return changeProperty(doSubents, [&](AcDbEntity& entity) { entity.layer_ = layer; });
}

Acad::ErrorStatus AcDbEntity::setColor(const AcCmColor& color, bool doSubents)
{
    return changeProperty(doSubents, [&](AcDbEntity& entity) {
        entity.color_ = color;
        entity.hasColor_ = true;
    });
}

Acad::ErrorStatus AcDbEntity::setColorIndex(int index, bool doSubents)
{
    AcCmColor color;
    if (const Acad::ErrorStatus status = color.setColorIndex(index))
        return status;
    return setColor(color, doSubents);
}

const ACHAR* AcDbEntity::linetype() const
{
    return linetype_.isNull() ? L"ByLayer" : host::symbolName(linetype_);
}

Acad::ErrorStatus AcDbEntity::setLinetype(const ACHAR* name, bool doSubents)
{
    const AcDbObjectId linetype = findFor(*this, SymbolKind::Linetype, name);
    return linetype.isNull() ? Acad::eKeyNotFound : setLinetype(linetype, doSubents);
}

Acad::ErrorStatus AcDbEntity::setLinetype(AcDbObjectId linetype, bool doSubents)
{
    if (const Acad::ErrorStatus status = checkRecord<AcDbLinetypeTableRecord>(*this, linetype))
        return status;
    return changeProperty(doSubents, [&](AcDbEntity& entity) { entity.linetype_ = linetype; });
}

Acad::ErrorStatus AcDbEntity::setLinetypeScale(double scale, bool doSubents)
{
    if (!std::isfinite(scale) || scale <= 0)
        return Acad::eInvalidInput;
    return changeProperty(doSubents, [&](AcDbEntity& entity) { entity.linetypeScale_ = scale; });
}

Acad::ErrorStatus AcDbEntity::setLineWeight(AcDb::LineWeight weight, bool doSubents)
{
    if (weight < AcDb::kLnWtByLwDefault || weight > AcDb::kLnWt211)
        return Acad::eInvalidInput;
    return changeProperty(doSubents, [&](AcDbEntity& entity) {
        entity.lineWeight_ = weight;
        entity.hasLineWeight_ = true;
    });
}

Acad::ErrorStatus AcDbEntity::setVisibility(AcDb::Visibility visibility, bool doSubents)
{
    return changeProperty(doSubents, [&](AcDbEntity& entity) { entity.invisible_ = visibility != AcDb::kVisible; });
}

Acad::ErrorStatus AcDbEntity::setPropertiesFrom(const AcDbEntity* source, bool doSubents)
{
    if (!source)
        return Acad::eNullEntityPointer;
    return changeProperty(doSubents, [&](AcDbEntity& entity) {
        entity.layer_ = source->layer_;
        entity.linetype_ = source->linetype_;
        entity.linetypeScale_ = source->linetypeScale_;
        entity.color_ = source->color_;
        entity.lineWeight_ = source->lineWeight_;
        entity.hasColor_ = source->hasColor_;
        entity.hasLineWeight_ = source->hasLineWeight_;
        entity.invisible_ = source->invisible_;
        if (entity.database())
            entity.setDatabaseDefaults();
    });
}

void AcDbEntity::setDatabaseDefaults(AcDbDatabase* database)
{
    if (!database)
        database = host::databaseOrWorking(*this);
    if (!database)
        return;
    const AcDbObjectId layer =
        ownRecord(*database, SymbolKind::Layer, layer_, [database] { return database->clayer(); });
    const AcDbObjectId linetype =
        ownRecord(*database, SymbolKind::Linetype, linetype_, [database] { return database->celtype(); });
    // A copy within its drawing has all that already: no change to record.
    if ((layer == layer_ && linetype == linetype_ && hasColor_ && hasLineWeight_) || beginChange() != Acad::eOk)
        return;
    layer_ = layer;
    linetype_ = linetype;
    if (!std::exchange(hasColor_, true))
        color_ = database->cecolor();
    if (!std::exchange(hasLineWeight_, true))
        lineWeight_ = database->celweight();
}

Acad::ErrorStatus AcDbEntity::highlight() const
{
    host::setHighlighted(objectId(), true);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::unhighlight() const
{
    host::setHighlighted(objectId(), false);
    return Acad::eOk;
}

void AcDbEntity::describe(host::GroupFiler& filer)
{
    filer.subclass(L"AcDbEntity");
    if (filer.reading() && filer.medium() == host::Medium::File) {
        // What a file leaves out is ByLayer, not current.
        layer_ = filer.database()->layerZero();
        linetype_ = filer.database()->byLayerLinetype();
        hasColor_ = hasLineWeight_ = true;
    }

    // Some programs write the common properties after the entity's own marker.
    if (filer.reading() && !hasLayerInPlace(filer))
        filer.searchWholeRecord();
    bool paperSpace = !filer.reading() && isInPaperSpace(*this);
    filer.optional(host::code::kPaperSpace, paperSpace);
    filer.symbol(host::code::kLayer, SymbolKind::Layer, layer_);
    filer.symbol(6, SymbolKind::Linetype, linetype_);

    int index = color_.colorIndex();
    std::int32_t trueColor = color_.trueColorCode();
    filer.optional(62, index, AcCmColor::kByLayerIndex);
    filer.optional(420, trueColor, -1);
    filer.optional(370, lineWeight_, AcDb::kLnWtByLayer);
    filer.optional(48, linetypeScale_, 1.0);
    filer.optional(60, invisible_);
    if (filer.reading()) {
        color_ = AcCmColor::fromCodes(index, trueColor);
        hasColor_ = hasColor_ || filer.record().find(62) || color_.isByColor();
        hasLineWeight_ = hasLineWeight_ || filer.record().find(370);
    }
}
