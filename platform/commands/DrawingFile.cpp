/*
 * Asks for file names and saves for the commands that replace or write the drawing. mayDropDrawing
 * can lead to saveUnderOwnName, which falls back on saveUnderNewName while the drawing has no
 * path; both end in saveAndSaySo. A save that fails leaves as a CommandFailure from withFile, so a
 * caller waiting to drop the drawing doesn't get the chance.
 */
#include "commands/DrawingFile.h"

#include "commands/Questions.h"
#include "editor/CommandLine.h"
#include "editor/Drawing.h"
#include "editor/Host.h"
#include "system/Encoding.h"
#include "system/Paths.h"

#include <filesystem>

namespace host::commands {

namespace fs = std::filesystem;

FileChoice drawingChoice(FileChoice::Kind kind, std::wstring title)
{
    FileChoice choice{kind, std::move(title)};
    choice.filters.push_back({L"図面 (*.dxf;*.dwg;*.dwt)", L"*.dxf;*.dwg;*.dwt"});
    if (!drawingPath().empty()) {
        choice.folder = fromUtf8(fs::path(nativePath(drawingPath())).parent_path().native());
        choice.fileName = drawingName();
    } else if (kind == FileChoice::Kind::Save) {
        // A new drawing is offered under its own name, as the DXF that it is saved as; the folder is the frontend's.
        choice.fileName = shownDrawingName();
    }
    return choice;
}

void withFile(void (*action)(const std::wstring&), const std::wstring& path)
{
    try {
        action(path);
    } catch (const HostError& error) {
        const std::wstring reason = fromUtf8(error.what());
        if (usesDialogs())
            frontend().showMessage({reason, MessageBox::Buttons::Ok, MessageBox::Icon::Error});
        frontend().fileFailed(reason);
        throw CommandFailure(reason);
    }
}

namespace {

void saveAndSaySo(const std::wstring& path)
{
    withFile(saveDrawingAs, path);
    frontend().print(format(L"\n%s に保存しました", path));
}

} // namespace

Task<bool> saveUnderNewName()
{
    const FileChoice choice = drawingChoice(FileChoice::Kind::Save, L"名前を付けて図面を保存");
    const std::optional<std::wstring> chosen = co_await askForFile(choice);
    if (!chosen)
        co_return false;

    // "plan" becomes "plan.dxf" and "plan.dwg" stays as it is. Anything after a last dot counts,
    // so "plan.v2" is kept without .dxf.
    const bool hasExtension = fs::path(nativePath(*chosen)).has_extension();
    const std::wstring path = hasExtension ? *chosen : *chosen + L".dxf";
    // A dialog can only have asked about the name it returned. Once .dxf is added the path is
    // another file, and the question has to be put here.
    const bool dialogHasAsked = usesDialogs() && hasExtension;
    // With an error code, exists returns false instead of throwing, and the save itself then meets
    // the problem inside withFile.
    std::error_code ignored;
    if (!dialogHasAsked && fs::exists(nativePath(path), ignored)) {
        const bool replaces = co_await askYesNo(format(L"%s は既に存在します。置き換えますか?", path), false);
        if (!replaces)
            co_return false;
    }
    saveAndSaySo(path);
    co_return true;
}

Task<bool> saveUnderOwnName()
{
    if (drawingPath().empty())
        co_return co_await saveUnderNewName();
    saveAndSaySo(drawingPath());
    co_return true;
}

Task<bool> mayDropDrawing()
{
    if (!hasUnsavedChanges())
        co_return true;
    if (!usesDialogs())
        co_return co_await askYesNo(L"図面への変更をすべて破棄しますか?", false);

    const MessageBox::Choice choice =
        frontend().showMessage({format(L"%s への変更を保存しますか?", shownDrawingName()),
                                MessageBox::Buttons::YesNoCancel, MessageBox::Icon::Question, MessageBox::Choice::Yes});
    // The answer is that of the save, so backing out of the file question also keeps the drawing.
    if (choice == MessageBox::Choice::Yes)
        co_return co_await saveUnderOwnName();
    co_return choice == MessageBox::Choice::No;
}

} // namespace host::commands
