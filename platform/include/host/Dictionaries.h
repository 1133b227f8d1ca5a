// Dictionaries of named objects, and the records and groups that are kept in them.
#pragma once

#include <host/Color.h>
#include <host/Object.h>

#include <map>
#include <string>
#include <vector>

namespace host {
struct DictionaryEntry {
    std::wstring name;
    AcDbObjectId id;
};
} // namespace host

// Walks the entries that were there when it was made.
class AcDbDictionaryIterator {
public:
    explicit AcDbDictionaryIterator(std::vector<host::DictionaryEntry> entries) : entries_(std::move(entries)) {}

    bool done() const { return position_ >= entries_.size(); }
    void next() { ++position_; }
    const ACHAR* name() const { return entries_.at(position_).name.c_str(); }
    AcDbObjectId objectId() const { return entries_.at(position_).id; }
    template <class T>
    Acad::ErrorStatus getObject(T*& object, AcDb::OpenMode mode = AcDb::kForRead) const
    {
        return acdbOpenObject(object, objectId(), mode);
    }

private:
    std::vector<host::DictionaryEntry> entries_;
    std::size_t position_ = 0;
};

// Keys ignore case and are walked in sorted order. An erased object is no entry. A missing key is eKeyNotFound.
class AcDbDictionary : public AcDbObject {
    HOST_CLASS(AcDbDictionary)

    bool has(const ACHAR* key) const { return !idOf(key).isNull(); }
    bool has(AcDbObjectId id) const;
    // Null when there is none.
    AcDbObjectId idOf(const ACHAR* key) const;
    Acad::ErrorStatus getAt(const ACHAR* key, AcDbObjectId& id) const;
    template <class T>
    Acad::ErrorStatus getAt(const ACHAR* key, T*& object, AcDb::OpenMode mode = AcDb::kForRead) const
    {
        object = nullptr;
        const AcDbObjectId id = idOf(key);
        return id.isNull() ? Acad::eKeyNotFound : acdbOpenObject(object, id, mode);
    }
    // The text stays the dictionary's.
    Acad::ErrorStatus nameAt(AcDbObjectId id, const ACHAR*& key) const;
    int numEntries() const;
    std::vector<host::DictionaryEntry> entries() const;
    // The caller deletes it.
    AcDbDictionaryIterator* newIterator() const { return new AcDbDictionaryIterator(entries()); }

    // Adds a new object to the drawing, leaving it open for write, and erases what was under the key. The key "*"
    // stands for a fresh one such as "*A3". eInvalidKey for an empty key; eDuplicateKey for a group's that is taken.
    Acad::ErrorStatus setAt(const ACHAR* key, AcDbObject* object, AcDbObjectId& id);
    // eDuplicateKey when another entry has the new key.
    Acad::ErrorStatus setName(const ACHAR* oldKey, const ACHAR* newKey);
    // The object is erased with its entry.
    Acad::ErrorStatus remove(const ACHAR* key);
    Acad::ErrorStatus remove(AcDbObjectId id);

    // The rest is for the host.

    // Lists an object that is in the drawing already.
    Acad::ErrorStatus enter(const ACHAR* key, AcDbObjectId id);
    Acad::ErrorStatus setTreatElementsAsHard(bool hard) { return assign(hardOwner_, hard); }
    void describe(host::GroupFiler& filer) override;

private:
    struct Entry : host::DictionaryEntry {
        int code = 0; // as the file had it
    };

    std::wstring freshKey();

    std::map<std::wstring, Entry> entries_; // by upper-cased key
    int lastAnonymous_ = 0;
    int cloning_ = 1;
    bool hardOwner_ = false;
};

// A list of values under group codes.
class AcDbXrecord : public AcDbObject {
    HOST_CLASS(AcDbXrecord)

    // A new chain, which is null for an empty record.
    Acad::ErrorStatus rbChain(resbuf** chain) const;
    // eInvalidInput for a type that is no group code of data.
    Acad::ErrorStatus setFromRbChain(const resbuf& chain);

    void describe(host::GroupFiler& filer) override;

private:
    int cloning_ = 1;
};

// An ordered set of entities, named by its key in the group dictionary. Erased entities are not members.
class AcDbGroup : public AcDbObject {
    HOST_CLASS(AcDbGroup)

    AcDbGroup() = default;
    explicit AcDbGroup(const ACHAR* description, bool selectable = true);

    // Empty until the group is in the dictionary.
    const ACHAR* name() const;
    // eDuplicateKey when another group has it, eInvalidKey when no layer could have it either.
    Acad::ErrorStatus setName(const ACHAR* name);
    bool isAnonymous() const { return anonymous_; }
    Acad::ErrorStatus setAnonymous();
    const ACHAR* description() const { return description_.c_str(); }
    Acad::ErrorStatus setDescription(const ACHAR* description);
    bool isSelectable() const { return selectable_; }
    Acad::ErrorStatus setSelectable(bool selectable) { return assign(selectable_, selectable); }

    // eAlreadyInGroup for a member; the second form passes over members. Nothing is added when an id is no live entity.
    Acad::ErrorStatus append(AcDbObjectId entity);
    Acad::ErrorStatus append(const AcDbObjectIdArray& entities);
    Acad::ErrorStatus remove(AcDbObjectId entity);
    Acad::ErrorStatus clear();
    bool has(AcDbObjectId entity) const;
    bool has(const AcDbObject* entity) const { return entity && has(entity->objectId()); }
    int numEntities() const;
    bool isEmpty() const;
    // Replaces `ids` and returns their number.
    int allEntityIds(AcDbObjectIdArray& ids) const;

    // These change the members, so the group may be open for read.
    Acad::ErrorStatus setHighlight(bool on) const;
    Acad::ErrorStatus setColor(const AcCmColor& color) const;

    void describe(host::GroupFiler& filer) override;
    void didAppend() override;

private:
    std::wstring description_;
    std::vector<AcDbObjectId> members_;
    bool anonymous_ = false;
    bool selectable_ = true;
};
