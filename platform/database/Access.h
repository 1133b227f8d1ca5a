// The host's own ways to an object. They ignore who has it open, so that drawing, filing and copying always work.
#pragma once

#include <host/Entity.h>

#include <memory>
#include <stdexcept>

namespace host {

// Null when there is no object, or it is erased and that was not asked for.
const AcDbObject* peekObject(AcDbObjectId id, bool evenErased = false);

// Also null for another class. Do not keep the pointer beyond the next change of the drawing.
template <class T = AcDbObject>
const T* peek(AcDbObjectId id, bool evenErased = false)
{
    return T::cast(peekObject(id, evenErased));
}

AcDbObject* beginEditing(AcDbObjectId id);
void endEditing(AcDbObject& object);

// Write access for a scope, whatever the open state and the layer's lock. Empty when peek() would be null.
template <class T = AcDbObject>
class Editing {
public:
    explicit Editing(AcDbObjectId id, bool evenErased = false)
        : object_(peek<T>(id, evenErased) ? static_cast<T*>(beginEditing(id)) : nullptr)
    {}
    // For an object that may be in no drawing.
    explicit Editing(T& object) : object_(&object), loose_(!beginEditing(object.objectId())) {}
    ~Editing()
    {
        if (object_ && !loose_)
            endEditing(*object_);
    }
    Editing(const Editing&) = delete;
    Editing& operator=(const Editing&) = delete;

    explicit operator bool() const { return object_ != nullptr; }
    T* operator->() const { return object_; }
    T& operator*() const
    {
        if (!object_)
            throw std::logic_error("編集するオブジェクトがありません");
        return *object_;
    }

private:
    T* object_;
    bool loose_ = false;
};

// An object opened by the rules (erased objects, locked layers, open modes) for a scope, as a command does it.
template <class T = AcDbEntity>
class Opened {
public:
    Opened(AcDbObjectId id, AcDb::OpenMode mode) : status_(acdbOpenObject(object_, id, mode)) {}
    ~Opened()
    {
        if (object_)
            object_->close();
    }
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;

    Acad::ErrorStatus status() const { return status_; }
    explicit operator bool() const { return object_ != nullptr; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }

private:
    T* object_ = nullptr;
    Acad::ErrorStatus status_;
};

// Appends and closes an entity. Null when the block is none, or would come to contain itself.
AcDbObjectId appendEntity(AcDbObjectId block, std::unique_ptr<AcDbEntity> entity);
// Adds and closes a dictionary's entry. Null when setAt refuses.
AcDbObjectId addEntry(AcDbObjectId dictionary, const wchar_t* key, std::unique_ptr<AcDbObject> object);
// Erases an object if it is live and may be erased.
void eraseObject(AcDbObjectId id);

// The object's drawing, or else the working one, which may be null.
AcDbDatabase* databaseOrWorking(const AcDbObject& object);
// Whether the object and all its owners are there and not erased.
bool isLive(AcDbObjectId id);
// Whether a write is refused by the lock of the entity's layer. The contents of block definitions are never locked.
bool isOnLockedLayer(const AcDbEntity& entity);
// Whether the entity is visible and its layer is on and thawed.
bool isShown(const AcDbEntity& entity);
bool isHighlighted(AcDbObjectId entity);
void setHighlighted(AcDbObjectId entity, bool on);
// The live groups that hold the entity.
std::vector<AcDbObjectId> groupsHolding(AcDbObjectId entity);

} // namespace host
