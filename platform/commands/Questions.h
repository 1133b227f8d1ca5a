// Questions that several of the host's commands ask.
#pragma once

#include "editor/Conversation.h"

namespace host::commands {

/// Adds the choices to the text. Enter gives the usual answer.
Task<bool> askYesNo(std::wstring text, bool usual);
/// A name or a path, which may hold spaces.
Task<std::wstring> askForName(std::wstring prompt);

/// Whether to use dialogs instead of the command line: not when FILEDIA is 0, or a module drives the command.
bool usesDialogs();
/// Nothing when the dialog is cancelled.
Task<std::optional<std::wstring>> askForFile(const FileChoice& choice);

} // namespace host::commands
