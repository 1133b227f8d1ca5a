// The commands that can be run, by name.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace host {

template <class Result>
class Task;

struct Command {
    /// Asks for itself, through host/Input.h, and returns when it is done.
    using Callback = std::function<void()>;
    /// Waits at each question, so that a module can answer it too (editor/Conversation.h).
    using Resumable = Task<void> (*)();

    std::wstring name;
    std::variant<Callback, Resumable> body;
};

class CommandStack {
public:
    /// Replaces a command of the same name.
    void add(const Command& command);
    void remove(std::wstring_view name);
    /// In any case, with "." and "_" in front or not. Null for an unknown name.
    const Command* find(std::wstring_view name) const;
    /// In upper case, sorted.
    std::vector<std::wstring> names() const;
    std::size_t size() const { return m_commands.size(); }

private:
    std::map<std::wstring, Command> m_commands;
};

CommandStack& commandStack();

} // namespace host
