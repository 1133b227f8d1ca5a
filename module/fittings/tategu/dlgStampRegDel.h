// The dialog ｽﾀﾝﾌﾟ登録/削除: the groups and texts of stamps, shown but not yet kept anywhere. No command opens it.
#pragma once

#include <host/Dialogs.h>

class dlgStampRegDel : public CDialog {
public:
    dlgStampRegDel();

protected:
    BOOL OnInitDialog() override;
};
