#include "editor/CommandStack.h"

#include "editor/PerRun.h"
#include "system/Text.h"

namespace host {

void CommandStack::add(const Command& command)
{
    m_commands[upperCase(command.name)] = command;
}

void CommandStack::remove(std::wstring_view name)
{
    m_commands.erase(upperCase(name));
}

const Command* CommandStack::find(std::wstring_view name) const
{
    name.remove_prefix(std::min(name.find_first_not_of(L"._"), name.size()));
    const auto found = m_commands.find(upperCase(name));
    return found == m_commands.end() ? nullptr : &found->second;
}

std::vector<std::wstring> CommandStack::names() const
{
    std::vector<std::wstring> names;
    for (const auto& entry : m_commands)
        names.push_back(entry.first);
    return names;
}

CommandStack& commandStack()
{
    return perRun<CommandStack>();
}

} // namespace host
