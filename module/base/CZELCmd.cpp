#include "base/CZELCmd.h"

#include <host/Input.h>
#include <host/MessageBox.h>

void CZELCmd::showMessage(const CString& text, bool inBox)
{
    if (inBox)
        AfxMessageBox(text);
    else
        acutPrintf(L"%s", text);
}
