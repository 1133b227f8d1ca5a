// What every object of a drawing has: identity, open modes, erasing, extended data and an extension dictionary.
#pragma once

#include <host/ObjectId.h>
#include <host/RuntimeClass.h>

#include <memory>
#include <utility>

namespace AcDb {
enum OpenMode { kForRead = 0, kForWrite = 1 };
}

namespace host {
class GroupFiler;
class ObjectStore;
struct ObjectExtras;
} // namespace host

// An object made with `new` belongs to its maker, who may change it freely and must delete it. Adding it to a drawing
// hands it to the drawing and leaves it open for write: from then on it is closed, never deleted. Setters of an object
// in a drawing answer eNotOpenForWrite unless it is open for write.
class AcDbObject {
public:
    virtual ~AcDbObject();

    static AcRxClass* desc();
    static AcDbObject* cast(AcDbObject* object) { return object; }
    static const AcDbObject* cast(const AcDbObject* object) { return object; }
    virtual AcRxClass* isA() const = 0;
    bool isKindOf(const AcRxClass* other) const { return isA()->isDerivedFrom(other); }

    // All null while the object is in no drawing.
    AcDbObjectId objectId() const { return id_; }
    AcDbObjectId id() const { return id_; }
    AcDbObjectId ownerId() const { return owner_; }
    AcDbDatabase* database() const { return id_.database(); }

    // Does nothing to an object that is in no drawing.
    Acad::ErrorStatus close();
    Acad::ErrorStatus upgradeOpen();
    bool isWriteEnabled() const;

    Acad::ErrorStatus erase(bool erasing = true);
    bool isErased() const { return id_.isErased(); }

    // A copy that is in no drawing, with the extended data and any attributes or vertices. The caller owns it.
    AcDbObject* clone() const;
    // The replacement, which is in no drawing, takes this object's id, handle and place, and is left open for write.
    // After eOk this object is in no drawing and the caller deletes it.
    Acad::ErrorStatus handOverTo(AcDbObject* replacement, bool keepXData = true, bool keepExtensionDictionary = true);

    // A new chain that starts with the 1001 name, or null when there is none; all applications' data for a null name.
    resbuf* xData(const ACHAR* application = nullptr) const;
    // Replaces the data of each application that the chain names; a name alone removes them. The applications must be
    // registered (eRegappIdNotFound), and the chain must start with 1001 and hold codes from 1000 up (eBadDxfSequence).
    Acad::ErrorStatus setXData(const resbuf* chain);

    AcDbObjectId extensionDictionary() const;
    // eAlreadyInDb when there is one.
    Acad::ErrorStatus createExtensionDictionary();
    // Erases the dictionary if it is empty, and else answers eContainerNotEmpty.
    Acad::ErrorStatus releaseExtensionDictionary();

    // The rest is for the host.

    // The record's name in files and filters.
    virtual const ACHAR* dxfName() const { return isA()->dxfName(); }
    // The class's group codes, for reading and writing alike; an override calls its base first. See GroupCodes.h.
    virtual void describe(host::GroupFiler&) {}
    // A member-wise copy and its way back, which HOST_CLASS supplies.
    virtual std::unique_ptr<AcDbObject> snapshot() const = 0;
    virtual void restore(const AcDbObject& earlier) = 0;

    // The hooks may change the object. None is called by loading or by undo.
    virtual void didClone() {}                 // on the new copy, before it is in a drawing
    virtual void didAppend() {}                // it has just got its id and owner
    virtual void willClose() {}                // it is new or was changed, and is being closed
    virtual void didErase(bool /*erasing*/) {} // or was brought back
    virtual void prepareForSaving() {}         // the last chance to add objects before the file is written; only
                                               // for what the store notes (isNotedForSaving())
    virtual bool canBeErased() const { return true; }

    // The parts that few objects have (database/ObjectExtras.h). Call beginChange() before changing them.
    const host::ObjectExtras& extras() const;
    host::ObjectExtras& editExtras();

    // Every setter starts with this: it checks the open mode, keeps the old state for undo and tells the index.
    Acad::ErrorStatus beginChange();

protected:
    AcDbObject();
    // The copy is in no drawing; assignment leaves the id alone.
    AcDbObject(const AcDbObject& other);
    AcDbObject& operator=(const AcDbObject& other);

    // A whole plain setter: return assign(radius_, radius);
    template <class Member, class Value>
    Acad::ErrorStatus assign(Member& member, Value&& value)
    {
        const Acad::ErrorStatus status = beginChange();
        if (status == Acad::eOk)
            member = std::forward<Value>(value);
        return status;
    }

private:
    friend class host::ObjectStore;

    AcDbObjectId id_;
    AcDbObjectId owner_;
    std::unique_ptr<host::ObjectExtras> extras_;
};

namespace host {
Acad::ErrorStatus openObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                             const AcRxClass* kind);
}

// Many may read, or one may write. Fails, leaving `object` null, with eNullObjectId, eUnknownHandle, eWasErased,
// eNotThatKindOfClass, eWasOpenForRead, eWasOpenForWrite or, to write an entity on a locked layer, eOnLockedLayer.
template <class T>
Acad::ErrorStatus acdbOpenObject(T*& object, AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead,
                                 bool openErased = false)
{
    AcDbObject* opened = nullptr;
    const Acad::ErrorStatus status = host::openObject(opened, id, mode, openErased, T::desc());
    object = static_cast<T*>(opened);
    return status;
}
