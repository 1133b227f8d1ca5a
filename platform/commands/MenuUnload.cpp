/*
 * Unloads a menu group by name, and fails the command when MenuGroups has no item of that name.
 */
#include "commands/Bodies.h"

#include "commands/Questions.h"

#include <host/Menus.h>

namespace host::commands {

Task<> menuUnload()
{
    const std::wstring name = co_await askForName(L"\nロード解除するメニュー グループ名を入力: ");
    AcadMenuGroup* const group = acedGetIDispatch(false)->MenuGroups()->Item(name);
    if (!group)
        throw CommandFailure(format(L"メニュー グループはロードされていません: %s", name));
    group->Unload();
}

} // namespace host::commands
