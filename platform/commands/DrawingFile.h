// What the commands that open, save or drop the drawing share.
#pragma once

#include "editor/Conversation.h"

namespace host::commands {

/// Starts at the drawing's own file.
FileChoice drawingChoice(FileChoice::Kind kind, std::wstring title);

/// Does that with the file. A HostError ends the command, and is shown in a message box where dialogs are used.
void withFile(void (*action)(const std::wstring&), const std::wstring& path);

/// Both are false when the user backs out.
Task<bool> saveUnderNewName();
Task<bool> saveUnderOwnName();

/// Whether the drawing may be dropped. If it has unsaved changes the user is asked, and may save them first.
Task<bool> mayDropDrawing();

} // namespace host::commands
