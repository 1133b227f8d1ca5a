// An existing dimension of any class: its text, its style and its own dimension variables.
#pragma once

#include "wrap/entities/CVykEntity.h"

class CVykDimStyleDef;

class CVykDimension : public CVykEntity {
public:
    /// Failed, with nothing changed, when the entity is no dimension.
    VykResultCode attachEntity(const CVykEntity& other);
    /// Always Failed: dimensions are drawn by the host's commands.
    VykResultCode create() { return VykResultCode::Failed; }

    /// Serves a leader too. Any other entity is left as it is, which is a success.
    VykResultCode setStyle(const CVykDimStyleDef& style);
    VykResultCode setStyleByName(const CString& sName);
    VykResultCode setStyleById(AcDbObjectId styleId);

    VykResultCode setDimensionText(const CString& sText);
    VykResultCode setTextPosition(const AcGePoint3d& position);
    VykResultCode getTextPosition(AcGePoint3d& position) const;
    /// The measured value without decimals; empty when there is none.
    CString getMeasurementText() const;

    VykResultCode setDimlfac(double factor);
    VykResultCode setDimtxt(double height);
    VykResultCode setDimasz(double size);
    VykResultCode setDimexo(double offset);
    VykResultCode setDimblk(const CString& sBlockName);
    VykResultCode setDimblk(AcDbObjectId blockId);
    VykResultCode setDimblk1(const CString& sBlockName);
    VykResultCode setDimblk1(AcDbObjectId blockId);
    VykResultCode setDimblk2(const CString& sBlockName);
    VykResultCode setDimblk2(AcDbObjectId blockId);
    VykResultCode setDimclrt(const AcCmColor& color);
    VykResultCode setDimclrt(int colorIndex);
    VykResultCode setDimtmove(int rule);
    VykResultCode getDimtmove(int& rule) const;
};
