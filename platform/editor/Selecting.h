// Asking for a selection: the same conversation for acedSSGet and for the host's commands.
#pragma once

#include "editor/Conversation.h"
#include "editor/Filter.h"

namespace host {

struct SelectionRequest {
    std::wstring addPrompt = L"\nオブジェクトを選択: ";
    std::wstring removePrompt = L"\n除外するオブジェクトを選択: ";
    Filter filter;
    bool takesPickFirst = false;
    bool endsAfterOneStep = false; ///< without waiting for Enter
};

/// Live entities in the order of their picks; empty for Enter at once. The request must outlive the task.
Task<std::vector<AcDbObjectId>> selectEntities(const SelectionRequest& request);
/// For a command's first question: takes the pick-first selection, unless a module drives the command.
Task<std::vector<AcDbObjectId>> selectEntities();

} // namespace host
