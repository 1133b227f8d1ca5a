/*
 * Loads a menu file chosen by the user. The name is looked up with findSupportFile first, and a
 * file not found fails with the same message as one that Load refuses.
 */
#include "commands/Bodies.h"

#include "commands/Questions.h"
#include "editor/SystemVariables.h"

#include <host/Menus.h>

namespace host::commands {

Task<> menuLoad()
{
    FileChoice choice{FileChoice::Kind::Open, L"ロードするメニュー ファイル"};
    choice.filters.push_back({L"メニュー ファイル (*.cui)", L"*.cui"});
    const std::optional<std::wstring> name = co_await askForFile(choice);
    if (!name)
        co_return;

    const auto path = findSupportFile(*name);
    if (!path || !acedGetIDispatch(false)->MenuGroups()->Load(*path, false))
        throw CommandFailure(format(L"メニュー ファイルをロードできません: %s", *name));
}

} // namespace host::commands
