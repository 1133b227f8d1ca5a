#include "commands/Bodies.h"

#include "commands/Questions.h"

#include <host/Menus.h>

namespace host::commands {
namespace {

const AcadPopupMenus* menusHolding(const std::wstring& name)
{
    const AcadMenuGroups& groups = *acedGetIDispatch(false)->MenuGroups();
    for (int index = 0; index < groups.Count(); ++index) {
        if (const AcadPopupMenus* const menus = groups.Item(index)->Menus(); menus->Item(name))
            return menus;
    }
    return nullptr;
}

} // namespace

// The menu bar is the only bar that the host has, so the tool bars are the pop-up menus of the loaded groups.
Task<> toolbar()
{
    const std::wstring name = co_await askForName(L"\nツールバー名を入力: ");
    const AcadPopupMenus* const menus = menusHolding(name);
    if (!menus)
        throw CommandFailure(format(L"ツールバーが見つかりません: %s", name));

    const Reply option = co_await Question(PromptKind::Keyword, L"\nオプションを入力 [表示(S)/非表示(H)] <表示>: ")
                             .orKeywords(L"Show Hide");
    if (option.is(L"Hide"))
        menus->RemoveMenuFromMenuBar(name);
    else
        menus->InsertMenuInMenuBar(name, static_cast<int>(acedGetIDispatch(false)->MenuBar().size()));
}

} // namespace host::commands
