/*
 * Answers which entities of a block lie near a plan box or point, from a box tree kept for each
 * block that was asked about. A change measures nothing: invalidate only puts entities on their
 * block's stale list, those that show the changed block among them. The next query, bounds or pick
 * passes through upToDate, which moves the stale entities in the tree or loads it anew. boxOf
 * reads the last placement as it stands, and shownExtents does without the index.
 */
#include "database/SpatialIndex.h"

#include "database/Access.h"
#include "database/ObjectStore.h"
#include "database/display/BoxTree.h"
#include "database/display/Measuring.h"

#include <host/Blocks.h>

#include <deque>
#include <unordered_map>
#include <unordered_set>

namespace host {

struct SpatialIndex::State {
    struct Space {
        std::unique_ptr<BoxTree> tree;
        // Found whatever the box, as none bounds them. An entity is here or in the tree, never in
        // both.
        std::unordered_set<AcDbObjectId> endless;
        // Holds an entity at most once, which Placement::isStale sees to.
        std::vector<AcDbObjectId> stale;
    };

    struct Placement {
        // The box under which the entity went into the tree. Removal needs this one, not the box
        // that the entity has by now.
        PlanBox box;
        bool isInTree = false;
        bool isStale = false;
    };

    Placement& placementOf(AcDbObjectId entity)
    {
        // An entity made since the last resize lies past the end, so the deque grows to the
        // store's present size.
        const std::uint32_t index = ObjectStore::indexOf(entity);
        if (index >= placements.size())
            placements.resize(ObjectStore::of(entity)->size());
        return placements[index];
    }

    // Measures the entity anew, and says whether it belongs in the tree.
    bool place(AcDbObjectId id, Space& space)
    {
        const auto* entity = peek<AcDbEntity>(id);
        const Measurement measured = entity ? measure(*entity, Drawn::Everything) : Measurement();
        // This only adds. An entity that stops showing a block stays listed until that block
        // changes, at the cost of one needless measuring.
        for (const AcDbObjectId block : measured.blocks)
            dependents[block].insert(id);
        if (measured.isEndless)
            space.endless.insert(id);
        const bool isInTree = !measured.isEndless && !measured.extents.isEmpty();
        // isStale falls back to false here, so that the next change can list the entity again.
        placementOf(id) = {PlanBox::round(measured.extents), isInTree};
        return isInTree;
    }

    BoxTree::Entry entryOf(AcDbObjectId entity) { return {placementOf(entity).box, ObjectStore::indexOf(entity)}; }

    void build(const AcDbBlockTableRecord& block, Space& space)
    {
        space = {};
        std::vector<BoxTree::Entry> entries;
        for (const AcDbObjectId id : block.allEntityIds()) {
            if (place(id, space))
                entries.push_back(entryOf(id));
        }
        space.tree = std::make_unique<BoxTree>(entries);
    }

    void refresh(Space& space)
    {
        // The order matters: the tree lets go of the old box before place overwrites it, and the
        // id leaves endless before place may put it back.
        for (const AcDbObjectId id : std::exchange(space.stale, {})) {
            if (placementOf(id).isInTree)
                space.tree->remove(entryOf(id));
            space.endless.erase(id);
            if (place(id, space))
                space.tree->insert(entryOf(id));
        }
    }

    const Space& upToDate(const AcDbBlockTableRecord& block)
    {
        // Loading a tree whole is about this much cheaper for each entity than moving one in it.
        constexpr std::size_t kBulkAdvantage = 8;
        Space& space = spaces[block.objectId()];
        // Of 100 entities, 12 stale ones give 96 and are moved singly, while 13 give 104 and the
        // whole tree is built again.
        if (!space.tree || space.stale.size() * kBulkAdvantage > block.allEntityIds().size())
            build(block, space);
        else
            refresh(space);
        return space;
    }

    void markStale(AcDbObjectId entity, AcDbObjectId block)
    {
        // A block that was never asked about needs no list, since its first query measures
        // everything in it.
        const auto space = spaces.find(block);
        if (space != spaces.end() && !std::exchange(placementOf(entity).isStale, true))
            space->second.stale.push_back(entity);
    }

    void markDependentsStale(AcDbObjectId block)
    {
        // The set can be taken out whole, as each user enters itself again when place measures it.
        // No recursion is needed, because users are listed under blocks at any depth.
        if (const auto users = dependents.extract(block)) {
            for (const AcDbObjectId user : users.mapped())
                markStale(user, peek(user, true)->ownerId());
        }
    }

    std::unordered_map<AcDbObjectId, Space> spaces;
    std::deque<Placement> placements; // by the entity's index in its store; growing moves none
    std::unordered_map<AcDbObjectId, std::unordered_set<AcDbObjectId>> dependents; // who shows each block, at any depth
};

SpatialIndex::SpatialIndex() : state_(std::make_unique<State>()) {}
SpatialIndex::~SpatialIndex() = default;

void SpatialIndex::invalidate(AcDbObjectId id)
{
    if (state_->spaces.empty())
        return;
    const auto* entity = peek<AcDbEntity>(id, true);
    // An id that is no entity is taken for a block's, and what shows that block goes stale.
    if (!entity)
        return state_->markDependentsStale(id);
    const AcDbObjectId block = entity->blockId();
    // An entity that belongs to another entity has no place of its own in the index, so its owner
    // is measured again instead.
    state_->markStale(entity->ownerId() == block ? id : entity->ownerId(), block);
    state_->markDependentsStale(block);
}

std::vector<AcDbObjectId> SpatialIndex::query(AcDbObjectId space, const AcDbExtents& box)
{
    const auto* block = peek<AcDbBlockTableRecord>(space);
    if (!block || box.isEmpty())
        return {};
    const State::Space& indexed = state_->upToDate(*block);
    const ObjectStore& objects = *ObjectStore::of(space);
    std::vector<AcDbObjectId> found(indexed.endless.begin(), indexed.endless.end());
    // Boxes are compared here, not shapes, so a hit may still lie outside the area. pick therefore
    // measures distances afterwards.
    for (const std::uint32_t index : indexed.tree->touching(PlanBox::round(box)))
        found.push_back(objects.idAt(index));
    return found;
}

// Flat at z 0, and empty for an entity that is endless, without extents or not yet measured. A
// stale entity still gives its former box.
AcDbExtents SpatialIndex::boxOf(AcDbObjectId entity) const
{
    const std::uint32_t index = ObjectStore::indexOf(entity);
    if (index >= state_->placements.size() || !state_->placements[index].isInTree)
        return {};
    const PlanBox& box = state_->placements[index].box;
    return {AcGePoint3d(box.left, box.bottom, 0), AcGePoint3d(box.right, box.top, 0)};
}

AcDbExtents SpatialIndex::bounds(AcDbObjectId space)
{
    const auto* block = peek<AcDbBlockTableRecord>(space);
    if (!block)
        return {};
    // Endless entities do not count, so a block that holds nothing else has no bounds.
    const std::optional<PlanBox> box = state_->upToDate(*block).tree->bounds();
    if (!box)
        return {};
    return {AcGePoint3d(box->left, box->bottom, 0), AcGePoint3d(box->right, box->top, 0)};
}

AcDbObjectId SpatialIndex::pick(AcDbObjectId space, const AcGePoint2d& point, double aperture)
{
    // Distances that differ by less are equal, so that rounding never prefers the lower of two coincident entities.
    constexpr double kSameDistance = 1e-9;

    const AcGeVector3d reach(aperture, aperture, 0);
    // The box is a square: with an aperture of 3, a point 3 away in both x and y is found, but its
    // distance of 4.24 fails the test below.
    std::vector<AcDbObjectId> near = query(space, {AcGePoint3d(point) - reach, AcGePoint3d(point) + reach});
    sortByDrawOrder(near);
    AcDbObjectId nearest;
    double least = aperture;
    for (const AcDbObjectId id : near) {
        const AcDbEntity& entity = *peek<AcDbEntity>(id);
        if (!isShown(entity))
            continue;
        // Later in draw order wins among equals, since the test admits them. The limit passed
        // along lets distanceTo skip arcs that cannot win.
        if (const double distance = distanceTo(entity, point, least + kSameDistance);
            distance <= least + kSameDistance) {
            // Taking the minimum keeps a run of nearly equal hits from raising the limit a little
            // each time.
            least = std::min(least, distance);
            nearest = id;
        }
    }
    return nearest;
}

AcDbExtents shownExtents(AcDbObjectId block)
{
    AcDbExtents extents;
    if (const auto* record = peek<AcDbBlockTableRecord>(block)) {
        // Takes the measured extents directly, unrounded and with their heights. Endless strokes
        // add nothing to them.
        for (const AcDbObjectId id : record->entityIds())
            extents.addExt(measure(*peek<AcDbEntity>(id), Drawn::Shown).extents);
    }
    return extents;
}

} // namespace host
