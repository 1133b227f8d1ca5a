#include "editor/Picking.h"

#include "database/Access.h"
#include "database/DatabaseParts.h"
#include "database/Primitives.h"
#include "editor/Drawing.h"
#include "editor/Screen.h"
#include "editor/SelectionSets.h"
#include "editor/SystemVariables.h"
#include "editor/Values.h"
#include "system/Frontend.h"

#include <host/Blocks.h>
#include <host/Dictionaries.h>
#include <host/EntityLists.h>
#include <host/SymbolRecords.h>

#include <algorithm>
#include <bit>

namespace host {
namespace {

bool isShownEntity(AcDbObjectId id)
{
    const auto* const entity = peek<AcDbEntity>(id);
    return entity && isShown(*entity);
}

std::vector<AcDbObjectId> entitiesOfCurrentSpace()
{
    return peek<AcDbBlockTableRecord>(drawing().currentSpaceId())->entityIds();
}

void addShownMembers(const AcDbGroup& group, SelectionSet& set)
{
    AcDbObjectIdArray members;
    group.allEntityIds(members);
    for (const AcDbObjectId member : members) {
        if (isShownEntity(member))
            set.add(member);
    }
}

// Many ids of one drawing, as a large window's are, are put in order by a bit for each slot of the drawing, which takes
// a pass over the slots' bits rather than a sort.
void sortById(std::vector<AcDbObjectId>& ids)
{
    constexpr std::size_t kFewIds = 1024;
    constexpr std::size_t kWordBits = 64;
    const ObjectStore* const store = ids.empty() ? nullptr : ObjectStore::of(ids.front());
    if (ids.size() < kFewIds || !store ||
        std::ranges::any_of(ids, [store](AcDbObjectId id) { return ObjectStore::of(id) != store; })) {
        std::ranges::sort(ids);
        return;
    }
    std::vector<std::uint64_t> words((store->size() + kWordBits - 1) / kWordBits);
    for (const AcDbObjectId id : ids) {
        const std::uint32_t index = ObjectStore::indexOf(id);
        words[index / kWordBits] |= std::uint64_t{1} << index % kWordBits;
    }
    std::vector<AcDbObjectId> sorted;
    sorted.reserve(ids.size());
    for (std::size_t word = 0; word < words.size(); ++word) {
        for (std::uint64_t bits = words[word]; bits != 0; bits &= bits - 1)
            sorted.push_back(store->idAt(word * kWordBits + static_cast<std::size_t>(std::countr_zero(bits))));
    }
    // An id that came twice keeps both places.
    if (sorted.size() == ids.size())
        ids = std::move(sorted);
    else
        std::ranges::sort(ids);
}

// Each handle is looked up once, not at every comparison.
std::vector<AcDbObjectId> sortedByHandle(std::vector<AcDbObjectId> ids)
{
    std::vector<std::pair<AcDbHandle, AcDbObjectId>> keyed;
    keyed.reserve(ids.size());
    for (const AcDbObjectId id : ids)
        keyed.emplace_back(id.handle(), id);
    if (!std::ranges::is_sorted(keyed, {}, &std::pair<AcDbHandle, AcDbObjectId>::first))
        std::ranges::sort(keyed, {}, &std::pair<AcDbHandle, AcDbObjectId>::first);
    for (std::size_t i = 0; i < keyed.size(); ++i)
        ids[i] = keyed[i].second;
    return ids;
}

void addToPickFirst(const std::vector<AcDbObjectId>& entities)
{
    SelectionSet set(std::move(overlay().selected));
    set.add(withTheirGroups(entities));
    overlay().selected = set.ids();
}

} // namespace

std::optional<AcDbObjectId> entityAt(const AcGePoint3d& point)
{
    const AcDbObjectId id =
        drawing().parts().index.pick(drawing().currentSpaceId(), point.convert2d(), frontend().pickReach());
    return id.isNull() ? std::nullopt : std::optional(id);
}

std::vector<AcDbObjectId> entitiesIn(const Outline& outline, bool crossing)
{
    SpatialIndex& index = drawing().parts().index;
    std::vector<AcDbObjectId> ids = index.query(drawing().currentSpaceId(), outline.extents());
    // The index gives them by place; in the order of their ids, the objects and their handles, which mostly follow
    // that order, are read one after another in memory, and the sort by handle finds little to move.
    sortById(ids);
    std::erase_if(ids, [&](AcDbObjectId id) {
        if (!isShownEntity(id))
            return true;
        // Most of a large window's entities lie well inside it, and most of those near a fence clear of it: they need
        // not be drawn to tell.
        const AcDbExtents box = index.boxOf(id);
        if (outline.surelyHolds(box))
            return false;
        if (outline.surelyMisses(box))
            return true;
        const Primitives picture = primitivesOf(*peek<AcDbEntity>(id));
        return !(crossing ? outline.meets(picture) : outline.holds(picture));
    });
    return sortedByHandle(std::move(ids));
}

std::optional<AcDbObjectId> lastShownEntity()
{
    const auto& ids = peek<AcDbBlockTableRecord>(drawing().currentSpaceId())->allEntityIds();
    const auto found = std::find_if(ids.rbegin(), ids.rend(), isShownEntity);
    return found == ids.rend() ? std::nullopt : std::optional(*found);
}

std::vector<AcDbObjectId> thawedEntities()
{
    std::vector<AcDbObjectId> ids = entitiesOfCurrentSpace();
    std::erase_if(ids, [](AcDbObjectId id) {
        const auto* const layer = peek<AcDbLayerTableRecord>(peek<AcDbEntity>(id)->layerId());
        return layer && layer->isFrozen();
    });
    return ids;
}

std::vector<AcDbObjectId> allEntities()
{
    std::vector<AcDbObjectId> ids;
    for (ads_name entity{}; acdbEntNext(entity, entity) == RTNORM;)
        ids.push_back(idOf(entity));
    return ids;
}

std::vector<AcDbObjectId> withTheirGroups(const std::vector<AcDbObjectId>& entities)
{
    constexpr int kPicksGroups = 1;
    if (!(integerVariable(L"PICKSTYLE") & kPicksGroups))
        return entities;

    SelectionSet set;
    std::unordered_set<AcDbObjectId> groupsSeen;
    for (const AcDbObjectId entity : entities) {
        set.add(entity);
        for (const AcDbObjectId id : groupsHolding(entity)) {
            const auto* const group = peek<AcDbGroup>(id);
            if (group->isSelectable() && groupsSeen.insert(id).second)
                addShownMembers(*group, set);
        }
    }
    return set.ids();
}

bool pickFirstAt(const AcGePoint3d& point)
{
    const auto picked = entityAt(point);
    if (picked)
        addToPickFirst({*picked});
    return picked.has_value();
}

void pickFirstIn(const AcGePoint3d& corner, const AcGePoint3d& opposite, bool crossing)
{
    addToPickFirst(entitiesIn(Outline::rectangle(corner, opposite), crossing));
}

} // namespace host
