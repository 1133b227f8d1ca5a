// The window commands: VORNCUTCOPY, VORNDELINAREA, VORNDELOUTAREA, VORNVTRIM, VORNSCOPECOPY and VORNCUTSCOPECOPY.
#pragma once

#include "base/CZELCmd.h"
#include "settings/DialogSettingsSection.h"

#include <host/ObjectId.h>

class CcmdTrim : public CZELCmd {
public:
    enum Mode { CutCopy = 1, DeleteInside = 2, DeleteOutside = 3, VirtualTrim = 4, ScopeCopy = 5, CutScopeCopy = 6 };

    // No group or associative selection while the command runs.
    CcmdTrim();
    ~CcmdTrim() override;

    bool execute(int mode) override;
    // Writes the mark by which a window rectangle is found again.
    virtual bool markScopeEntity(AcDbObjectId id);

    // Erases the temporary blocks that an interrupted run left.
    static void removeLeftoverBlocks();

private:
    bool prepare() const;
    bool cutCopy();
    bool deleteInside();
    bool deleteOutside();
    bool scopeCopy();
    bool cutScopeCopy();
    bool copyAtScale(DialogSettingsSection section, bool cutOut);
    bool virtualIntersectionTrim();

    int m_savedPickStyle = 0;
};
