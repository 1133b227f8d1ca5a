#include "database/DrawingFiles.h"

#include "database/Access.h"
#include "database/DatabaseParts.h"
#include "database/dictionaries/Reactors.h"
#include "system/Paths.h"

#include <host/BlockReference.h>
#include <host/Dimensions.h>
#include <host/Region.h>
#include <host/SymbolTables.h>
#include <host/Table.h>

#include <algorithm>
#include <utility>

using namespace host;

namespace {

// Only what is written is laid out: an erased table, or one in an erased block, would otherwise leave the block of its
// layout in the file, owned by nothing that is saved. What laying out adds is prepared in its turn.
void prepareObjects(AcDbDatabase& database)
{
    const ObjectStore& objects = database.parts().objects;
    for (std::size_t from = 0, to = objects.size(); from < to; from = std::exchange(to, objects.size())) {
        for (const AcDbObjectId id : objects.notedForSaving(from)) {
            if (!isSaved(id))
                continue;
            if (const Editing<> object{id})
                object->prepareForSaving();
        }
    }
}

} // namespace

bool host::isNotedForSaving(const AcDbObject& object)
{
    return !AcDbEntity::cast(&object) || AcDbDimension::cast(&object) || AcDbTable::cast(&object) ||
           AcDbRegion::cast(&object) || AcDbAttributeDefinition::cast(&object);
}

std::vector<AcDbObjectId> host::nonGraphicalObjects(const AcDbDatabase& database)
{
    std::vector<AcDbObjectId> ids{database.namedObjectsDictionaryId()};
    for (const AcDbObjectId id : database.parts().objects.notedForSaving()) {
        const AcDbObject* object = peek(id);
        if (object && !AcDbEntity::cast(object) && !AcDbSymbolTable::cast(object) &&
            !AcDbSymbolTableRecord::cast(object) && id != ids.front() && isSaved(id))
            ids.push_back(id);
    }
    // The order of the store follows the order in which a file named its objects, which differs from the order it
    // wrote them in. By handle, a drawing that is saved, read and saved again is written as it was.
    std::sort(ids.begin() + 1, ids.end(), [](AcDbObjectId a, AcDbObjectId b) { return a.handle() < b.handle(); });
    return ids;
}

Acad::ErrorStatus AcDbDatabase::readDwgFile(const ACHAR* path, int, bool, const ACHAR*)
{
    const std::wstring file = path ? path : L"";
    const std::vector<AcDbDatabaseReactor*> reactors = parts_->objects.reactors;
    parts_ = std::make_unique<DatabaseParts>(*this);
    const FileResult result = readDrawingFile(file, *this);
    if (result.status == Acad::eOk)
        parts_->fileName = modulePath(nativePath(file));
    else
        parts_ = std::make_unique<DatabaseParts>(*this);
    parts_->fileError = result.error;
    parts_->savedState = parts_->undo.state();
    parts_->objects.reactors = reactors;
    return result.status;
}

Acad::ErrorStatus AcDbDatabase::saveAs(const ACHAR* path)
{
    const std::wstring file = path ? path : L"";
    if (modelSpaceId().isNull())
        return Acad::eInvalidInput;
    if (file.empty() || namesAFolder(file)) {
        parts_->fileError = file.empty() ? L"図面のファイル名がありません"
                                         : L"\"" + file + L"\" はフォルダーを指しています。ファイル名が必要です";
        return Acad::eInvalidInput;
    }
    // What saving lays out belongs to the change that called for it: saving is no step to undo.
    const std::size_t recorded = parts_->undo.position();
    prepareObjects(*this);
    parts_->undo.handOverSince(recorded);
    const FileResult result = writeDrawingFile(file, *this);
    parts_->fileError = result.error;
    if (result.status == Acad::eOk) {
        parts_->fileName = modulePath(nativePath(file));
        parts_->savedState = parts_->undo.state();
    }
    return result.status;
}

Acad::ErrorStatus AcDbDatabase::save()
{
    return saveAs(originalFileName());
}

Acad::ErrorStatus AcDbDatabase::getFilename(const ACHAR*& name) const
{
    name = originalFileName();
    return *name ? Acad::eOk : Acad::eNotApplicable;
}

const ACHAR* AcDbDatabase::originalFileName() const
{
    return parts_->fileName.c_str();
}

const ACHAR* AcDbDatabase::fileError() const
{
    return parts_->fileError.c_str();
}
