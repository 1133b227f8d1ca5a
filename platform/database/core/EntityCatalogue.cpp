#include "database/EntityCatalogue.h"

#include "database/Access.h"
#include "database/GroupCodes.h"
#include "database/ObjectExtras.h"
#include "database/ObjectStore.h"
#include "database/SymbolKind.h"
#include "system/Text.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace host {
namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

// Entities by one property that each has exactly one value of. Taking one out moves the last into its place, so that
// both ways cost the same whatever the size.
class Buckets {
public:
    struct Place {
        std::uint32_t key = kNone;
        std::uint32_t at = 0;
    };

    void put(std::uint32_t entity, std::uint32_t key, Place& place)
    {
        if (key >= members_.size())
            members_.resize(key + 1);
        place = {key, static_cast<std::uint32_t>(members_[key].size())};
        members_[key].push_back(entity);
    }

    // `placeOf` finds the place of the entity that moves.
    template <class PlaceOf>
    void take(Place& place, PlaceOf&& placeOf)
    {
        if (place.key == kNone)
            return;
        std::vector<std::uint32_t>& bucket = members_[place.key];
        const std::uint32_t moved = bucket.back();
        bucket[place.at] = moved;
        placeOf(moved).at = place.at;
        bucket.pop_back();
        place = {};
    }

    const std::vector<std::uint32_t>& of(std::uint32_t key) const
    {
        static const std::vector<std::uint32_t> kEmpty;
        return key < members_.size() ? members_[key] : kEmpty;
    }

private:
    std::vector<std::vector<std::uint32_t>> members_;
};

// Small numbers for names, which are compared without regard to case.
class Names {
public:
    std::uint32_t keyOf(std::wstring_view name)
    {
        return keys_.try_emplace(upperCase(name), static_cast<std::uint32_t>(keys_.size())).first->second;
    }
    // kNone for a name never seen.
    std::uint32_t find(std::wstring_view name) const
    {
        const auto found = keys_.find(upperCase(name));
        return found == keys_.end() ? kNone : found->second;
    }

private:
    std::unordered_map<std::wstring, std::uint32_t> keys_;
};

} // namespace

struct EntityCatalogue::State {
    using Property = EntityCatalogue::Property;

    struct Entry {
        Buckets::Place layer;
        Buckets::Place type;
        bool hasApplications = false;
        bool isStale = false;
    };

    explicit State(ObjectStore& store) : objects(store) {}

    Entry& entryOf(std::uint32_t index)
    {
        if (index >= entries.size())
            entries.resize(index + 1);
        return entries[index];
    }

    // The live entity that the index stands for, if the spaces hold it.
    const AcDbEntity* listed(std::uint32_t index) const
    {
        const AcDbObjectId id = objects.idAt(index);
        const Slot* slot = ObjectStore::slotOf(id);
        return slot->chainPosition != 0 && !slot->isErased ? peek<AcDbEntity>(id) : nullptr;
    }

    std::uint32_t layerKeyOf(const AcDbEntity& entity)
    {
        return layerKeys.try_emplace(entity.layerId(), static_cast<std::uint32_t>(layerKeys.size())).first->second;
    }

    // The name of a class's type is kept once for the class.
    std::uint32_t typeKeyOf(const AcDbEntity& entity)
    {
        const ACHAR* name = entity.dxfName();
        if (name != entity.isA()->dxfName())
            return typeNames.keyOf(name);
        const auto [known, isNew] = typeOfClass.try_emplace(entity.isA(), kNone);
        if (isNew)
            known->second = typeNames.keyOf(name);
        return known->second;
    }

    void remove(std::uint32_t index)
    {
        Entry& entry = entryOf(index);
        layers.take(entry.layer, [this](std::uint32_t moved) -> Buckets::Place& { return entries[moved].layer; });
        types.take(entry.type, [this](std::uint32_t moved) -> Buckets::Place& { return entries[moved].type; });
        if (std::exchange(entry.hasApplications, false)) {
            const auto held = applicationsOf.extract(index);
            for (const std::uint32_t key : held.mapped())
                withApplication[key].erase(index);
        }
    }

    void add(std::uint32_t index, const AcDbEntity& entity)
    {
        Entry& entry = entryOf(index);
        layers.put(index, layerKeyOf(entity), entry.layer);
        types.put(index, typeKeyOf(entity), entry.type);
        const Groups& extendedData = entity.extras().extendedData;
        if (extendedData.empty())
            return;
        std::vector<std::uint32_t>& keys = applicationsOf[index];
        for (const Group& group : extendedData) {
            if (group.code != code::kApplication)
                continue;
            const std::uint32_t key = applicationNames.keyOf(group.text());
            if (key >= withApplication.size())
                withApplication.resize(key + 1);
            if (withApplication[key].insert(index).second)
                keys.push_back(key);
        }
        entry.hasApplications = true;
    }

    void refresh(std::uint32_t index)
    {
        entryOf(index).isStale = false;
        remove(index);
        if (const AcDbEntity* entity = listed(index))
            add(index, *entity);
    }

    void upToDate()
    {
        if (!isBuilt) {
            isBuilt = true;
            for (AcDbObjectId id = objects.nextInChain({}); !id.isNull(); id = objects.nextInChain(id))
                refresh(ObjectStore::indexOf(id));
        }
        for (const std::uint32_t index : std::exchange(stale, {}))
            refresh(index);
    }

    // Calls `visit` with each group of store indices that holds entities with that value.
    template <class Visit>
    void forEachGroup(Property property, std::wstring_view name, Visit&& visit);

    ObjectStore& objects;
    bool isBuilt = false;
    std::deque<Entry> entries; // by the entity's index in its store; growing moves none
    std::vector<std::uint32_t> stale;

    Buckets layers;
    std::unordered_map<AcDbObjectId, std::uint32_t> layerKeys;
    Buckets types;
    Names typeNames;
    std::unordered_map<const AcRxClass*, std::uint32_t> typeOfClass;
    Names applicationNames;
    std::vector<std::unordered_set<std::uint32_t>> withApplication; // by the application's key
    std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> applicationsOf;
};

EntityCatalogue::EntityCatalogue(ObjectStore& objects) : state_(std::make_unique<State>(objects)) {}
EntityCatalogue::~EntityCatalogue() = default;

void EntityCatalogue::invalidate(AcDbObjectId id)
{
    if (!state_->isBuilt)
        return;
    const std::uint32_t index = ObjectStore::indexOf(id);
    if (!std::exchange(state_->entryOf(index).isStale, true))
        state_->stale.push_back(index);
}

template <class Visit>
void EntityCatalogue::State::forEachGroup(Property property, std::wstring_view name, Visit&& visit)
{
    upToDate();
    switch (property) {
    case Property::Application:
        if (const std::uint32_t key = applicationNames.find(name); key < withApplication.size())
            visit(withApplication[key]);
        return;
    case Property::Layer:
        for (const auto& [id, key] : layerKeys) {
            // An entity without a layer of its own shows the current one, whichever that is.
            if (id.isNull() || equalsNoCase(symbolName(id), name))
                visit(layers.of(key));
        }
        return;
    case Property::Type:
        visit(types.of(typeNames.find(name)));
        return;
    }
}

std::vector<AcDbObjectId> EntityCatalogue::find(Property property, std::wstring_view name)
{
    std::vector<AcDbObjectId> found;
    state_->forEachGroup(property, name, [&](const auto& indices) {
        for (const std::uint32_t index : indices)
            found.push_back(state_->objects.idAt(index));
    });
    return found;
}

std::size_t EntityCatalogue::count(Property property, std::wstring_view name)
{
    std::size_t found = 0;
    state_->forEachGroup(property, name, [&](const auto& indices) { found += indices.size(); });
    return found;
}

void sortInChainOrder(std::vector<AcDbObjectId>& entities)
{
    std::vector<std::pair<std::uint32_t, AcDbObjectId>> placed;
    placed.reserve(entities.size());
    for (const AcDbObjectId id : entities)
        placed.emplace_back(ObjectStore::slotOf(id)->chainPosition, id);
    std::ranges::sort(placed, {}, &std::pair<std::uint32_t, AcDbObjectId>::first);
    for (std::size_t i = 0; i < placed.size(); ++i)
        entities[i] = placed[i].second;
}

} // namespace host
