// One text style of the drawing, and the look-ups of text styles by name and by id.
#pragma once

#include "wrap/database/CVykDatabase.h"

// Starts bound to the current text style. A missing name or id gives Failed; no failure changes the binding.
class CVykTextStyle {
public:
    CVykTextStyle();
    CVykTextStyle(const CVykTextStyle&) = default;
    CVykTextStyle& operator=(const CVykTextStyle&) = default;
    virtual ~CVykTextStyle() = default;

    static VykResultCode getIdByName(const ACHAR* name, AcDbObjectId& id);
    static VykResultCode getNameById(AcDbObjectId id, CString& name);
    // Failed when the source is missing or the new name is taken.
    static VykResultCode createCopy(const ACHAR* sourceName, const ACHAR* newName, AcDbObjectId& newId);

    // Binds to the new style. A name that exists is Ok too, but then the binding stays as it was.
    VykResultCode create(const ACHAR* name);
    VykResultCode attach(AcDbObjectId id);
    VykResultCode attachByName(const ACHAR* name);
    VykResultCode getId(AcDbObjectId& id) const;
    VykResultCode getName(CString& name) const;

    VykResultCode setCurrent() const;
    VykResultCode getDefaultId(AcDbObjectId& id) const; // the current style's
    VykResultCode getCurrentName(CString& name) const;
    VykResultCode getNames(CStringArray& names) const; // appends, in table order

    VykResultCode getFont(CString& typeface) const;
    VykResultCode setFont(const ACHAR* typeface) const; // neither bold nor italic
    VykResultCode getFileName(CString& fileName) const;
    VykResultCode setFileName(const ACHAR* fileName) const;
    VykResultCode getBigFontFileName(CString& fileName) const;
    VykResultCode setBigFontFileName(const ACHAR* fileName) const;
    VykResultCode getTextSize(double& height) const;
    VykResultCode setTextSize(double height) const;
    VykResultCode getXScale(double& widthFactor) const;
    VykResultCode setXScale(double widthFactor) const;
    VykResultCode getObliquingAngle(double& radians) const;
    VykResultCode setObliquingAngle(double radians) const;
    VykResultCode isBackwards(bool& on) const;
    VykResultCode setBackwards(bool on) const;
    VykResultCode isUpsideDown(bool& on) const;
    VykResultCode setUpsideDown(bool on) const;
    VykResultCode isVertical(bool& on) const;
    VykResultCode setVertical(bool on) const;

private:
    AcDbObjectId m_id;
    CString m_name;
    CVykDatabase m_db;
};

// The style of that name, or the current style when the drawing has none.
CVykTextStyle textStyleOrCurrent(const CString& name);
