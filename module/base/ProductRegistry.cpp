#include "base/ProductRegistry.h"

bool readRegistryString(HKEY root, const CString& subKey, const CString& valueName, CString& text)
{
    text.Empty();
    return RegGetValueW(root, subKey, valueName, text) == ERROR_SUCCESS;
}

bool writeRegistryString(HKEY root, const CString& subKey, const CString& valueName, const CString& text)
{
    return RegSetKeyValueW(root, subKey, valueName, text) == ERROR_SUCCESS;
}

CString getInstallDir()
{
    CString folder;
    readRegistryString(HKEY_LOCAL_MACHINE, kProductKey, L"InstallDir", folder);
    return folder;
}
