// Builds a drawing from the records of a file, of any age, in the file's order.
#pragma once

#include "database/GroupCodes.h"

#include <host/Database.h>

#include <unordered_set>

namespace host {

// `groups` are those after the record's 0 group. Missing and repeated handles are replaced by fresh ones. Every member
// may throw BadGroups, after which the drawing is only fit to be thrown away.
class Loader {
public:
    // The drawing is empty.
    explicit Loader(AcDbDatabase& database);

    // For the value of a group whose kind is Id; the object may come later, or never. Null for handle 0.
    AcDbObjectId idOf(AcDbHandle handle);

    // The name is without its "$".
    void headerVariable(std::wstring name, Groups value);
    // A TABLE record, and a record of that table.
    void table(SymbolKind kind, GroupList groups);
    void symbol(SymbolKind kind, GroupList groups);
    // BLOCK and ENDBLK. Entities between them go into that block; others into model or paper space, by their 67 group.
    void beginBlock(GroupList groups);
    void endBlock(GroupList groups);
    // These take a new object, from createObject() or of a class for unknown records, and read the groups into it. An
    // entity whose groups make none is left out, and its id is null.
    AcDbObjectId entity(std::unique_ptr<AcDbEntity> entity, GroupList groups);
    // An ATTRIB, VERTEX or SEQEND of an entity that has subEntities().
    void subEntity(AcDbObjectId owner, std::unique_ptr<AcDbEntity> entity, GroupList groups);
    // The first must be the root dictionary.
    void object(std::unique_ptr<AcDbObject> object, GroupList groups);

    // Mends owners and layouts, adds all that a drawing must have and this one lacks, and refuses blocks that contain
    // themselves.
    void finish();

private:
    RecordIdentity read(AcDbObject& object, GroupList groups);
    void adoptHandle(AcDbObjectId id, AcDbHandle handle);
    AcDbObjectId place(std::unique_ptr<AcDbObject> object, AcDbHandle handle, AcDbObjectId owner);
    void replace(AcDbObjectId id, std::unique_ptr<AcDbObject> object, AcDbHandle handle);
    AcDbObjectId spaceOf(GroupList groups, AcDbObjectId owner) const;

    AcDbDatabase& database_;
    AcDbObjectId block_;
    std::unordered_set<AcDbObjectId> definedSymbols_; // the others have only been named so far
    std::vector<AcDbObjectId> keepingEntities_;       // those that kept groups of the file
};

} // namespace host
