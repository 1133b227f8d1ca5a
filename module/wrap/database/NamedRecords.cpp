// CVykDatabase: the module's records, in dictionaries of their own under the named-object dictionary.
#include "wrap/database/CVykDatabase.h"

#include "wrap/database/CVykXList.h"
#include "wrap/database/Xrecords.h"

namespace {

Opened<AcDbDictionary> openDictionary(const AcDbDatabase& db, const ACHAR* name, AcDb::OpenMode mode)
{
    return openEntry<AcDbDictionary, AcDbDictionary>(db.namedObjectsDictionaryId(), name, mode);
}

} // namespace

VykResultCode CVykDatabase::writeRecord(const ACHAR* dictName, const ACHAR* recordName, const CVykXList& list) const
{
    return writeXList(dictName, recordName, list);
}

VykResultCode CVykDatabase::writeXList(const ACHAR* dictName, const ACHAR* recordName, const CVykXList& list) const
{
    // The old record goes first, in a call that opens the named-object dictionary itself, so it
    // must finish before that dictionary is opened for write below. A missing record is no
    // obstacle, hence the ignored result. A list without items ends with the old record gone and
    // Failed.
    removeRecord(dictName, recordName);
    ResbufPtr pData;
    if (list.count() == 0 || failed(list.toResbuf(pData)))
        return VykResultCode::Failed;
    return writeObject<AcDbDictionary>(m_pDb->namedObjectsDictionaryId(), [&](AcDbDictionary& root) {
        return openOrAddDictionary(root, dictName).apply([&](AcDbDictionary& dictionary) {
            return storeXrecord(dictionary, recordName, *pData);
        });
    });
}

VykResultCode CVykDatabase::readRecord(const ACHAR* dictName, const ACHAR* recordName, CVykXList& list) const
{
    ResbufPtr pData;
    VykResultCode result = openDictionary(*m_pDb, dictName, AcDb::kForRead).apply([&](const auto& dictionary) {
        return loadXrecord(dictionary.objectId(), recordName, pData);
    });
    if (failed(result) || succeeded(list.fromResbuf(pData.get())))
        return result;

    // A record list stumbles only over an application name: this record was stored as extended data.
    CVykXDataList converted;
    // Read first, then switched: with a record's codes fromResbuf() would stop at the application
    // name. The rewritten record has no such name, so the second readRecord() takes the normal
    // path and does not convert again.
    converted.fromResbuf(pData.get());
    converted.convertToRecordCodes();
    result = writeXList(dictName, recordName, converted);
    return failed(result) ? result : readRecord(dictName, recordName, list);
}

VykResultCode CVykDatabase::removeRecord(const ACHAR* dictName, const ACHAR* recordName) const
{
    bool emptied = false;
    const VykResultCode result = openDictionary(*m_pDb, dictName, AcDb::kForWrite).apply([&](auto& dictionary) {
        if (!dictionary.has(recordName))
            return Acad::eOk;
        // Counted before the removal, so 1 means that this record is the last entry.
        emptied = dictionary.numEntries() == 1;
        return dictionary.remove(recordName);
    });
    if (failed(result) || !emptied)
        return result;
    // A dictionary that lost its last record is removed too, after the visit above has ended;
    // writeXList() makes it again when needed.
    return writeObject<AcDbDictionary>(m_pDb->namedObjectsDictionaryId(),
                                       [&](auto& root) { return root.remove(dictName); });
}

// A missing dictionary gives KeyNotFound, a missing record in an existing one Failed.
VykResultCode CVykDatabase::hasRecord(const ACHAR* dictName, const ACHAR* recordName) const
{
    return openDictionary(*m_pDb, dictName, AcDb::kForRead).apply([&](const auto& dictionary) {
        return okIf(dictionary.has(recordName));
    });
}
