// The drawing that the host has open: replacing it, writing it, and its undo steps. Paths may be in either form.
#pragma once

#include <memory>
#include <optional>
#include <string>

class AcDbDatabase;

namespace host {

AcDbDatabase& drawing();
/// Empty for a drawing that has no file yet.
std::wstring drawingPath();
/// Without its folder; a stand-in for a drawing that has no file.
std::wstring drawingName();
/// The name that the person is shown: the file's own, or for a new drawing the stand-in as saving writes it, a DXF.
std::wstring shownDrawingName();
bool hasUnsavedChanges();

void startNewDrawing();
/// These throw HostError, and then leave the drawing and the file as they were.
void openDrawing(const std::wstring& path);
void saveDrawingAs(const std::wstring& path);
/// Writes a copy: the drawing keeps its name, and its changes still count as unsaved.
void writeDrawing(const std::wstring& path);

/// All changes during its life are one step of undo; without commit() they are taken back when it goes. A drawing
/// that is replaced meanwhile lives on until then, since the running command may still point at it.
class UndoStep {
public:
    /// The name is what undoing and redoing it report.
    explicit UndoStep(std::wstring name = {});
    ~UndoStep();
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;

    void commit() { m_committed = true; }
    /// Why the changes so far would spoil the drawing (see faultOf()); empty when they are sound.
    std::wstring fault() const;

private:
    /// Whatever it added is erased again, it changed nothing that was there before, and the header is as it was.
    bool leavesDrawingAsItWas() const;

    /// What the outermost step compares the drawing with at its end.
    struct Before;

    AcDbDatabase& m_drawing;
    bool m_committed = false;
    std::unique_ptr<const Before> m_before;
};

/// The name of the step that it took back; nothing when there is none left.
std::optional<std::wstring> undoLastStep();
/// Does again, as part of the running step, what the last undo took back; nothing when there is none, or when a change
/// has come since.
std::optional<std::wstring> redoLastStep();
/// The steps between these two become one.
void beginUndoGroup();
void endUndoGroup();

} // namespace host
