#include "app/ProgramMenu.h"

#include "settings/ProgramFolders.h"
#include "settings/SupportFolders.h"

#include <host/Menus.h>

namespace {

constexpr const wchar_t* kMenuGroup = L"Quorvin";
constexpr int kEndOfMenuBar = 99;

AcadMenuGroups& menuGroups()
{
    return *acedGetIDispatch(true)->MenuGroups();
}

} // namespace

bool loadProgramMenu()
{
    const CString path = getMenuFilePath();
    openWithRepair(path);
    if (menuGroups().Item(kMenuGroup))
        return true;
    if (!menuGroups().Load(path.str(), /*baseMenu=*/false))
        return false;

    if (const AcadMenuGroup* pGroup = menuGroups().Item(kMenuGroup)) {
        const AcadPopupMenus& menus = *pGroup->Menus();
        for (int i = 0; i < menus.Count(); ++i)
            menus.InsertMenuInMenuBar(menus.Item(i)->Name(), kEndOfMenuBar);
    }
    return true;
}

void unloadProgramMenu()
{
    if (AcadMenuGroup* pGroup = menuGroups().Item(kMenuGroup))
        pGroup->Unload();
}
