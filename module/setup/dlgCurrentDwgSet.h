// The dialog 現在の図面設定: shows the drawing's set-up, and leads to the dialog that changes it.
#pragma once

#include <host/Dialogs.h>

class dlgCurrentDwgSet : public CDialog {
public:
    dlgCurrentDwgSet();

    DECLARE_MESSAGE_MAP()

private:
    BOOL OnInitDialog() override;
    void onChange();
};
