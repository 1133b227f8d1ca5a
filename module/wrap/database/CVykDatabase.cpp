/*
 * Wraps a drawing database that is either borrowed, as from the open document, or owned after
 * being read from a file. setDatabase() is where both kinds are bound, and it decides what happens
 * to a database owned before. Block and layout names are resolved to a block record, whose
 * entities are then listed. insertDrawing() combines these parts: it reads a file through a
 * temporary wrapper, extracts its current space and inserts that. Apart from save() and saveAs(),
 * the methods that use the bound database expect one to be set.
 */
#include "wrap/database/CVykDatabase.h"

#include "wrap/database/CVykDBReactor.h"
#include "wrap/database/CVykLayout.h"
#include "wrap/database/Tables.h"

#include <host/Documents.h>
#include <host/Layouts.h>

#include <algorithm>

namespace {

// Empty for a drawing that has no file.
CString fileNameOf(const AcDbDatabase& db)
{
    const ACHAR* name = nullptr;
    return db.getFilename(name) == Acad::eOk ? name : L"";
}

// The host has one document at a time.
AcApDocument* openDocument()
{
    AcApDocument* pDocument = acDocManagerPtr()->curDocument();
    return pDocument && pDocument->database() ? pDocument : nullptr;
}

// A new drawing of the entities in the file's current space.
VykResultCode extractCurrentSpace(const ACHAR* path, std::unique_ptr<AcDbDatabase>& pExtract)
{
    // This wrapper owns the database read from the file and frees it on return. The extract is a
    // separate database and outlives it.
    CVykDatabase source;
    AcDbObjectIdArray ids;
    VykResultCode result = source.readDwgAnyway(path);
    if (succeeded(result))
        result = source.getEntityIds(ids);
    if (failed(result))
        return result;

    AcDbDatabase* pNew = nullptr;
    result = toResult(source->wblock(pNew, ids, AcGePoint3d::kOrigin));
    // The pointer is taken over before the result is looked at, so whatever wblock() created is
    // freed in either case.
    pExtract.reset(pNew);
    return result;
}

} // namespace

AcDbDatabase* workingDatabase()
{
    return acdbHostApplicationServices()->workingDatabase();
}

AcDbObjectId modelSpaceId()
{
    const AcDbDatabase* pDb = workingDatabase();
    return pDb ? pDb->modelSpaceId() : AcDbObjectId();
}

AcDbDatabase* orWorkingDatabase(AcDbDatabase* pDb)
{
    return pDb ? pDb : workingDatabase();
}

VykResultCode CVykDatabase::getDatabase(AcDbDatabase*& pDb) const
{
    pDb = m_pDb;
    return VykResultCode::Ok;
}

VykResultCode CVykDatabase::setDatabase(AcDbDatabase* pDb, bool owned)
{
    // Binding the database that is already owned must not reset the holder, since that would
    // delete the very database being bound. Ownership then stays, whatever the flag says. Any
    // other database owned so far is deleted here.
    if (pDb != m_pOwned.get())
        m_pOwned.reset(owned ? pDb : nullptr);
    m_pDb = pDb;
    return VykResultCode::Ok;
}

VykResultCode CVykDatabase::assign(const CVykDatabase& other)
{
    // A wrapper that owns its database is refused, and this one then stays as it was.
    return other.m_pOwned ? VykResultCode::Failed : other.copyTo(*this);
}

VykResultCode CVykDatabase::copyTo(CVykDatabase& other) const
{
    other = *this;
    return VykResultCode::Ok;
}

bool CVykDatabase::isOpenDocument(const ACHAR* path)
{
    CStringArray names;
    getOpenDocumentNames(names);
    // The whole path is compared exactly as the host reports it.
    return std::find(names.begin(), names.end(), path) != names.end();
}

VykResultCode CVykDatabase::getOpenDocumentNames(CStringArray& names)
{
    // Names are appended to what the list already holds, and having no document open is not an
    // error.
    if (const AcApDocument* pDocument = openDocument())
        names.Add(fileNameOf(*pDocument->database()));
    return VykResultCode::Ok;
}

VykResultCode CVykDatabase::attachDocument(const ACHAR* fileName)
{
    // A match implies an open document, so the pointer can be used without another check. The
    // database is bound as borrowed because it belongs to the document.
    return isOpenDocument(fileName) ? setDatabase(openDocument()->database(), false) : VykResultCode::NotFound;
}

VykResultCode CVykDatabase::readDwg(const ACHAR* path)
{
    return isOpenDocument(path) ? VykResultCode::Failed : readDwgAnyway(path);
}

VykResultCode CVykDatabase::readDwgAnyway(const ACHAR* path)
{
    constexpr bool kDefaultContents = false;
    // The database starts without default contents because readDwgFile() is to fill it.
    auto pDb = std::make_unique<AcDbDatabase>(kDefaultContents);
    const VykResultCode result = toResult(pDb->readDwgFile(path, AcDbDatabase::kDenyWrite));
    // Ownership passes to the wrapper only on success. After a failed read the new database is
    // freed and the earlier binding remains.
    return failed(result) ? result : setDatabase(pDb.release(), true);
}

VykResultCode CVykDatabase::getFileName(CString& name) const
{
    const CString autosaveExtension = L".sv$";
    name = fileNameOf(*m_pDb);
    // A drawing opened from an autosave file, such as plan.sv$ or PLAN.SV$, is reported under its
    // original name, as is one without a file name.
    if (name.IsEmpty() || name.Right(autosaveExtension.GetLength()).CompareNoCase(autosaveExtension) == 0)
        name = m_pDb->originalFileName();
    return VykResultCode::Ok;
}

VykResultCode CVykDatabase::save() const
{
    return m_pDb ? toResult(m_pDb->save()) : VykResultCode::Failed;
}

VykResultCode CVykDatabase::saveAs(const ACHAR* path) const
{
    return m_pDb ? toResult(m_pDb->saveAs(path)) : VykResultCode::Failed;
}

VykResultCode CVykDatabase::writeEmptyDrawing(const ACHAR* path)
{
    return toResult(AcDbDatabase().saveAs(path));
}

VykResultCode CVykDatabase::getCurrentSpaceId(AcDbObjectId& id) const
{
    id = m_pDb->currentSpaceId();
    return VykResultCode::Ok;
}

VykResultCode CVykDatabase::getCurrentLayoutName(CString& name) const
{
    return readObject<AcDbBlockTableRecord>(m_pDb->currentSpaceId(), [&](const auto& space) {
        // A space without a layout gives Failed and leaves the name untouched.
        if (!space.isLayout())
            return VykResultCode::Failed;
        return readObject<AcDbLayout>(space.getLayoutId(), [&](const auto& layout) { name = layout.name(); });
    });
}

VykResultCode CVykDatabase::getBlockRecordId(const ACHAR* name, AcDbObjectId& id) const
{
    const VykResultCode result = findRecord(m_pDb->blockTableId(), name, id);
    // Only Failed leads on to the layout names, so a block is preferred to a layout of the same
    // name, and any other code is returned as it is.
    return result == VykResultCode::Failed ? CVykLayout::getBlockRecordId(name, id, m_pDb) : result;
}

VykResultCode CVykDatabase::getEntityIds(AcDbObjectIdArray& ids, const ACHAR* blockName) const
{
    AcDbObjectId blockId;
    // A null block name stands for the current space.
    const VykResultCode result = blockName ? getBlockRecordId(blockName, blockId) : getCurrentSpaceId(blockId);
    return failed(result) ? result : appendEntityIds(blockId, ids);
}

VykResultCode CVykDatabase::insertDrawing(const ACHAR* path, AcDbObjectIdArray& ids) const
{
    std::unique_ptr<AcDbDatabase> pExtract;
    if (const VykResultCode result = extractCurrentSpace(path, pExtract); failed(result))
        return result;
    AcApDocument* pDocument = openDocument();
    if (!pDocument)
        return VykResultCode::Failed;

    // insert() reports only a status, so the new ids come from the reactor, which has to be
    // listening before the call.
    const CVykDBReactor reactor(*pDocument);
    const VykResultCode result = toResult(m_pDb->insert(AcGeMatrix3d::kIdentity, pExtract.get()));
    // The ids are passed on even when insert() failed, so the caller also learns of entities added
    // before the failure.
    ids.append(reactor.getAppendedIds());
    return result;
}

VykResultCode CVykDatabase::wblockCloneObjects(const AcDbObjectIdArray& ids, AcDbObjectId ownerId,
                                               AcDbIdMapping& mapping, AcDb::DuplicateRecordCloning duplicates,
                                               bool deferTranslation) const
{
    return toResult(m_pDb->wblockCloneObjects(ids, ownerId, mapping, duplicates, deferTranslation));
}
