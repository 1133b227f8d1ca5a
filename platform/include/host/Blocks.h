// Block definitions, of which model space and the layouts' paper spaces are special cases, and their draw order.
#pragma once

#include <host/Entity.h>
#include <host/SymbolTables.h>

#include <unordered_map>

inline constexpr const ACHAR* ACDB_MODEL_SPACE = L"*Model_Space";
inline constexpr const ACHAR* ACDB_PAPER_SPACE = L"*Paper_Space";

class AcDbBlockTableRecordIterator : public host::IdIterator {
public:
    using IdIterator::IdIterator;

    Acad::ErrorStatus getEntityId(AcDbObjectId& id) const { return getCurrent(id); }
    Acad::ErrorStatus getEntity(AcDbEntity*& entity, AcDb::OpenMode mode = AcDb::kForRead) const
    {
        return acdbOpenObject(entity, current(), mode);
    }
};

// The order in which a block's entities are drawn, where it is not that of their handles.
class AcDbSortentsTable : public AcDbObject {
    HOST_CLASS(AcDbSortentsTable)

    // eInvalidInput, changing nothing, when an id is no entity of the block.
    Acad::ErrorStatus moveToTop(const AcDbObjectIdArray& ids);
    Acad::ErrorStatus moveToBottom(const AcDbObjectIdArray& ids);

    // For the host: entities are drawn by rising key.
    std::uint64_t sortKey(AcDbObjectId entity) const;
    void describe(host::GroupFiler& filer) override;

private:
    friend class AcDbBlockTableRecord;

    Acad::ErrorStatus beginMoving(const AcDbObjectIdArray& ids);

    AcDbObjectId block_;
    std::unordered_map<AcDbObjectId, std::uint64_t> keys_;
};

// A space cannot be erased. A reference to an erased definition draws nothing.
class AcDbBlockTableRecord : public AcDbSymbolTableRecord {
    HOST_CLASS(AcDbBlockTableRecord)

    // Defined by the host, so that a record made by a module can outlive the module.
    AcDbBlockTableRecord();

    AcGePoint3d origin() const { return origin_; }
    Acad::ErrorStatus setOrigin(const AcGePoint3d& origin) { return assign(origin_, origin); }
    bool isAnonymous() const { return name()[0] == L'*' && !isLayout(); }
    bool isLayout() const { return !layout_.isNull(); }
    AcDbObjectId getLayoutId() const { return layout_; }
    bool hasAttributeDefinitions() const;

    // The record must be in a drawing (eNoDatabase) and open for write. On success the entity is the drawing's, and is
    // left open for write. eSelfReference when the block would come to contain itself.
    Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity);
    Acad::ErrorStatus appendAcDbEntity(AcDbEntity* entity);

    // The live entities in the order of addition. The caller deletes the iterator.
    Acad::ErrorStatus newIterator(AcDbBlockTableRecordIterator*& iterator) const;
    std::vector<AcDbObjectId> entityIds() const;

    // The caller closes the table. eKeyNotFound when there is none and none is to be made.
    Acad::ErrorStatus getSortentsTable(AcDbSortentsTable*& table, AcDb::OpenMode mode = AcDb::kForRead,
                                       bool createIfNecessary = false);

    // The rest is for the host.

    // What was ever appended, erased entities included.
    const std::vector<AcDbObjectId>& allEntityIds() const;
    // Lists an entity that has just been given this owner.
    void enter(AcDbObjectId entity) const;
    // The BLOCK and ENDBLK records of a file.
    AcDbObjectId beginId() const { return begin_; }
    AcDbObjectId endId() const { return end_; }
    Acad::ErrorStatus setBounds(AcDbObjectId begin, AcDbObjectId end);
    Acad::ErrorStatus setLayoutId(AcDbObjectId layout) { return assign(layout_, layout); }
    AcDbObjectId sortentsTableId() const;

    void describe(host::GroupFiler& filer) override;
    void didClone() override;
    void didAppend() override;
    void didErase(bool erasing) override;
    bool canBeErased() const override { return !isLayout(); }

private:
    AcGePoint3d origin_;
    AcDbObjectId layout_;
    AcDbObjectId begin_;
    AcDbObjectId end_;
    // It only grows, so snapshots share it and appending costs undo nothing.
    std::shared_ptr<std::vector<AcDbObjectId>> entities_;
};
