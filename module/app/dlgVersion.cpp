#include "app/dlgVersion.h"

#include "app/ModuleVersion.h"
#include "base/ProductRegistry.h"
#include "resources/app/resource.h"

dlgVersion::dlgVersion() : CDialog(IDD_VERSION) {}

BOOL dlgVersion::OnInitDialog()
{
    CDialog::OnInitDialog();
    CString distributor;
    readRegistryString(HKEY_LOCAL_MACHINE, kProductKey, L"distributor", distributor);

    SetDlgItemText(IDC_VERSION_NUMBER, getModuleFileVersion());
    SetDlgItemText(IDC_VERSION_DATE, getModuleFileDate());
    SetDlgItemText(IDC_VERSION_COMPANY, distributor.IsEmpty() ? getModuleVersionString(L"CompanyName") : distributor);
    return TRUE;
}
