#include "app/CZELApp.h"

#include "app/ProgramMenu.h"
#include "app/SearchPath.h"
#include "base/ProductRegistry.h"
#include "settings/SupportFolders.h"
#include "wrap/CVykUtil.h"

CZELApp& getApp()
{
    static CZELApp app;
    return app;
}

// No step stops the others: without its menu or its settings file the module's commands can still be typed.
AcRx::AppRetCode CZELApp::On_kInitAppMsg(void* pPacket)
{
    m_commands.emplace();
    const AcRx::AppRetCode result = AcRxArxApp::On_kInitAppMsg(pPacket);

    const CString before = CVykUtil::getSupportPath();
    addSupportSearchPaths();
    supportPathsAdded = removePathEntries(CVykUtil::getSupportPath(), before);

    writeRegistryString(HKEY_CURRENT_USER, kProductKey, L"INIPath", dialogSettingsPath());
    loadProgramMenu();
    return result;
}

AcRx::AppRetCode CZELApp::On_kUnloadAppMsg(void* pPacket)
{
    CVykUtil::setSupportPath(removePathEntries(CVykUtil::getSupportPath(), supportPathsAdded));
    const AcRx::AppRetCode result = AcRxArxApp::On_kUnloadAppMsg(pPacket);
    m_commands.reset();
    unloadProgramMenu();
    return result;
}
