/*
 * Finds, lists and adds symbol table records through the tables' common base classes, so that one
 * set of functions serves text styles, blocks and layers alike.
 */
#include "wrap/database/Tables.h"

VykResultCode findRecord(AcDbObjectId tableId, const ACHAR* name, AcDbObjectId& recordId)
{
    return readObject<AcDbSymbolTable>(
        tableId, [&](const auto& table) { return okIf(table.getAt(name, recordId) == Acad::eOk); });
}

VykResultCode findRecordName(AcDbObjectId tableId, AcDbObjectId recordId, CString& name)
{
    return readObject<AcDbSymbolTable>(tableId, [&](const auto& table) {
        // An id from another table would open as a record too, so membership is tested first: a
        // layer's id fails when the text style table is given.
        if (!table.has(recordId))
            return VykResultCode::Failed;
        return readObject<AcDbSymbolTableRecord>(recordId, [&](const auto& record) { name = record.name(); });
    });
}

VykResultCode appendRecordIds(AcDbObjectId tableId, AcDbObjectIdArray& ids)
{
    return readObject<AcDbSymbolTable>(tableId,
                                       [&](const auto& table) { ids.append(AcDbObjectIdArray(table.recordIds())); });
}

// Stops at the first record that cannot be opened; the names added before it stay in the array.
VykResultCode appendRecordNames(AcDbObjectId tableId, CStringArray& names)
{
    return forEachRecord<AcDbSymbolTableRecord>(tableId, AcDb::kForRead,
                                                [&](const auto& record) { names.Add(record.name()); });
}

VykResultCode appendEntityIds(AcDbObjectId blockId, AcDbObjectIdArray& ids)
{
    return readObject<AcDbBlockTableRecord>(
        blockId, [&](const auto& block) { ids.append(AcDbObjectIdArray(block.entityIds())); });
}

VykResultCode addRecord(AcDbObjectId tableId, const ACHAR* name, std::unique_ptr<AcDbSymbolTableRecord> pRecord,
                        AcDbObjectId& recordId)
{
    // The name is set first, since the table finds its records by it. When it is refused, the
    // table is not opened and the pointer deletes the record.
    if (const VykResultCode named = toResult(pRecord->setName(name)); failed(named))
        return named;
    return writeObject<AcDbSymbolTable>(tableId, [&](AcDbSymbolTable& table) {
        const auto add = [&](AcDbSymbolTableRecord* pNew) { return table.add(recordId, pNew); };
        return Opened<AcDbSymbolTableRecord>::byAdding(std::move(pRecord), add).result();
    });
}
