// The base of the command classes.
#pragma once

#include <host/Strings.h>

class CZELCmd {
public:
    virtual ~CZELCmd() = default;

    // One class serves several commands and tells them apart by the mode, which the command table supplies.
    virtual bool execute(int mode) = 0;

    // In a message box, or on the command line.
    static void showMessage(const CString& text, bool inBox);
};
