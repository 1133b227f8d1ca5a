#include "setup/CcmdDwg.h"

#include "setup/dlgCurrentDwgSet.h"
#include "setup/dlgDrawSet.h"

bool CcmdDwg::execute(int mode)
{
    if (mode == ShowSetup)
        return dlgCurrentDwgSet().DoModal() == IDOK;
    return dlgDrawSet(dlgDrawSet::OpenOn::LastUsed).confirm();
}
