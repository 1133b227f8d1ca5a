#include "editor/Drawing.h"

#include "database/DatabaseParts.h"
#include "database/DrawingFiles.h"
#include "database/DrawingRange.h"
#include "editor/Host.h"
#include "editor/PerRun.h"
#include "editor/Screen.h"
#include "system/Encoding.h"
#include "system/Frontend.h"
#include "system/Paths.h"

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
    if (document.openSteps > 0)
        document.replaced.push_back(std::move(document.drawing));
    document.drawing = std::move(next);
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
    return path.empty() ? L"図面1.dwg" : path.substr(path.find_last_of(L"\\/") + 1);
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
    auto opened = std::make_unique<AcDbDatabase>(false);
    if (opened->readDwgFile(path.c_str()) != Acad::eOk)
        throw HostError(opened->fileError());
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
    std::wstring name = parts.fileName;
    const auto savedState = parts.savedState;
    saveDrawingAs(path);
    parts.fileName = std::move(name);
    parts.savedState = savedState;
}

UndoStep::UndoStep(std::wstring name) : m_drawing(drawing())
{
    m_drawing.parts().undo.begin(std::move(name));
    ++perRun<Document>().openSteps;
}

UndoStep::~UndoStep()
{
    DatabaseParts& parts = m_drawing.parts();
    if (m_committed) {
        parts.undo.end();
    } else {
        parts.objects.closeAll();
        parts.undo.rollBack();
    }
    Document& document = perRun<Document>();
    if (--document.openSteps == 0)
        document.replaced.clear();
    acdbHostApplicationServices()->setWorkingDatabase(document.drawing.get());
}

std::wstring UndoStep::fault() const
{
    return faultOf(m_drawing.parts().undo.objectsChangedInStep());
}

std::optional<std::wstring> undoLastStep()
{
    endUndoGroup();
    return undoLog().undo();
}

std::optional<std::wstring> redoLastStep()
{
    return undoLog().redo();
}

void beginUndoGroup()
{
    endUndoGroup();
    perRun<Document>().groupStart = undoLog().stepCount();
}

void endUndoGroup()
{
    if (const auto start = std::exchange(perRun<Document>().groupStart, std::nullopt))
        undoLog().mergeStepsAfter(*start);
}

} // namespace host

AcDbDatabase* AcApDocument::database() const
{
    return &host::drawing();
}
