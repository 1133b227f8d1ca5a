// The drawing's tables of named records. Names ignore case. The records are in SymbolRecords.h and Blocks.h.
#pragma once

#include <host/Object.h>

#include <string>
#include <vector>

namespace host {

struct SymbolIndex;

// Walks the ids that were live when it was made. It needs nothing to stay open.
class IdIterator {
public:
    explicit IdIterator(std::vector<AcDbObjectId> ids) : ids_(std::move(ids)) {}

    void start() { position_ = 0; }
    bool done() const { return position_ >= ids_.size(); }
    void step() { ++position_; }

protected:
    AcDbObjectId current() const { return done() ? AcDbObjectId() : ids_[position_]; }
    Acad::ErrorStatus getCurrent(AcDbObjectId& id) const
    {
        id = current();
        return done() ? Acad::eIteratorDone : Acad::eOk;
    }

private:
    std::vector<AcDbObjectId> ids_;
    std::size_t position_ = 0;
};

} // namespace host

class AcDbSymbolTableRecord : public AcDbObject {
    HOST_ABSTRACT_CLASS(AcDbSymbolTableRecord)

    // The text stays the record's.
    const ACHAR* name() const { return name_.c_str(); }
    Acad::ErrorStatus getName(const ACHAR*& name) const;
    // eInvalidSymbolTableName for an empty name or one with any of <>/\":;?*|,=` (a block's may start with *), and
    // eDuplicateRecordName for one that another record of its table has.
    Acad::ErrorStatus setName(const ACHAR* name);

    // For the host: any name, unchecked, for a record that is in no table yet.
    void adoptName(std::wstring name) { name_ = std::move(name); }

protected:
    // The start of every record: the two subclass markers and the name.
    void describeName(host::GroupFiler& filer, const ACHAR* subclass);
    // The same, followed by the flags.
    void describeHead(host::GroupFiler& filer, const ACHAR* subclass);
    bool hasFlag(int flag) const { return (flags_ & flag) != 0; }
    Acad::ErrorStatus setFlag(int flag, bool on) { return assign(flags_, on ? flags_ | flag : flags_ & ~flag); }

    int flags_ = 0;

private:
    std::wstring name_;
};

class AcDbSymbolTableIterator : public host::IdIterator {
public:
    using IdIterator::IdIterator;

    Acad::ErrorStatus getRecordId(AcDbObjectId& id) const { return getCurrent(id); }
    template <class Record>
    Acad::ErrorStatus getRecord(Record*& record, AcDb::OpenMode mode = AcDb::kForRead) const
    {
        return acdbOpenObject(record, current(), mode);
    }
};

// Erased records are never found.
class AcDbSymbolTable : public AcDbObject {
    HOST_CLASS(AcDbSymbolTable)

    AcDbSymbolTable();

    bool has(const ACHAR* name) const { return !idOf(name).isNull(); }
    bool has(AcDbObjectId record) const;
    // eKeyNotFound, leaving `id` as it was.
    Acad::ErrorStatus getAt(const ACHAR* name, AcDbObjectId& id, bool getErased = false) const;
    template <class Record>
    Acad::ErrorStatus getAt(const ACHAR* name, Record*& record, AcDb::OpenMode mode = AcDb::kForRead) const
    {
        record = nullptr;
        const AcDbObjectId id = idOf(name);
        return id.isNull() ? Acad::eKeyNotFound : acdbOpenObject(record, id, mode);
    }

    // The table must be open for write. On success the record is the drawing's, and is left open. A block named "*",
    // or "*" and one letter, is anonymous and gets a fresh name such as "*D12".
    Acad::ErrorStatus add(AcDbObjectId& id, AcDbSymbolTableRecord* record);
    Acad::ErrorStatus add(AcDbSymbolTableRecord* record);

    // In the order of addition. The caller deletes the iterator.
    Acad::ErrorStatus newIterator(AcDbSymbolTableIterator*& iterator) const;
    std::vector<AcDbObjectId> recordIds() const;
    // Null when there is none.
    AcDbObjectId idOf(const ACHAR* name) const;

    // The rest is for the host.

    void describe(host::GroupFiler& filer) override;
    bool canBeErased() const override { return false; }
    // Makes a record of this table findable under its name; `isNew` also lists it.
    void enter(AcDbObjectId record, const ACHAR* name, bool isNew) const;
    std::wstring freshAnonymousName(const ACHAR* requested) const;

private:
    std::shared_ptr<host::SymbolIndex> index_; // only grows, so snapshots share it
};

class AcDbBlockTable : public AcDbSymbolTable {
    HOST_CLASS(AcDbBlockTable)
};

class AcDbLayerTable : public AcDbSymbolTable {
    HOST_CLASS(AcDbLayerTable)
};

class AcDbLinetypeTable : public AcDbSymbolTable {
    HOST_CLASS(AcDbLinetypeTable)
};

class AcDbTextStyleTable : public AcDbSymbolTable {
    HOST_CLASS(AcDbTextStyleTable)
};

class AcDbDimStyleTable : public AcDbSymbolTable {
    HOST_CLASS(AcDbDimStyleTable)

    void describe(host::GroupFiler& filer) override;
};
