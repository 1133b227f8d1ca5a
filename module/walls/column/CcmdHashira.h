// VORNADDCOLUMN places columns at picked points or at a grid's crossings; VORNRESTORECOLUMN draws broken ones whole.
#pragma once

#include "base/CZELCmd.h"
#include "walls/column/ColumnSettings.h"

class CcmdHashira : public CZELCmd {
public:
    enum Mode { AddColumn = 1, RestoreColumn = 2 };

    bool execute(int mode) override;

private:
    void placeAtPoints();
    void placeAtGridIntersections();
    void placeColumn(const AcGePoint3d& point);
    // A keyword of the point loop other than the one that ends it; false for one that means nothing.
    bool handleKeyword(const CString& keyword);
    bool askOffset(const CString& keyword);

    static void restoreColumns();

    ColumnSettings m_settings;
};
