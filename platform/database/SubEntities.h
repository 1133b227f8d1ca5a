// The attributes of a block reference or the vertices of a polyline: entities that belong to another entity.
#pragma once

#include "database/Access.h"

#include <memory>
#include <vector>

namespace host {

// A member of the owning entity, which returns it from subEntities(). While the owner is in no drawing they are held
// here; appending the owner gives them ids, and cloning it copies them. The sequence end is looked after as well.
class SubEntities {
public:
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    // Erased ones are still counted: ask isErased().
    template <class T = AcDbEntity>
    const T& at(std::size_t index) const
    {
        return static_cast<const T&>(items_.at(index).entity());
    }
    template <class T = AcDbEntity>
    Editing<T> edit(std::size_t index)
    {
        return Editing<T>(const_cast<T&>(at<T>(index)));
    }
    // Those that are not erased, in order; no ids while the owner is in no drawing.
    std::vector<const AcDbEntity*> live() const;
    std::vector<AcDbObjectId> ids() const;
    // Null until there has been a sub-entity in a drawing.
    AcDbObjectId sequenceEndId() const { return sequenceEnd_; }

    // The owner has called beginChange(). If it is in a drawing the entity gets its id, and is left open for write only
    // on request. Returns the entity.
    AcDbEntity* append(const AcDbEntity& owner, std::unique_ptr<AcDbEntity> entity, bool leaveOpen = false);
    // Erases them all.
    void clear();

    // For the database: the owner has been appended; has been cloned; is being loaded.
    void didAppend(const AcDbEntity& owner);
    void didClone();
    void enter(AcDbObjectId loaded);
    void ensureSequenceEnd(const AcDbEntity& owner);

private:
    // An id, or the entity itself while there is none.
    struct Item {
        explicit Item(AcDbObjectId resident) : id(resident) {}
        explicit Item(std::unique_ptr<AcDbEntity> entity) : loose(std::move(entity)) {}
        Item(const Item& other) : id(other.id), loose(other.loose ? other.loose->cloneEntity() : nullptr) {}
        Item(Item&&) = default;
        Item& operator=(const Item& other) { return *this = Item(other); }
        Item& operator=(Item&&) = default;

        AcDbObjectId id;
        std::unique_ptr<AcDbEntity> loose;

        // A resident part, erased or not, lasts as long as its drawing, so the look-up never comes back empty.
        // NOLINTNEXTLINE(clang-analyzer-core.uninitialized.UndefReturn)
        const AcDbEntity& entity() const { return loose ? *loose : *peek<AcDbEntity>(id, true); }
    };

    std::vector<Item> items_;
    AcDbObjectId sequenceEnd_;
};

// Null for an object that has none.
inline SubEntities* subEntitiesOf(AcDbObject& object)
{
    AcDbEntity* entity = AcDbEntity::cast(&object);
    return entity ? entity->subEntities() : nullptr;
}

} // namespace host
