/*
 * Opens a drawing chosen by the user. Unsaved changes are settled first, and backing out of either
 * question leaves the present drawing in place.
 */
#include "commands/Bodies.h"

#include "commands/DrawingFile.h"
#include "commands/Questions.h"
#include "editor/Drawing.h"

namespace host::commands {

Task<> open()
{
    const bool mayDrop = co_await mayDropDrawing();
    if (!mayDrop)
        co_return;
    const FileChoice choice = drawingChoice(FileChoice::Kind::Open, L"開く図面");
    const std::optional<std::wstring> path = co_await askForFile(choice);
    if (path)
        withFile(openDrawing, *path);
}

} // namespace host::commands
