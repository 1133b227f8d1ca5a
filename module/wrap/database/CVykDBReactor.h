// Records what happens to a document's drawing for as long as the reactor lives.
#pragma once

#include <host/Database.h>

class AcApDocument;

// An id stands in a list once for each notification. The reactor must end before its document does.
class CVykDBReactor : public AcDbDatabaseReactor {
public:
    explicit CVykDBReactor(AcApDocument& document);
    CVykDBReactor(const CVykDBReactor&) = delete;
    CVykDBReactor& operator=(const CVykDBReactor&) = delete;
    ~CVykDBReactor() override;

    // Only the entities of the space that was current at construction.
    AcDbObjectIdArray getAppendedIds() const { return m_appendedIds; }
    // Those brought back too.
    AcDbObjectIdArray getErasedIds() const { return m_erasedIds; }
    AcDbObjectIdArray getModifiedIds() const { return m_modifiedIds; }

    void objectAppended(const AcDbDatabase* pDb, const AcDbObject* pObject) override;
    void objectErased(const AcDbDatabase* pDb, const AcDbObject* pObject, bool erasing) override;
    void objectModified(const AcDbDatabase* pDb, const AcDbObject* pObject) override;

private:
    AcDbDatabase* m_pDb;
    AcDbObjectId m_currentSpaceId;
    AcDbObjectIdArray m_appendedIds;
    AcDbObjectIdArray m_erasedIds;
    AcDbObjectIdArray m_modifiedIds;
};
