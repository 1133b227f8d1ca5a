// Where the lines of a script come from.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace script {

struct Input {
    /// For error messages.
    std::wstring name;
    /// The next line without its line break; nothing at the end.
    std::function<std::optional<std::wstring>()> nextLine;
    /// A person sees what they type, and is asked again after a mistake.
    bool isPerson = false;
};

/// The path is in the system's own form. Throws host::HostError when the file is unreadable or not UTF-8.
Input fileInput(const std::wstring& path);
/// Read as the lines are needed; a person's when it is a terminal.
Input standardInput();

} // namespace script
