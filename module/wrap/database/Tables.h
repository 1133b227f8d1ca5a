// What all symbol tables and dictionaries have in common: finding, listing and adding entries.
// A table is given by its id, such as AcDbDatabase::layerTableId(), and is closed again before each function returns.
#pragma once

#include "wrap/Opened.h"

#include <host/Blocks.h>
#include <host/Database.h>
#include <host/Dictionaries.h>
#include <host/Strings.h>

// Failed, leaving the output alone, when the table has no such record.
VykResultCode findRecord(AcDbObjectId tableId, const ACHAR* name, AcDbObjectId& recordId);
VykResultCode findRecordName(AcDbObjectId tableId, AcDbObjectId recordId, CString& name);

// These append, in the order of the table or the block, without what is erased.
VykResultCode appendRecordIds(AcDbObjectId tableId, AcDbObjectIdArray& ids);
VykResultCode appendRecordNames(AcDbObjectId tableId, CStringArray& names);
VykResultCode appendEntityIds(AcDbObjectId blockId, AcDbObjectIdArray& ids);

// Names the new record, adds it and closes it. A refused record is deleted.
VykResultCode addRecord(AcDbObjectId tableId, const ACHAR* name, std::unique_ptr<AcDbSymbolTableRecord> pRecord,
                        AcDbObjectId& recordId);

// Opens an entry of a table or a dictionary by name; KeyNotFound when it is missing. Only the entry is opened in
// `mode`.
template <class Entry, class Container = AcDbSymbolTable>
Opened<Entry> openEntry(AcDbObjectId containerId, const ACHAR* name, AcDb::OpenMode mode = AcDb::kForRead)
{
    AcDbObjectId id;
    const VykResultCode result =
        readObject<Container>(containerId, [&](const Container& container) { return container.getAt(name, id); });
    return succeeded(result) ? Opened<Entry>(id, mode) : Opened<Entry>::failure(result);
}

// Runs `action(Record&)`, as Opened::apply does, on each record in turn, up to the first failure.
template <class Record, class Action>
VykResultCode forEachRecord(AcDbObjectId tableId, AcDb::OpenMode mode, Action&& action)
{
    AcDbObjectIdArray ids;
    VykResultCode result = appendRecordIds(tableId, ids);
    for (int i = 0; succeeded(result) && i < ids.length(); ++i)
        result = Opened<Record>(ids[i], mode).apply(action);
    return result;
}

// Adds a new object to a dictionary that is open for write, in place of what the key held.
template <class Entry>
Opened<Entry> addEntry(AcDbDictionary& dictionary, const ACHAR* key,
                       std::unique_ptr<Entry> pEntry = std::make_unique<Entry>())
{
    return Opened<Entry>::byAdding(std::move(pEntry), [&](Entry* pNew) {
        AcDbObjectId id;
        return dictionary.setAt(key, pNew, id);
    });
}
