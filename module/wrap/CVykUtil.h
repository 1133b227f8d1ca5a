// Static helpers over the host: id arrays, system variables, the view, whole-drawing selections, host commands,
// dictionary paths and the support search path. The bodies lie in wrap/util/, a file for each topic.
#pragma once

#include "wrap/Opened.h"
#include "wrap/ResbufPtr.h"
#include "wrap/VykResultCode.h"

#include <host/Geometry.h>
#include <host/ObjectId.h>
#include <host/Strings.h>

#include <cstdint>
#include <functional>
#include <vector>

class AcDbDatabase;
class AcDbDictionary;
class AcDbEntity;
class CVykEntity;
class CVykSS;

enum class VykSwitchState : std::uint16_t { On = 4, Off = 5 };

struct SnapSettings {
    enum class AngleUnit : std::uint16_t { Radians, Degrees };
    enum class Style : std::uint16_t { Rectangular, Isometric };
    enum class IsoPlane : std::uint16_t { Left, Top, Right };

    double angle = 0; // at most a quarter turn either way
    double unitX = 0;
    double unitY = 0;
    double baseX = 0;
    double baseY = 0;
    AngleUnit angleUnit = AngleUnit::Radians;
    VykSwitchState mode = VykSwitchState::Off;
    Style style = Style::Rectangular;
    IsoPlane isoPair = IsoPlane::Left;
};

// An outline with the loose entities that belong to it; none of them is in a drawing.
struct AreaPolyline {
    AcDbEntity* pOutline = nullptr;
    AcDbVoidPtrArray parts;
};

enum class VykZoomMode { All = 0, Extents = 1 };
enum class VykFileAction { CreateAndOpen = 0, Open = 1, SaveAs = 2, None = 3 };

class CVykUtil {
public:
    using IdTest = std::function<bool(AcDbObjectId id, int index)>;

    virtual ~CVykUtil() = default;

    static VykResultCode errorFromStatus(int status) { return toResult(static_cast<Acad::ErrorStatus>(status)); }

    // ---- Id arrays. The results are new arrays, in the order of the arguments.

    // Takes out one occurrence, the first, for each id of `remove`.
    [[nodiscard]] static AcDbObjectIdArray removeIds(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& remove);
    [[nodiscard]] static AcDbObjectIdArray addUniqueId(const AcDbObjectIdArray& ids, AcDbObjectId id);
    [[nodiscard]] static AcDbObjectIdArray addUniqueIds(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& more);
    // The ids that fail the test; those that pass replace the contents of `pMatched`.
    static AcDbObjectIdArray partitionIds(const AcDbObjectIdArray& ids, const IdTest& test,
                                          AcDbObjectIdArray* pMatched = nullptr);

    // ---- Objects and loose entities

    static Opened<AcDbObject> openObject(AcDbObjectId id, AcDb::OpenMode mode);
    static Opened<AcDbEntity> openEntity(AcDbObjectId id, AcDb::OpenMode mode);
    // Goes on after a failure, and then answers Failed.
    static VykResultCode eraseIds(const AcDbObjectIdArray& ids);
    static VykResultCode eraseId(AcDbObjectId id);
    // For entities that are in no drawing. Both leave their argument empty. See also OwnedEntities.
    static void deleteEntities(AcDbVoidPtrArray& entities);
    static void deleteAreaPolylineList(std::vector<AreaPolyline>& list);

    // ---- System variables: Ok or Failed. A failed read leaves its output alone. See also SysVarGuard.

    static VykResultCode getSysVarInt(const ACHAR* name, int& value);
    static VykResultCode getSysVarReal(const ACHAR* name, double& value);
    static VykResultCode getSysVarString(const ACHAR* name, CString& value);
    static VykResultCode getSysVarPoint(const ACHAR* name, AcGePoint3d& value);
    static VykResultCode setSysVarInt(const ACHAR* name, int value); // cut to 16 bits
    static VykResultCode setSysVarReal(const ACHAR* name, double value);
    static VykResultCode setSysVarString(const ACHAR* name, const ACHAR* value);
    static VykResultCode setSysVarPoint(const ACHAR* name, const AcGePoint3d& value);
    static VykResultCode setSysVarPoint2d(const ACHAR* name, const AcGePoint2d& value);

    static VykResultCode getSnapUnit(double& x, double& y);
    static VykResultCode getSnapBase(double& x, double& y);
    static VykResultCode setSnapUnit(double x, double y);
    static VykResultCode setSnapBase(double x, double y);
    // Writes nothing when a field is out of range.
    static VykResultCode setSnapSettings(const SnapSettings& settings);
    static VykResultCode setLimits(double minX, double minY, double maxX, double maxY);

    static VykResultCode getCmdEcho(VykSwitchState& state);
    static VykResultCode getOrthoMode(VykSwitchState& state);
    static VykResultCode getSdi(VykSwitchState& state);
    static VykResultCode setCmdEcho(VykSwitchState state);
    static VykResultCode setOrthoMode(VykSwitchState state);
    static VykResultCode setSdi(VykSwitchState state);

    static VykResultCode getDbMod(int& value);
    static VykResultCode getDwgName(CString& name); // fails with NotFound

    // ---- The screen. What the host cannot convert gives zeros.

    static AcGePoint3d pixelToWorld(int x, int y, int viewport);
    static void worldToPixel(const AcGePoint3d& point, int& x, int& y, int viewport);
    static double pixelsToDrawingUnits(int pixels, int viewport);
    static VykResultCode drawTempVectors(const AcGePoint3dArray& points, int colorIndex);

    // ---- Whole-drawing selections, over all spaces

    // Replaces the set's ids; Failed, with the set untouched, when nothing matches.
    static VykResultCode selectAll(CVykSS& set, const resbuf* pFilter = nullptr);
    static CVykSS selectAllInDatabase(const resbuf* pFilter = nullptr, AcDbDatabase* pDb = nullptr);
    // NotFound when the layer has no entities.
    static VykResultCode selectOnLayer(const ACHAR* layer, CVykSS& set);
    // Null for a null name.
    static ResbufPtr buildXDataAppFilter(const ACHAR* appName);
    static ResbufPtr buildTypeFilter(const ACHAR* typeName);
    // Unbound when no entity has that hexadecimal handle.
    static CVykEntity entityFromHandle(const ACHAR* handle);

    // ---- The command line. What is posted runs after the current command has returned.

    static void postCommandString(const ACHAR* text, bool addReturn);
    static int postEscape();
    static int cancelCommand();
    static void cancelAndPostCommand(const ACHAR* text);
    static int postCommandPrompt();
    static long closeMainWindow();

    // ---- Host commands: Ok when the command ran normally, else Failed

    static VykResultCode zoom(VykZoomMode mode);
    static VykResultCode zoomWindow(double x1, double y1, double x2, double y2);
    static VykResultCode zoomScale(double factor);
    static VykResultCode setGridAspect(double x, double y);
    static VykResultCode undoBegin();
    static VykResultCode undoEnd();
    static VykResultCode loadMenu(const ACHAR* menuFile, const ACHAR* menuGroup);
    static VykResultCode unloadMenu(const ACHAR* menuGroup);
    static VykResultCode showToolbar(const ACHAR* name); // NotFound when the user cancels
    static VykResultCode hideToolbar(const ACHAR* name);
    // Discards unsaved changes. Ok does not say that the host could open the file.
    static VykResultCode openDrawing(const ACHAR* path);
    static VykResultCode quit();
    static VykResultCode drawingFileAction(VykFileAction action, const ACHAR* path);

    // ---- Dictionary paths: keys joined by a backslash, from the named-object dictionary downwards. A path that
    // begins with the separator is one key. A null database is the working one; a null record name is the path's text.

    static constexpr ACHAR pathSeparatorChar() { return L'\\'; }
    static constexpr const ACHAR* pathSeparator() { return L"\\"; }

    static Opened<AcDbObject> openDictionaryPath(const ACHAR* path, AcDb::OpenMode mode, AcDbDatabase* pDb = nullptr);
    static Opened<AcDbObject> openPathInDictionary(const AcDbDictionary* pDict, const ACHAR* path, AcDb::OpenMode mode);
    static bool createDictionaryPath(const ACHAR* path, AcDbDatabase* pDb = nullptr);
    // `pNewId` receives the deepest dictionary of the path when it had to be made, else null.
    static bool createPathInDictionary(AcDbDictionary* pDict, const ACHAR* path, AcDbObjectId* pNewId = nullptr);
    // Every entry below `path`, depth first, each beginning with the separator.
    static void listDictionaryPaths(CStringArray& paths, const ACHAR* path = nullptr);
    static void listDictionaryEntries(const AcDbDictionary* pDict, CStringArray& paths, const ACHAR* prefix = nullptr);
    static bool removeDictionaryPath(const ACHAR* path, AcDbDatabase* pDb = nullptr);
    static bool getDictionaryEntryNames(const ACHAR* path, CStringArray& names, AcDbDatabase* pDb = nullptr);
    // Creates what is missing of the path. Here an empty record name means the path's text too.
    static bool setDictionaryRecord(const ACHAR* path, const ACHAR* recordName, const resbuf* pData,
                                    AcDbDatabase* pDb = nullptr);
    static bool getDictionaryRecord(const ACHAR* path, const ACHAR* recordName, ResbufPtr& pData,
                                    AcDbDatabase* pDb = nullptr);
    // True when the dictionary exists, whether it had the record or not.
    static bool removeDictionaryRecord(const ACHAR* path, const ACHAR* recordName, AcDbDatabase* pDb = nullptr);

    // ---- Records in an object's extension dictionary

    static int getExtensionRecordNames(AcDbObjectId id, CStringArray& names);
    static bool addExtensionRecord(AcDbObjectId id, const ACHAR* name, const resbuf* pData);
    static ResbufPtr getExtensionRecord(AcDbObjectId id, const ACHAR* name);
    static ResbufPtr getExtensionRecordOf(const AcDbObject* pObject, const ACHAR* name);
    // True only when the extension dictionary went with its last record; the record is removed either way.
    static bool removeExtensionRecord(AcDbObjectId id, const ACHAR* name);

    // ---- The support search path: folders separated by ";"

    static CString getSupportPath();
    static int setSupportPath(const ACHAR* path); // the host's answer
    // Text after the last ";" is no entry. Gives the number of entries.
    static int getSupportPaths(CStringArray& folders);
    // Does not look whether a folder is listed already.
    static void appendSupportPaths(const CStringArray& folders);
    // Without the closing backslash; empty when the module cannot be loaded.
    static CString getModuleFolder(const ACHAR* moduleFileName);

    // ---- Diagnostics for developers

    static int formatResbuf(const resbuf* pChain, CStringArray& lines); // the number of lines
    static int printResbuf(const resbuf* pChain);
    static Opened<AcDbObject> selectObjectOrHandle(AcDb::OpenMode mode, AcDbObjectId* pId = nullptr);
};
