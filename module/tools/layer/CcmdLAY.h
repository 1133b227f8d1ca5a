// Layers on and off, all together or by pick, and objects moved to another layer. Only the off flag is ever touched.
#pragma once

#include "base/CZELCmd.h"
#include "common/dialogs/dlgLayChg.h"

#include <host/Status.h>

class CcmdLAY : public CZELCmd {
public:
    enum Mode { AllOn = 1, AllOff = 2, Current = 3, OffByPick = 4, MoveToLayer = 5 };

    bool execute(int mode) override;

    // A picked object's layer, or one chosen in the list after a keyword; false on Enter, ESC or Cancel.
    static bool pickLayer(CString& layer, const ACHAR* prompt, dlgLayChg::Mode captionMode);

private:
    static void switchAll(const CStringArray& layers, bool off);
    static bool turnOffByPick();
    static bool moveToLayer();
};

// Every layer off but the current one.
class CcmdLAYEx : public CcmdLAY {
public:
    bool execute(int mode) override;
};
