// CVykUtil: dictionary paths, and records in extension dictionaries.
#include "wrap/CVykUtil.h"

#include "wrap/database/CVykDatabase.h"
#include "wrap/database/Xrecords.h"

#include <optional>

namespace {

bool isEmpty(const ACHAR* text)
{
    return !text || !*text;
}

struct PathStep {
    CString key;
    std::optional<CString> rest;
};

// A path that begins with the separator is not split at all.
PathStep firstStep(const CString& path)
{
    const int separator = path.Find(CVykUtil::pathSeparatorChar());
    if (separator <= 0)
        return {path, std::nullopt};
    return {path.Left(separator), path.Mid(separator + 1)};
}

// Null when a step is missing.
AcDbObjectId findInDictionary(const AcDbDictionary* pDict, const ACHAR* path)
{
    if (!pDict || isEmpty(path))
        return {};
    const auto [key, rest] = firstStep(path);
    const AcDbObjectId id = pDict->idOf(key);
    return rest ? findInDictionary(Opened<AcDbDictionary>(id).get(), *rest) : id;
}

AcDbObjectId rootId(AcDbDatabase* pDb)
{
    return orWorkingDatabase(pDb)->namedObjectsDictionaryId();
}

AcDbObjectId findPath(const ACHAR* path, AcDbDatabase* pDb)
{
    return findInDictionary(Opened<AcDbDictionary>(rootId(pDb)).get(), path);
}

bool appendEntryNames(AcDbObjectId dictionaryId, CStringArray& names)
{
    return succeeded(readObject<AcDbDictionary>(dictionaryId, [&](const auto& dictionary) {
        for (const auto& entry : dictionary.entries())
            names.Add(entry.name);
    }));
}

bool removeEntry(AcDbObjectId dictionaryId, const ACHAR* key)
{
    return succeeded(
        writeObject<AcDbDictionary>(dictionaryId, [&](auto& dictionary) { return dictionary.remove(key); }));
}

bool storeRecord(AcDbObjectId dictionaryId, const ACHAR* key, const resbuf& data)
{
    return succeeded(writeObject<AcDbDictionary>(
        dictionaryId, [&](auto& dictionary) { return storeXrecord(dictionary, key, data); }));
}

} // namespace

Opened<AcDbObject> CVykUtil::openDictionaryPath(const ACHAR* path, AcDb::OpenMode mode, AcDbDatabase* pDb)
{
    return openObject(findPath(path, pDb), mode);
}

Opened<AcDbObject> CVykUtil::openPathInDictionary(const AcDbDictionary* pDict, const ACHAR* path, AcDb::OpenMode mode)
{
    return openObject(findInDictionary(pDict, path), mode);
}

bool CVykUtil::createDictionaryPath(const ACHAR* path, AcDbDatabase* pDb)
{
    return createPathInDictionary(Opened<AcDbDictionary>(rootId(pDb), AcDb::kForWrite).get(), path);
}

bool CVykUtil::createPathInDictionary(AcDbDictionary* pDict, const ACHAR* path, AcDbObjectId* pNewId)
{
    if (pNewId)
        pNewId->setNull();
    if (!pDict || isEmpty(path))
        return false;
    const auto [key, rest] = firstStep(path);
    if (!rest && pDict->has(key))
        return true;

    const Opened<AcDbDictionary> pChild = openOrAddDictionary(*pDict, key);
    if (rest)
        return createPathInDictionary(pChild.get(), *rest, pNewId);
    if (pChild && pNewId)
        *pNewId = pChild->objectId();
    return static_cast<bool>(pChild);
}

void CVykUtil::listDictionaryPaths(CStringArray& paths, const ACHAR* path)
{
    paths.RemoveAll();
    const Opened<AcDbDictionary> pDict(isEmpty(path) ? rootId(nullptr) : findPath(path, nullptr));
    listDictionaryEntries(pDict.get(), paths);
}

void CVykUtil::listDictionaryEntries(const AcDbDictionary* pDict, CStringArray& paths, const ACHAR* prefix)
{
    if (!pDict)
        return;
    for (const auto& entry : pDict->entries()) {
        const CString line = CString(prefix) + pathSeparator() + entry.name.c_str();
        paths.Add(line);
        listDictionaryEntries(Opened<AcDbDictionary>(entry.id).get(), paths, line);
    }
}

bool CVykUtil::removeDictionaryPath(const ACHAR* path, AcDbDatabase* pDb)
{
    if (isEmpty(path))
        return false;
    const CString text = path;
    const int separator = text.ReverseFind(pathSeparatorChar());
    if (separator <= 0)
        return removeEntry(rootId(pDb), path);
    return removeEntry(findPath(text.Left(separator), pDb), text.Mid(separator + 1));
}

bool CVykUtil::getDictionaryEntryNames(const ACHAR* path, CStringArray& names, AcDbDatabase* pDb)
{
    names.RemoveAll();
    return appendEntryNames(findPath(path, pDb), names);
}

bool CVykUtil::setDictionaryRecord(const ACHAR* path, const ACHAR* recordName, const resbuf* pData, AcDbDatabase* pDb)
{
    return pData && createDictionaryPath(path, pDb) &&
           storeRecord(findPath(path, pDb), isEmpty(recordName) ? path : recordName, *pData);
}

bool CVykUtil::getDictionaryRecord(const ACHAR* path, const ACHAR* recordName, ResbufPtr& pData, AcDbDatabase* pDb)
{
    return succeeded(loadXrecord(findPath(path, pDb), recordName ? recordName : path, pData));
}

bool CVykUtil::removeDictionaryRecord(const ACHAR* path, const ACHAR* recordName, AcDbDatabase* pDb)
{
    return succeeded(writeObject<AcDbDictionary>(
        findPath(path, pDb), [&](auto& dictionary) { dictionary.remove(recordName ? recordName : path); }));
}

int CVykUtil::getExtensionRecordNames(AcDbObjectId id, CStringArray& names)
{
    names.RemoveAll();
    if (const Opened<AcDbObject> pObject = openObject(id, AcDb::kForRead))
        appendEntryNames(pObject->extensionDictionary(), names);
    return names.GetSize();
}

bool CVykUtil::addExtensionRecord(AcDbObjectId id, const ACHAR* name, const resbuf* pData)
{
    const Opened<AcDbObject> pObject = openObject(id, AcDb::kForWrite);
    if (!pObject || isEmpty(name) || !pData)
        return false;
    if (pObject->extensionDictionary().isNull())
        pObject->createExtensionDictionary();
    return storeRecord(pObject->extensionDictionary(), name, *pData);
}

ResbufPtr CVykUtil::getExtensionRecord(AcDbObjectId id, const ACHAR* name)
{
    return getExtensionRecordOf(openObject(id, AcDb::kForRead).get(), name);
}

ResbufPtr CVykUtil::getExtensionRecordOf(const AcDbObject* pObject, const ACHAR* name)
{
    ResbufPtr pData;
    if (pObject && name)
        loadXrecord(pObject->extensionDictionary(), name, pData);
    return pData;
}

bool CVykUtil::removeExtensionRecord(AcDbObjectId id, const ACHAR* name)
{
    const Opened<AcDbObject> pObject = openObject(id, AcDb::kForWrite);
    if (!pObject || isEmpty(name) || pObject->extensionDictionary().isNull())
        return false;
    removeEntry(pObject->extensionDictionary(), name);
    return pObject->releaseExtensionDictionary() == Acad::eOk;
}
