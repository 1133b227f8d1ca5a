// The layouts of the working drawing, model space among them.
#pragma once

#include "wrap/database/CVykDatabase.h"

class CVykLayout {
public:
    virtual ~CVykLayout() = default;

    // Appends, in the order of the block table: "Model" first.
    VykResultCode getNames(CStringArray& names) const;
    VykResultCode getCurrentName(CString& name) const;
    VykResultCode setCurrent(const ACHAR* name) const; // Failed when there is no such layout
    // The block that holds the layout's entities; Failed when there is no such layout.
    static VykResultCode getBlockRecordId(const ACHAR* name, AcDbObjectId& blockId, AcDbDatabase* pDb = nullptr);

private:
    CVykDatabase m_db;
};
