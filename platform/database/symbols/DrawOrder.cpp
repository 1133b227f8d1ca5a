/*
 * Keeps the order in which a block's entities are drawn as one number per entity, its key, where a
 * lower key is drawn sooner. An entity with no entry in keys_ has its own handle as key, so a
 * block that nobody rearranged draws in handle order. Both moves first pass through beginMoving,
 * then write new entries to keys_. Sorting, moving and saving read a key through sortKey, which
 * supplies that default.
 */
#include "database/Access.h"
#include "database/DatabaseParts.h"
#include "database/GroupCodes.h"

#include <host/Blocks.h>

#include <unordered_set>

HOST_DEFINE_CLASS(AcDbSortentsTable, AcDbObject, L"SORTENTSTABLE");

namespace {

constexpr int kEntityCode = 331;

void sortByKey(std::vector<AcDbObjectId>& entities, const AcDbSortentsTable* table)
{
    std::vector<std::pair<std::uint64_t, AcDbObjectId>> keyed;
    keyed.reserve(entities.size());
    for (const AcDbObjectId id : entities)
        keyed.emplace_back(table ? table->sortKey(id) : id.handle().value(), id);
    // Pairs with equal keys are compared by id, so the outcome does not depend on the order in
    // which the entities came.
    if (std::is_sorted(keyed.begin(), keyed.end()))
        return;
    std::sort(keyed.begin(), keyed.end());
    std::transform(keyed.begin(), keyed.end(), entities.begin(), [](const auto& pair) { return pair.second; });
}

} // namespace

void host::sortByDrawOrder(std::vector<AcDbObjectId>& entities)
{
    // The block is taken from the first entity alone, so the entities must share one owner. An
    // empty list, or an owner that is not a block, leaves the order as it was.
    const AcDbObject* first = entities.empty() ? nullptr : peek(entities.front(), true);
    if (const auto* block = first ? peek<AcDbBlockTableRecord>(first->ownerId()) : nullptr)
        sortByKey(entities, peek<AcDbSortentsTable>(block->sortentsTableId()));
}

std::uint64_t AcDbSortentsTable::sortKey(AcDbObjectId entity) const
{
    const auto found = keys_.find(entity);
    return found == keys_.end() ? entity.handle().value() : found->second;
}

Acad::ErrorStatus AcDbSortentsTable::beginMoving(const AcDbObjectIdArray& ids)
{
    // One id that is not an entity of block_ rejects the whole call before a key has changed. An
    // empty list passes this test.
    const bool allInBlock = std::all_of(ids.begin(), ids.end(), [&](AcDbObjectId id) {
        const auto* entity = host::peek<AcDbEntity>(id);
        return entity && entity->ownerId() == block_;
    });
    return allInBlock && host::peek<AcDbBlockTableRecord>(block_) ? beginChange() : Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbSortentsTable::moveToTop(const AcDbObjectIdArray& ids)
{
    if (const Acad::ErrorStatus status = beginMoving(ids))
        return status;
    // A fresh handle is above every key so far, and below that of whatever is drawn later.
    std::vector<AcDbObjectId> moved(ids.begin(), ids.end());
    // Handles are dealt in the present drawing order, so the moved entities keep their order among
    // themselves, whatever the order of ids.
    sortByKey(moved, this);
    for (const AcDbObjectId id : moved)
        keys_[id] = block_.database()->parts().objects.takeHandle().value();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSortentsTable::moveToBottom(const AcDbObjectIdArray& ids)
{
    if (const Acad::ErrorStatus status = beginMoving(ids))
        return status;
    // There may be no room below the lowest key, so the keys in use are dealt out again.
    std::vector<AcDbObjectId> order = host::peek<AcDbBlockTableRecord>(block_)->entityIds();
    sortByKey(order, this);
    std::vector<std::uint64_t> keys;
    keys.reserve(order.size());
    for (const AcDbObjectId id : order)
        keys.push_back(sortKey(id));

    const std::unordered_set<AcDbObjectId> moved(ids.begin(), ids.end());
    // With keys A 10, B 20 and C 30, moving C gives the order C, A, B, and the same keys dealt
    // again make C 10, A 20 and B 30. The partition has to be stable, or the entities within each
    // half would change places.
    std::stable_partition(order.begin(), order.end(), [&](AcDbObjectId id) { return moved.contains(id); });
    for (std::size_t position = 0; position < order.size(); ++position) {
        if (sortKey(order[position]) != keys[position])
            keys_[order[position]] = keys[position];
    }
    return Acad::eOk;
}

void AcDbSortentsTable::describe(host::GroupFiler& filer)
{
    filer.subclass(L"AcDbSortentsTable");
    filer.field(host::code::kOwner, block_);
    if (filer.reading()) {
        AcDbObjectId entity;
        // The groups come in pairs, an entity and then its key, so entity carries over from one
        // pass to the next.
        for (const host::Group* group : filer.takeAll({kEntityCode, host::code::kHandle})) {
            if (group->code == kEntityCode)
                entity = group->id();
            else
                keys_[entity] = AcDbHandle(group->text().c_str()).value();
        }
        return;
    }
    std::vector<AcDbObjectId> entities;
    for (const auto& [entity, key] : keys_) {
        if (host::peek(entity))
            entities.push_back(entity);
    }
    sortByKey(entities, this);
    for (const AcDbObjectId entity : entities) {
        ACHAR key[AcDbHandle::kStrSiz];
        AcDbHandle(sortKey(entity)).getIntoAsciiBuffer(key);
        filer.put(kEntityCode, entity);
        filer.put(host::code::kHandle, key);
    }
}
