// All that VORN.brx exports.
#include "app/CZELApp.h"
#include "base/ModuleInstance.h"

#include <host/TabDialogs.h>

namespace {

BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/)
{
    if (reason == DLL_PROCESS_ATTACH) {
        setModuleInstance(instance);
        getApp().setModuleInstance(instance);
        AfxInitExtensionModule(instance);
        InitAcUiDLL();
    } else if (reason == DLL_PROCESS_DETACH) {
        AfxTermExtensionModule(instance);
    }
    return TRUE;
}

} // namespace

AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* packet)
{
    return getApp().dispatch(message, packet);
}

void acrxGetApiVersion(AcRxApiVersion* version)
{
    *version = kAcRxApiVersion;
}

void odrxGetAPIVersion(AcRxApiVersion* version)
{
    *version = kAcRxApiVersion;
}

AcRxModule* odrxCreateModuleObject(HINSTANCE instance)
{
    return new AcRxModule(instance, DllMain);
}
