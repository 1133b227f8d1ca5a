// A dimension style of the drawing that was the working one when the wrapper was made.
#pragma once

#include "wrap/VykResultCode.h"
#include "wrap/database/CVykDatabase.h"

#include <host/ObjectId.h>
#include <host/Strings.h>

class CVykTextStyle;

class CVykDimStyleDef {
public:
    // A failure keeps the former binding. A missing name is KeyNotFound.
    VykResultCode attach(AcDbObjectId id);
    VykResultCode attachByName(const CString& sName);
    void getId(AcDbObjectId& id) const { id = m_id; }
    void getName(CString& sName) const { sName = m_sName; }

    VykResultCode getIdByName(const CString& sName, AcDbObjectId& id) const;
    static VykResultCode getNameById(AcDbObjectId id, CString& sName);
    /// Appends, in table order.
    VykResultCode getNames(CStringArray& names) const;
    /// Ok or NotFound.
    VykResultCode has(const CString& sName) const;

    /// Makes the bound style current, and the drawing's dimension variables take its values.
    VykResultCode setCurrent();
    void getCurrentId(AcDbObjectId& id) const;
    VykResultCode getCurrentName(CString& sName) const;

    VykResultCode setDimscale(double scale);
    VykResultCode getDimscale(double& scale) const;
    VykResultCode setDimtxt(double height);
    VykResultCode getDimtxt(double& height) const;
    VykResultCode setDimtxsty(const CVykTextStyle& textStyle);

    /// Copies a style under a new name, with `linearFactor` as its DIMLFAC if asked, and binds to the copy.
    /// When the name is taken, gives that style's id and changes nothing, not even the binding.
    VykResultCode createCopy(AcDbObjectId sourceId, const CString& sName, AcDbObjectId& copyId, bool applyFactor,
                             double linearFactor);

private:
    AcDbObjectId m_id;
    CString m_sName;
    CVykDatabase m_db;
};
