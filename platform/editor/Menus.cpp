/*
 * Loads menu groups from text files and manages the menu bar, all within one per-run
 * AcadApplication. Load parses a file into a group that owns its menus, and the bar holds plain
 * pointers to those menus. Unload therefore clears a group's menus from the bar before it destroys
 * the group. Lookups by name ignore case and give null when nothing matches.
 */
#include <host/Menus.h>

#include "editor/PerRun.h"
#include "system/Encoding.h"
#include "system/FileIo.h"
#include "system/Paths.h"
#include "system/Text.h"

#include <algorithm>

using namespace host;

namespace {

struct MenuFile {
    std::wstring group;
    std::vector<AcadPopupMenu> menus;
};

std::optional<AcadPopupMenu::Item> parseItem(std::wstring_view line)
{
    // The default item cannot be confused with a parsed one, because those need both a label and a
    // command.
    if (line == L"---")
        return AcadPopupMenu::Item();
    // The last "=" divides, so "A=B=run" has the label "A=B" and the command "run"; a command
    // cannot contain "=".
    const std::size_t equals = line.rfind(L'=');
    if (equals == line.npos)
        return std::nullopt;
    const std::wstring label(trimmed(line.substr(0, equals)));
    const std::wstring command(trimmed(line.substr(equals + 1)));
    if (label.empty() || command.empty())
        return std::nullopt;
    return AcadPopupMenu::Item{label, command};
}

/// The name that follows the word; empty when the line does not start with that word.
std::wstring nameAfter(std::wstring_view word, std::wstring_view line)
{
    return std::wstring(line.starts_with(word) ? trimmed(line.substr(word.size())) : L"");
}

// One line that fits no rule rejects the whole file, as does the lack of a group name.
std::optional<MenuFile> parseMenuFile(std::wstring_view text)
{
    MenuFile file;
    for (const std::wstring_view line : splitLines(text)) {
        const std::wstring_view content = trimmed(line);
        if (content.empty() || content.starts_with(L';'))
            continue;
        // Group and menu lines are matched untrimmed and must start in the first column, while
        // items may be indented: "  menu x=y" is an item labelled "menu x". A second group line
        // falls through to the item rule, and an item before the first menu is an error.
        if (std::wstring group = nameAfter(L"group ", line); !group.empty() && file.group.empty())
            file.group = std::move(group);
        else if (std::wstring menu = nameAfter(L"menu ", line); !menu.empty())
            file.menus.push_back({std::move(menu), {}});
        else if (const auto item = parseItem(content); item && !file.menus.empty())
            file.menus.back().items.push_back(*item);
        else
            return std::nullopt;
    }
    return file.group.empty() ? std::nullopt : std::optional(file);
}

AcadApplication& application()
{
    return perRun<AcadApplication>();
}

} // namespace

const AcadPopupMenu* AcadPopupMenus::Item(int index) const
{
    return index >= 0 && index < Count() ? &m_menus[index] : nullptr;
}

const AcadPopupMenu* AcadPopupMenus::Item(const std::wstring& name) const
{
    const auto found = std::ranges::find_if(m_menus, [&](const auto& each) { return equalsNoCase(each.name, name); });
    return found == m_menus.end() ? nullptr : &*found;
}

bool AcadPopupMenus::InsertMenuInMenuBar(const std::wstring& name, int position) const
{
    auto& bar = application().m_bar;
    const AcadPopupMenu* const menu = Item(name);
    // A menu can stand in the bar only once.
    if (!menu || std::ranges::count(bar, menu) > 0)
        return false;
    // In a bar of three menus, position 10 becomes 3, the end, and -1 becomes 0, the front.
    bar.insert(bar.begin() + std::clamp(position, 0, static_cast<int>(bar.size())), menu);
    return true;
}

void AcadPopupMenus::RemoveMenuFromMenuBar(const std::wstring& name) const
{
    // An unknown name gives null, which matches nothing because InsertMenuInMenuBar lets no null
    // into the bar.
    std::erase(application().m_bar, Item(name));
}

AcadMenuGroup::AcadMenuGroup(std::wstring name, std::vector<AcadPopupMenu> menus)
    : m_name(std::move(name)), m_menus(std::move(menus))
{}

void AcadMenuGroup::Unload()
{
    for (int index = 0; index < m_menus.Count(); ++index)
        std::erase(application().m_bar, m_menus.Item(index));
    // This destroys the group itself, so nothing may touch its members afterwards, and callers
    // must drop their pointers to it.
    std::erase_if(application().m_groups.m_groups, [this](const auto& group) { return group.get() == this; });
}

AcadMenuGroup* AcadMenuGroups::Item(int index) const
{
    return index >= 0 && index < Count() ? m_groups[index].get() : nullptr;
}

AcadMenuGroup* AcadMenuGroups::Item(const std::wstring& name) const
{
    const auto found =
        std::ranges::find_if(m_groups, [&](const auto& each) { return equalsNoCase(each->Name(), name); });
    return found == m_groups.end() ? nullptr : found->get();
}

AcadMenuGroup* AcadMenuGroups::Load(const std::wstring& file, bool baseMenu)
{
    std::string bytes;
    // A result that tests true means that the reading failed.
    if (readFile(nativePath(file), bytes))
        return nullptr;
    auto content = parseMenuFile(decodeText(bytes).text);
    // Checked before anything is unloaded, so a bad file leaves the present groups as they are. A
    // group name already loaded is refused even for a base menu.
    if (!content || Item(content->group))
        return nullptr;
    // Each Unload removes its group from m_groups, which is what ends the loop.
    while (baseMenu && !m_groups.empty())
        m_groups.back()->Unload();
    // Groups are held by unique_ptr, so the returned pointer stays good when the vector grows.
    return m_groups.emplace_back(std::make_unique<AcadMenuGroup>(content->group, std::move(content->menus))).get();
}

AcadApplication* acedGetIDispatch(bool)
{
    return &application();
}

bool acedIsMenuGroupLoaded(const ACHAR* name)
{
    return name && application().MenuGroups()->Item(name);
}
