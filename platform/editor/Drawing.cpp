/*
 * Holds the open drawing and brackets the changes to it in undo steps. A replacement goes through
 * install(), which makes the new database the working one and refreshes the screen. Steps nest:
 * the undo log's depth belongs to one drawing, whereas openSteps counts across replacements and
 * decides when the replaced drawings can go. An undo group is just a remembered step count, from
 * which later steps are merged.
 */
#include "editor/Drawing.h"

#include "database/Access.h"
#include "database/DatabaseParts.h"
#include "database/DrawingFiles.h"
#include "database/DrawingRange.h"
#include "editor/Host.h"
#include "editor/PerRun.h"
#include "editor/Screen.h"
#include "system/Encoding.h"
#include "system/Frontend.h"
#include "system/Paths.h"

#include <host/Blocks.h>
#include <host/Documents.h>
#include <host/Format.h>

namespace host {
namespace {

struct Document {
    std::unique_ptr<AcDbDatabase> drawing;
    std::vector<std::unique_ptr<AcDbDatabase>> replaced;
    int openSteps = 0;
    std::optional<std::size_t> groupStart;
};

void install(std::unique_ptr<AcDbDatabase> next)
{
    Document& document = perRun<Document>();
    // Open steps hold a reference to the old drawing and end their undo in it, so it must stay
    // alive. With no step open, the assignment below destroys it.
    if (document.openSteps > 0)
        document.replaced.push_back(std::move(document.drawing));
    document.drawing = std::move(next);
    // The mark counts steps in the old drawing's log and means nothing in the new one.
    document.groupStart.reset();
    acdbHostApplicationServices()->setWorkingDatabase(document.drawing.get());
    overlay() = {};
    showNewDrawing();
}

UndoLog& undoLog()
{
    return drawing().parts().undo;
}

} // namespace

AcDbDatabase& drawing()
{
    if (!perRun<Document>().drawing)
        startNewDrawing();
    return *perRun<Document>().drawing;
}

std::wstring drawingPath()
{
    return fromUtf8(nativePath(drawing().parts().fileName));
}

std::wstring drawingName()
{
    const std::wstring path = drawingPath();
    // Without a separator find_last_of() gives npos, and npos + 1 is 0, so the whole path is the
    // name.
    return path.empty() ? L"図面1.dwg" : path.substr(path.find_last_of(L"\\/") + 1);
}

std::wstring shownDrawingName()
{
    const std::wstring name = drawingName();
    if (!drawingPath().empty())
        return name;
    return name.substr(0, name.find_last_of(L'.')) + L".dxf";
}

bool hasUnsavedChanges()
{
    return drawing().parts().hasUnsavedChanges();
}

void startNewDrawing()
{
    install(std::make_unique<AcDbDatabase>());
}

void openDrawing(const std::wstring& path)
{
    // Read into a database of its own, so that a failure leaves the present drawing untouched.
    auto opened = std::make_unique<AcDbDatabase>(false);
    if (opened->readDwgFile(path.c_str()) != Acad::eOk)
        throw HostError(opened->fileError());
    // Copied first, since install() takes the database away.
    const FileMends mends = opened->parts().mends;
    install(std::move(opened));
    if (!mends.empty())
        frontend().print(format(L"\n%s を読み込み、次を修正しました: %s", path, mends.summary()));
}

void saveDrawingAs(const std::wstring& path)
{
    if (drawing().saveAs(path.c_str()) != Acad::eOk)
        throw HostError(drawing().fileError());
}

void writeDrawing(const std::wstring& path)
{
    DatabaseParts& parts = drawing().parts();
    // Name and saved state are put back after the write, so the drawing does not pass for saved
    // under the copy's path.
    std::wstring name = parts.fileName;
    const auto savedState = parts.savedState;
    saveDrawingAs(path);
    parts.fileName = std::move(name);
    parts.savedState = savedState;
}

struct UndoStep::Before {
    std::size_t firstAdded; ///< the index in the store of the first object that the step may add
    std::vector<Header::Variable> header;
};

UndoStep::UndoStep(std::wstring name) : m_drawing(drawing())
{
    DatabaseParts& parts = m_drawing.parts();
    // Only the outermost step in this drawing takes a snapshot, so the depth is looked at before
    // begin(). Inner steps have no m_before and skip the comparison at their end.
    if (parts.undo.depth() == 0)
        m_before = std::make_unique<const Before>(Before{parts.objects.size(), parts.header.variables()});
    parts.undo.begin(std::move(name));
    ++perRun<Document>().openSteps;
}

UndoStep::~UndoStep()
{
    DatabaseParts& parts = m_drawing.parts();
    if (m_committed) {
        if (m_before && leavesDrawingAsItWas())
            parts.undo.endUnchanged();
        else
            parts.undo.end();
    } else {
        // Objects that are still open are closed before their contents are rolled back. This
        // covers the whole store, so when an inner step is taken back, the objects of the outer
        // one are closed too.
        parts.objects.closeAll();
        parts.undo.rollBack();
    }
    // The present drawing may no longer be m_drawing, if it was replaced during the step. The
    // replaced ones are freed when the outermost step ends, after the last use of m_drawing here.
    Document& document = perRun<Document>();
    if (--document.openSteps == 0)
        document.replaced.clear();
    acdbHostApplicationServices()->setWorkingDatabase(document.drawing.get());
}

namespace {

// Erased, or owned by what is: the beginning and end of an erased block go with it.
bool isGone(AcDbObjectId id)
{
    // Climbs from owner to owner, with erased objects included in the lookup, until one is erased
    // or there is no further owner.
    for (const AcDbObject* object = peekObject(id, true); object; object = peekObject(object->ownerId(), true)) {
        if (object->isErased())
            return true;
    }
    return false;
}

bool isSame(const Groups& a, const Groups& b)
{
    return std::ranges::equal(a, b,
                              [](const Group& x, const Group& y) { return x.code == y.code && x.value == y.value; });
}

} // namespace

bool UndoStep::leavesDrawingAsItWas() const
{
    DatabaseParts& parts = m_drawing.parts();
    for (const AcDbObjectId id : parts.undo.objectsChangedInStep()) {
        // With firstAdded at 120, a change to object 80 settles it at once, while object 125 may
        // be ignored if it is gone again.
        if (ObjectStore::indexOf(id) < m_before->firstAdded || !isGone(id))
            return false;
    }
    const std::vector<Header::Variable>& now = parts.header.variables();
    const std::vector<Header::Variable>& before = m_before->header;
    // A variable that the step added has to be empty again.
    for (std::size_t position = 0; position < now.size(); ++position) {
        // Variables are matched by position, so this relies on a step adding new ones only at the
        // end.
        if (!isSame(now[position].value, position < before.size() ? before[position].value : Groups()))
            return false;
    }
    return true;
}

std::wstring UndoStep::fault() const
{
    return faultOf(m_drawing.parts().undo.objectsChangedInStep());
}

std::optional<std::wstring> undoLastStep()
{
    // An open group is merged first, so that the undo takes back all of it and not just its latest
    // step.
    endUndoGroup();
    return undoLog().undo();
}

std::optional<std::wstring> redoLastStep()
{
    return undoLog().redo();
}

void beginUndoGroup()
{
    // Groups do not nest: beginning a second one closes the first.
    endUndoGroup();
    perRun<Document>().groupStart = undoLog().stepCount();
}

void endUndoGroup()
{
    // Taking the mark also clears it, so a second end does nothing. With a mark of 4 and 7 steps
    // in the log, the last three become one.
    if (const auto start = std::exchange(perRun<Document>().groupStart, std::nullopt))
        undoLog().mergeStepsAfter(*start);
}

} // namespace host

AcDbDatabase* AcApDocument::database() const
{
    return &host::drawing();
}
