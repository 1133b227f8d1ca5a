/*
 * Opens or makes sub-dictionaries and moves value chains in and out of the xrecords that a
 * dictionary holds.
 */
#include "wrap/database/Xrecords.h"

Opened<AcDbDictionary> openOrAddDictionary(AcDbDictionary& parent, const ACHAR* key)
{
    return parent.has(key) ? Opened<AcDbDictionary>(parent.idOf(key), AcDb::kForWrite)
                           : addEntry<AcDbDictionary>(parent, key);
}

VykResultCode storeXrecord(AcDbDictionary& dictionary, const ACHAR* key, const resbuf& data)
{
    auto pRecord = std::make_unique<AcDbXrecord>();
    // Filled before it is added, so refused data leave the old entry in place.
    const VykResultCode filled = toResult(pRecord->setFromRbChain(data));
    return failed(filled) ? filled : addEntry(dictionary, key, std::move(pRecord)).result();
}

VykResultCode loadXrecord(AcDbObjectId dictionaryId, const ACHAR* key, ResbufPtr& pData)
{
    return openEntry<AcDbXrecord, AcDbDictionary>(dictionaryId, key).apply([&](const AcDbXrecord& record) {
        resbuf* pChain = nullptr;
        const Acad::ErrorStatus status = record.rbChain(&pChain);
        // rbChain() hands over the chain, so pData takes it whatever the status is.
        pData.reset(pChain);
        return status;
    });
}
