// A drawing: its tables and dictionaries, its current settings, and copying within and between drawings.
#pragma once

#include <host/Color.h>
#include <host/Entity.h>
#include <host/Object.h>

#include <memory>

class AcDbDimStyleTableRecord;
class AcDbIdMapping;
class AcDbLayoutManager;

namespace host {
struct DatabaseParts;
}

namespace AcDb {
// What becomes of a layer, style or block whose name the other drawing has: that drawing's record always wins.
enum DuplicateRecordCloning { kDrcIgnore = 1 };
} // namespace AcDb

class AcDbDatabaseReactor {
public:
    virtual ~AcDbDatabaseReactor() = default;

    virtual void objectAppended(const AcDbDatabase*, const AcDbObject*) {}
    // Also when undoing takes back an object's adding or erasing, and when redoing does either again.
    virtual void objectErased(const AcDbDatabase*, const AcDbObject*, bool /*erasing*/) {}
    // When a changed object is closed, and when undoing or redoing puts an object back as it was.
    virtual void objectModified(const AcDbDatabase*, const AcDbObject*) {}
    // The last notification: the drawing is about to be destroyed.
    virtual void goodbye(const AcDbDatabase*) {}
};

class AcDbDatabase {
public:
    static constexpr int kDenyWrite = 0x20;

    // Without the default contents, the drawing is only good for readDwgFile.
    explicit AcDbDatabase(bool buildDefaultDrawing = true, bool noDocument = false);
    ~AcDbDatabase();
    AcDbDatabase(const AcDbDatabase&) = delete;
    AcDbDatabase& operator=(const AcDbDatabase&) = delete;

    // Replaces the contents by the file's. On failure the drawing is left empty and fileError() says why.
    Acad::ErrorStatus readDwgFile(const ACHAR* path, int sharing = kDenyWrite, bool allowCodePageConversion = false,
                                  const ACHAR* password = nullptr);
    // Success makes `path` the drawing's file name.
    Acad::ErrorStatus saveAs(const ACHAR* path);
    Acad::ErrorStatus save();
    // eNotApplicable, with an empty name, for a drawing that has no file.
    Acad::ErrorStatus getFilename(const ACHAR*& name) const;
    const ACHAR* originalFileName() const;
    const ACHAR* fileError() const;

    AcDbObjectId blockTableId() const;
    AcDbObjectId layerTableId() const;
    AcDbObjectId linetypeTableId() const;
    AcDbObjectId textStyleTableId() const;
    AcDbObjectId dimStyleTableId() const;
    AcDbObjectId namedObjectsDictionaryId() const;
    AcDbObjectId groupDictionaryId() const;
    AcDbObjectId layoutDictionaryId() const;
    AcDbObjectId tableStyleDictionaryId() const;

    AcDbObjectId modelSpaceId() const;
    // The block of the paper layout that is, or last was, current.
    AcDbObjectId paperSpaceId() const;
    AcDbObjectId currentSpaceId() const;
    AcDbObjectId layerZero() const;
    AcDbObjectId byLayerLinetype() const;
    AcDbObjectId byBlockLinetype() const;
    AcDbObjectId continuousLinetype() const;

    // The setters refuse an id that is no live record of the right table, and setClayer a frozen layer.
    AcDbObjectId clayer() const;
    Acad::ErrorStatus setClayer(AcDbObjectId layer);
    AcDbObjectId celtype() const;
    Acad::ErrorStatus setCeltype(AcDbObjectId linetype);
    AcDbObjectId textstyle() const;
    Acad::ErrorStatus setTextstyle(AcDbObjectId style);
    AcDbObjectId dimstyle() const;
    Acad::ErrorStatus setDimstyle(AcDbObjectId style);
    // The drawing's dimension variables take the style's values.
    Acad::ErrorStatus setDimstyleData(const AcDbDimStyleTableRecord* style);
    AcCmColor cecolor() const;
    Acad::ErrorStatus setCecolor(const AcCmColor& color);
    AcDb::LineWeight celweight() const;
    Acad::ErrorStatus setCelweight(AcDb::LineWeight weight);
    bool tilemode() const;
    double ltscale() const;
    double textsize() const;
    AcGePoint3d insbase() const;

    // Copies entities into a block or space of this drawing, with all that they own. Entities of another drawing bring
    // the layers, styles and blocks that they use. Copies nothing when an id is no live entity, or when a block would
    // come to contain itself (eSelfReference).
    Acad::ErrorStatus deepCloneObjects(const AcDbObjectIdArray& ids, AcDbObjectId owner, AcDbIdMapping& mapping,
                                       bool deferTranslation = false);
    // The same into a block or space of any drawing.
    Acad::ErrorStatus wblockCloneObjects(const AcDbObjectIdArray& ids, AcDbObjectId owner, AcDbIdMapping& mapping,
                                         AcDb::DuplicateRecordCloning duplicates, bool deferTranslation = false);
    // Defines, or redefines, a block as the source's model space with its base point. All its layers, linetypes, styles
    // and named blocks come too; where a name exists here, this drawing's record wins. The source is never changed.
    Acad::ErrorStatus insert(AcDbObjectId& block, const ACHAR* name, AcDbDatabase* source, bool preserveSource = true);
    // The same into model space.
    Acad::ErrorStatus insert(const AcGeMatrix3d& matrix, AcDbDatabase* source, bool preserveSource = true);
    // A new drawing, which the caller deletes, of copies of the entities moved so that `base` is its origin.
    Acad::ErrorStatus wblock(AcDbDatabase*& drawing, const AcDbObjectIdArray& ids, const AcGePoint3d& base);

    // The reactor stays the caller's, who removes it before destroying it.
    void addReactor(AcDbDatabaseReactor* reactor);
    void removeReactor(AcDbDatabaseReactor* reactor);

    // For the host: the objects, header, undo record and index (database/DatabaseParts.h).
    host::DatabaseParts& parts() const { return *parts_; }

private:
    std::unique_ptr<host::DatabaseParts> parts_;
};

class AcDbHostApplicationServices {
public:
    // Null while no drawing is open. It stays its maker's; deleting it makes this null.
    AcDbDatabase* workingDatabase() const { return working_; }
    void setWorkingDatabase(AcDbDatabase* database) { working_ = database; }
    AcDbLayoutManager* layoutManager() const;

    // The host's own environment values, such as its search path "ACAD". Empty when unset.
    const ACHAR* getEnv(const ACHAR* name) const;
    void setEnv(const ACHAR* name, const ACHAR* value);
    void clearEnv();

private:
    AcDbDatabase* working_ = nullptr;
};

AcDbHostApplicationServices* acdbHostApplicationServices();
