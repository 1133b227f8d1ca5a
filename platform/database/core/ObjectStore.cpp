// The store's ids, handles and entity chain. Opening and changing are in ObjectChanges.cpp.
#include "database/ObjectStore.h"

#include "database/DrawingFiles.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace host {
namespace {

constexpr std::size_t kWordBits = 64;
// A file may hold any handle, even this one, above which no seed can lie.
constexpr std::uint64_t kGreatestHandle = ~std::uint64_t{0};

} // namespace

// Destroys the objects by index while the chunks still stand, so that a slot looked up from an
// object's destructor still exists.
SlotList::~SlotList()
{
    for (std::size_t index = 0; index < size_; ++index)
        (*this)[index].object.reset();
}

// Adds a chunk whenever the last one is full. Slots already made stay where they are, so a Slot
// reference outlives the growth of the list.
void SlotList::emplace_back()
{
    if ((size_ & kChunkMask) == 0)
        chunks_.push_back(std::make_unique<Slot[]>(kChunkMask + 1));
    ++size_;
}

namespace {

// How far beyond twice the count of handles the array may reach to take in a handle.
constexpr std::uint64_t kDenseSlack = 1024;

} // namespace

// An unused place in the array does not settle the matter: the array may have grown past a handle
// that still lies in sparse_, so the search goes on there.
const std::uint32_t* HandleIndex::find(std::uint64_t handle) const
{
    if (handle < dense_.size() && dense_[handle] != kNone)
        return &dense_[handle];
    if (sparse_.empty())
        return nullptr;
    const auto found = sparse_.find(handle);
    return found == sparse_.end() ? nullptr : &found->second;
}

// size_ counts the handles in array and map together. With 100 of them the array may be stretched
// for handles below 2 * 100 + 1024 = 1224, while 5000 goes into the map. Growing to at least
// double keeps rising handles from resizing it each time.
void HandleIndex::set(std::uint64_t handle, std::uint32_t index)
{
    if (handle >= dense_.size() && handle < 2 * std::uint64_t{size_} + kDenseSlack)
        dense_.resize(std::max<std::size_t>(handle + 1, dense_.size() * 2), kNone);
    if (handle < dense_.size()) {
        // One that came in while it lay beyond the array moves into it.
        if (!sparse_.empty() && sparse_.erase(handle) > 0)
            --size_;
        size_ += dense_[handle] == kNone ? 1 : 0;
        dense_[handle] = index;
        return;
    }
    size_ += sparse_.insert_or_assign(handle, index).second ? 1 : 0;
}

// The list starts with one null entry, so numbering begins at 1. The destructor leaves null in its
// place, so a number is not given out again and ids of a destroyed store do not lead into a later
// one.
ObjectStore::ObjectStore(AcDbDatabase& database)
    : database_(database), number_(static_cast<std::uint32_t>(all_ ? all_->size() : 1))
{
    if (!all_)
        all_ = new std::vector<ObjectStore*>(1);
    all_->push_back(this);
}

ObjectStore::~ObjectStore()
{
    (*all_)[number_] = nullptr;
}

Slot& ObjectStore::slot(AcDbObjectId id)
{
    return slots_[indexOf(id)];
}

// The store's number fills the bits above kIndexBits and the slot's index those below.
AcDbObjectId ObjectStore::idAt(std::size_t index) const
{
    return AcDbObjectId::fromBits(std::uint64_t{number_} << kIndexBits | index);
}

AcDbObjectId ObjectStore::find(AcDbHandle handle) const
{
    const std::uint32_t* const index = indexOfHandle_.find(handle.value());
    return index ? idAt(*index) : AcDbObjectId();
}

// While loading, the slot stays without a handle here; endLoading gives one to each slot that
// still lacks it.
AcDbObjectId ObjectStore::reserve()
{
    slots_.emplace_back();
    const AcDbObjectId id = idAt(size() - 1);
    if (!isLoading_)
        giveHandle(id, takeHandle());
    return id;
}

// A handle seen before gives back its existing id, so a reference and the later definition share
// one slot.
AcDbObjectId ObjectStore::reserve(AcDbHandle handle)
{
    AcDbObjectId id = find(handle);
    if (id.isNull()) {
        slots_.emplace_back();
        id = idAt(size() - 1);
        giveHandle(id, handle);
    }
    return id;
}

// Keeps seed_ above the handles given so far: 0x2F raises it to at least 0x30. For the greatest
// handle, adding one would wrap to zero, so the seed stays there and seedAtTop_ sends takeHandle
// down its other path.
void ObjectStore::giveHandle(AcDbObjectId id, AcDbHandle handle)
{
    slot(id).handle = handle;
    indexOfHandle_.set(handle.value(), indexOf(id));
    if (handle.value() == kGreatestHandle)
        seedAtTop_ = true;
    seed_ = std::max(seed_, handle.value() == kGreatestHandle ? kGreatestHandle : handle.value() + 1);
}

AcDbHandle ObjectStore::takeHandle()
{
    if (!seedAtTop_) {
        const AcDbHandle taken(seed_);
        if (seed_ == kGreatestHandle)
            seedAtTop_ = true;
        else
            ++seed_;
        return taken;
    }
    // With the seed used up, free handles are sought downwards from spare_, passing over those in
    // use.
    while (!find(AcDbHandle(spare_)).isNull())
        --spare_;
    return AcDbHandle(spare_--);
}

// The move at the end destroys what the slot held before, so a caller that still needs that object
// has to release it first, as handOver does.
void ObjectStore::place(AcDbObjectId id, std::unique_ptr<AcDbObject> object, AcDbObjectId owner)
{
    object->id_ = id;
    object->owner_ = owner;
    Slot& placed = slot(id);
    // isNoted belongs to the slot, so putting another object into it does not list its index
    // twice.
    if (!placed.isNoted && isNotedForSaving(*object)) {
        placed.isNoted = true;
        isNotedInOrder_ = isNotedInOrder_ && (noted_.empty() || noted_.back() < indexOf(id));
        noted_.push_back(indexOf(id));
    }
    placed.object = std::move(object);
}

// Gives the ids from index from onwards. The binary search needs sorted indices, so a list that
// got out of order is sorted here, once, and flagged as ordered again.
std::vector<AcDbObjectId> ObjectStore::notedForSaving(std::size_t from) const
{
    // A file names objects before it defines them, so that they are noted out of order while it loads.
    if (!std::exchange(isNotedInOrder_, true))
        std::sort(noted_.begin(), noted_.end());
    std::vector<AcDbObjectId> ids;
    for (auto index = std::lower_bound(noted_.begin(), noted_.end(), from); index != noted_.end(); ++index)
        ids.push_back(idAt(*index));
    return ids;
}

void ObjectStore::endLoading(AcDbHandle leastSeed)
{
    isLoading_ = false;
    // Raised before handles are given out, so that those taken from the seed start no lower than
    // leastSeed.
    seed_ = std::max(seed_, leastSeed.value());
    for (std::size_t index = 0; index < size(); ++index) {
        if (slots_[index].handle.isNull())
            giveHandle(idAt(index), takeHandle());
    }
}

// Positions count from one, which leaves zero for slots outside the chain. The word of bits has to
// exist before markErased sets the entity's bit: the 65th entity has position 65 and index 64,
// hence bit 0 of word 1.
void ObjectStore::addToChain(AcDbObjectId entity)
{
    if (chain_.size() % kWordBits == 0)
        liveInChain_.push_back(0);
    chain_.push_back(entity);
    slot(entity).chainPosition = static_cast<std::uint32_t>(chain_.size());
    markErased(entity, false);
}

// An erased entity keeps its place in the chain and loses only its bit, so bringing it back
// restores the former order.
void ObjectStore::markErased(AcDbObjectId id, bool erased)
{
    Slot& marked = slot(id);
    marked.isErased = erased;
    marked.isHighlighted = false;
    if (marked.chainPosition == 0)
        return;
    const std::size_t index = marked.chainPosition - 1;
    const std::uint64_t bit = std::uint64_t{1} << index % kWordBits;
    std::uint64_t& word = liveInChain_[index / kWordBits];
    word = erased ? word & ~bit : word | bit;
}

// Searches from the last word down. For a word of binary 101, bit_width is 3, so bit 2 is the last
// live entry.
AcDbObjectId ObjectStore::lastInChain() const
{
    for (std::size_t word = liveInChain_.size(); word-- > 0;) {
        if (liveInChain_[word] != 0)
            return chain_[word * kWordBits + std::bit_width(liveInChain_[word]) - 1];
    }
    return {};
}

AcDbObjectId ObjectStore::nextInChain(AcDbObjectId entity) const
{
    std::size_t first = 0;
    if (!entity.isNull()) {
        // As positions count from one, an entity's position is also the index of the entry after
        // it. Zero here means another store's entity or one outside the chain, and the answer is a
        // null id.
        first = of(entity) == this ? slots_[indexOf(entity)].chainPosition : 0;
        if (first == 0)
            return {};
    }
    // Hides the entries before first in its own word only; later words are taken whole. With first
    // at 3, bits 0 to 2 are dropped.
    std::uint64_t wanted = ~std::uint64_t{0} << first % kWordBits;
    for (std::size_t word = first / kWordBits; word < liveInChain_.size(); ++word) {
        if (const std::uint64_t live = liveInChain_[word] & wanted)
            return chain_[word * kWordBits + std::countr_zero(live)];
        wanted = ~std::uint64_t{0};
    }
    return {};
}

} // namespace host
