// The module's handle on one drawing, and the records that it keeps in dictionaries of its own.
#pragma once

#include "wrap/VykResultCode.h"

#include <host/Database.h>
#include <host/Strings.h>

#include <memory>

class CVykXList;

// The drawing that the current command works on.
AcDbDatabase* workingDatabase();
// The working drawing's model space; null without a drawing.
AcDbObjectId modelSpaceId();
// For optional arguments: `pDb`, or the working drawing when it is null.
AcDbDatabase* orWorkingDatabase(AcDbDatabase* pDb);

// Borrows the working drawing until it is given another. A database that it owns lives until its last copy is gone.
class CVykDatabase {
public:
    CVykDatabase() = default;
    CVykDatabase(const CVykDatabase&) = default;
    CVykDatabase& operator=(const CVykDatabase&) = default;
    virtual ~CVykDatabase() = default;

    AcDbDatabase* get() const { return m_pDb; }
    AcDbDatabase* operator->() const { return m_pDb; }
    VykResultCode getDatabase(AcDbDatabase*& pDb) const;
    VykResultCode setDatabase(AcDbDatabase* pDb, bool owned);
    VykResultCode assign(const CVykDatabase& other); // Failed when `other` owns its database
    VykResultCode copyTo(CVykDatabase& other) const;

    // ---- Documents and files. Names are compared exactly. A failure leaves the wrapper as it was.

    static bool isOpenDocument(const ACHAR* path);
    static VykResultCode getOpenDocumentNames(CStringArray& names); // appends
    VykResultCode attachDocument(const ACHAR* fileName);            // NotFound when it is not open
    VykResultCode readDwg(const ACHAR* path);                       // Failed when it is open as a document
    VykResultCode readDwgAnyway(const ACHAR* path);
    // The drawing's own name, also while the host has it under the name of an automatic save.
    VykResultCode getFileName(CString& name) const;
    VykResultCode save() const;
    VykResultCode saveAs(const ACHAR* path) const;
    static VykResultCode writeEmptyDrawing(const ACHAR* path);

    // ---- Contents

    VykResultCode getCurrentSpaceId(AcDbObjectId& id) const;
    VykResultCode getCurrentLayoutName(CString& name) const;
    // The block of that name, or else the block of the layout of that name; Failed when there is neither.
    VykResultCode getBlockRecordId(const ACHAR* name, AcDbObjectId& id) const;
    // Appends the entities of the block, or of the current space for a null name.
    VykResultCode getEntityIds(AcDbObjectIdArray& ids, const ACHAR* blockName = nullptr) const;
    // Copies the file's current space into model space. Appends those new entities that are in the current space.
    VykResultCode insertDrawing(const ACHAR* path, AcDbObjectIdArray& ids) const;
    VykResultCode wblockCloneObjects(const AcDbObjectIdArray& ids, AcDbObjectId ownerId, AcDbIdMapping& mapping,
                                     AcDb::DuplicateRecordCloning duplicates, bool deferTranslation = false) const;

    // ---- Records. Their dictionary comes with its first record and goes with its last.

    // Replaces the record. An empty list removes it, and gives Failed.
    VykResultCode writeRecord(const ACHAR* dictName, const ACHAR* recordName, const CVykXList& list) const;
    VykResultCode writeXList(const ACHAR* dictName, const ACHAR* recordName, const CVykXList& list) const;
    // KeyNotFound when either is missing. A record stored as extended data is rewritten in record form.
    VykResultCode readRecord(const ACHAR* dictName, const ACHAR* recordName, CVykXList& list) const;
    // A missing record is Ok, a missing dictionary KeyNotFound.
    VykResultCode removeRecord(const ACHAR* dictName, const ACHAR* recordName) const;
    // Ok when it exists, Failed when the dictionary lacks it, KeyNotFound without the dictionary.
    VykResultCode hasRecord(const ACHAR* dictName, const ACHAR* recordName) const;

private:
    AcDbDatabase* m_pDb = workingDatabase();
    std::shared_ptr<AcDbDatabase> m_pOwned; // m_pDb again when it is a side database
};
