// The module's version, its date, and who distributes it.
#pragma once

#include <host/Dialogs.h>

class dlgVersion : public CDialog {
public:
    dlgVersion();

private:
    BOOL OnInitDialog() override;
};
