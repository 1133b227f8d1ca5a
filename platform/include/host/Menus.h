// The host's menus, as its automation objects present them. The host owns every object; a pointer to a group, or to a
// part of one, is good until that group is unloaded. Names ignore case. An Item that is not there is null.
//
// A menu file is UTF-8 text:
//
//     ; a comment
//     group Quorvin
//     menu 壁・柱
//         壁 = VORNADDWALL
//         ---
#pragma once

#include <host/Status.h>

#include <memory>
#include <string>
#include <vector>

struct AcadPopupMenu {
    struct Item {
        std::wstring label;
        std::wstring command;

        bool isSeparator() const { return command.empty(); }
    };

    const std::wstring& Name() const { return name; }

    std::wstring name;
    std::vector<Item> items;
};

class AcadPopupMenus {
public:
    explicit AcadPopupMenus(std::vector<AcadPopupMenu> menus) : m_menus(std::move(menus)) {}

    int Count() const { return static_cast<int>(m_menus.size()); }
    const AcadPopupMenu* Item(int index) const;
    const AcadPopupMenu* Item(const std::wstring& name) const;
    /// A position beyond the bar's end appends. False for an unknown menu, or one that is in the bar already.
    bool InsertMenuInMenuBar(const std::wstring& name, int position) const;
    void RemoveMenuFromMenuBar(const std::wstring& name) const;

private:
    std::vector<AcadPopupMenu> m_menus;
};

class AcadMenuGroup {
public:
    AcadMenuGroup(std::wstring name, std::vector<AcadPopupMenu> menus);

    const std::wstring& Name() const { return m_name; }
    const AcadPopupMenus* Menus() const { return &m_menus; }
    /// Takes its menus out of the bar and destroys the group.
    void Unload();

private:
    std::wstring m_name;
    AcadPopupMenus m_menus;
};

class AcadMenuGroups {
public:
    int Count() const { return static_cast<int>(m_groups.size()); }
    AcadMenuGroup* Item(int index) const;
    AcadMenuGroup* Item(const std::wstring& name) const;
    /// Null when the file cannot be read, has a line that means nothing, or names a group that is loaded. A base menu
    /// replaces all other groups.
    AcadMenuGroup* Load(const std::wstring& file, bool baseMenu);

private:
    friend class AcadMenuGroup;
    std::vector<std::unique_ptr<AcadMenuGroup>> m_groups;
};

class AcadApplication {
public:
    AcadMenuGroups* MenuGroups() { return &m_groups; }
    /// From left to right.
    const std::vector<const AcadPopupMenu*>& MenuBar() const { return m_bar; }

private:
    friend class AcadPopupMenus;
    friend class AcadMenuGroup;
    AcadMenuGroups m_groups;
    std::vector<const AcadPopupMenu*> m_bar;
};

/// Nothing is counted or released, whatever the argument.
AcadApplication* acedGetIDispatch(bool addReference);
bool acedIsMenuGroupLoaded(const ACHAR* name);
