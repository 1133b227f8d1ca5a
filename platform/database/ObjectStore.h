// The objects of one drawing: their ids and handles, who has them open, and the record of their changes.
#pragma once

#include <host/Object.h>

#include <memory>
#include <unordered_map>
#include <vector>

class AcDbDatabaseReactor;

namespace host {

// What an id stands for. A handle that a file refers to without defining it has a slot and no object.
struct Slot {
    std::unique_ptr<AcDbObject> object;
    AcDbHandle handle;
    std::uint32_t undoStamp = 0;
    std::uint32_t chainPosition = 0; // counted from 1; 0 when it is not in the chain
    std::uint16_t readers = 0;
    std::uint8_t editors = 0;
    bool isWriting : 1 = false;
    bool isErased : 1 = false;
    bool isUndone : 1 = false; // its creation was undone, so it can never come back
    bool isNew : 1 = false;    // not closed since it was added
    bool isChanged : 1 = false;
    bool isHighlighted : 1 = false;
    bool isNoted : 1 = false; // among ObjectStore::notedForSaving()
};

// The slots by index, in chunks of a fixed size: growing moves none, and the list of chunks is short enough to stay in
// the cache, so that an index finds its slot with one miss rather than two.
class SlotList {
public:
    SlotList() = default;
    SlotList(const SlotList&) = delete;
    SlotList& operator=(const SlotList&) = delete;
    // In the order of the slots.
    ~SlotList();

    std::size_t size() const { return size_; }
    Slot& operator[](std::size_t index) { return chunks_[index >> kChunkBits][index & kChunkMask]; }
    const Slot& operator[](std::size_t index) const { return chunks_[index >> kChunkBits][index & kChunkMask]; }
    void emplace_back();

private:
    static constexpr unsigned kChunkBits = 10;
    static constexpr std::size_t kChunkMask = (std::size_t{1} << kChunkBits) - 1;

    std::vector<std::unique_ptr<Slot[]>> chunks_;
    std::size_t size_ = 0;
};

// Slot indices by handle. The handles that the drawing counts out itself lie close together, from 1 up: those are found
// by position in an array, which grows as they are counted out and costs no allocation for each entry; a handle far
// beyond them, as a file may hold, goes into a map.
class HandleIndex {
public:
    // Null when the handle has no slot.
    const std::uint32_t* find(std::uint64_t handle) const;
    void set(std::uint64_t handle, std::uint32_t index);
    void reserve(std::size_t count) { dense_.reserve(size_ + count); }

private:
    static constexpr std::uint32_t kNone = ~std::uint32_t{0};

    std::vector<std::uint32_t> dense_; // by handle, kNone where there is none
    std::unordered_map<std::uint64_t, std::uint32_t> sparse_;
    std::size_t size_ = 0;
};

class ObjectStore {
public:
    explicit ObjectStore(AcDbDatabase& database);
    ~ObjectStore();
    ObjectStore(const ObjectStore&) = delete;
    ObjectStore& operator=(const ObjectStore&) = delete;

    // Both null for a null id and for one whose drawing is gone.
    static ObjectStore* of(AcDbObjectId id)
    {
        const std::uint64_t number = id.bits() >> kIndexBits;
        return all_ && number < all_->size() ? (*all_)[number] : nullptr;
    }
    static Slot* slotOf(AcDbObjectId id)
    {
        ObjectStore* store = of(id);
        return store && indexOf(id) < store->size() ? &store->slots_[indexOf(id)] : nullptr;
    }
    AcDbDatabase& database() const { return database_; }

    // All ids, whatever their state, are idAt(0) to idAt(size() - 1).
    std::size_t size() const { return slots_.size(); }
    AcDbObjectId idAt(std::size_t index) const;
    static std::uint32_t indexOf(AcDbObjectId id) { return static_cast<std::uint32_t>(id.bits()); }
    // Null when the handle is unknown.
    AcDbObjectId find(AcDbHandle handle) const;
    // Above every handle in use, unless one is the greatest of all; then that one.
    AcDbHandle handleSeed() const { return AcDbHandle(seed_); }
    // Counted on from the seed; once it can go no higher, counted down from the top past the handles in use.
    AcDbHandle takeHandle();

    // Takes a new object over, completes it (current properties, sub-entities), lists it in its block and tells the
    // reactors. It is left open for write.
    AcDbObjectId add(AcDbObject* object, AcDbObjectId owner);
    AcDbObjectId addClosed(std::unique_ptr<AcDbObject> object, AcDbObjectId owner);
    static void setOwner(AcDbObject& object, AcDbObjectId owner) { object.owner_ = owner; }

    // Loading and copying give ids to objects that are still to come. While a file loads, what has no handle waits for
    // one until the file's own are all known.
    AcDbObjectId reserve(AcDbHandle handle);
    AcDbObjectId reserve();
    void addAt(AcDbObjectId id, AcDbObject* object, AcDbObjectId owner);
    // Puts an object there as it is, closed, in place of any other.
    void place(AcDbObjectId id, std::unique_ptr<AcDbObject> object, AcDbObjectId owner);
    void giveHandle(AcDbObjectId id, AcDbHandle handle);
    bool isLoading() const { return isLoading_; }
    void beginLoading() { isLoading_ = true; }
    /// Makes room for handles of `count` more objects at once, rather than in many steps while a large file loads.
    void expectHandles(std::size_t count) { indexOfHandle_.reserve(count); }
    void endLoading(AcDbHandle leastSeed);

    // The objects that saving looks at beyond writing their records (isNotedForSaving() in DrawingFiles.h), in the
    // order of the store, from the index on. A slot once noted stays so whatever becomes of its object: the caller
    // checks each. Saving so need not look at every object.
    std::vector<AcDbObjectId> notedForSaving(std::size_t from = 0) const;
    std::size_t notedCount() const { return noted_.size(); }

    Acad::ErrorStatus open(AcDbObjectId id, AcDb::OpenMode mode, bool openErased);
    Acad::ErrorStatus close(AcDbObjectId id);
    Acad::ErrorStatus beginChange(AcDbObjectId id);
    Acad::ErrorStatus erase(AcDbObjectId id, bool erasing);
    Acad::ErrorStatus handOver(AcDbObjectId id, AcDbObject* replacement);
    // Ends a change, as closing does: the object's hook, then the reactors.
    void finishChange(AcDbObjectId id);

    std::size_t openCount() const { return openCount_; }
    std::vector<AcDbObjectId> openIds() const;
    // After a command that left objects open.
    void closeAll();

    // The chain of the spaces' live entities in the order of creation. A null id stands before the first.
    void addToChain(AcDbObjectId entity);
    AcDbObjectId lastInChain() const;
    AcDbObjectId nextInChain(AcDbObjectId entity) const;

    std::vector<AcDbDatabaseReactor*> reactors;
    // Tells the reactors that the drawing is about to go, and forgets them.
    void sayGoodbye();

private:
    static constexpr int kIndexBits = 32;

    // By number. Numbers are never used twice, which keeps the ids of a deleted drawing harmless; 0 is that of the null
    // id. Made with the first store, the list outlives every static drawing.
    static inline std::vector<ObjectStore*>* all_ = nullptr;

    Slot& slot(AcDbObjectId id);
    void noteChange(AcDbObjectId id);
    void keepForUndo(AcDbObjectId id);
    void putBack(AcDbObjectId id, const AcDbObject& earlier);
    // These record the change that reverts them, as putBack() does, so that undo keeps what redo needs.
    void setUndone(AcDbObjectId id, bool undone);
    void restoreErased(AcDbObjectId id, bool erased);
    void markErased(AcDbObjectId id, bool erased);
    void tellErased(AcDbObjectId id, bool erased);
    template <class Notification>
    void notify(const Notification& notification);

    AcDbDatabase& database_;
    std::uint32_t number_; // the upper half of this drawing's ids
    SlotList slots_;
    HandleIndex indexOfHandle_;
    std::vector<AcDbObjectId> chain_;
    std::vector<std::uint64_t> liveInChain_;   // a bit each, so that erased stretches are crossed by the word
    mutable std::vector<std::uint32_t> noted_; // indices, put in order when they are asked for
    mutable bool isNotedInOrder_ = true;
    std::uint64_t seed_ = 1;
    bool seedAtTop_ = false;                      // the greatest handle of all is in use
    std::uint64_t spare_ = ~std::uint64_t{0} - 1; // once the seed is at the top, no handle above this is free
    std::size_t openCount_ = 0;
    bool isLoading_ = false;
};

} // namespace host
