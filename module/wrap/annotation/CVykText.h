// A single-line text. The "cached" values never touch the drawing: create() builds from them, attach() fills them.
#pragma once

#include "wrap/annotation/TextStyles.h"
#include "wrap/entities/CVykEntity.h"

#include <host/Texts.h>

/// Starts in the drawing's current text style, centred both ways.
class CVykText : public CVykEntity {
public:
    void setCachedText(const CString& sText) { m_sText = sText; }
    /// The anchor of a new text: the point that its modes refer to.
    void setCachedPosition(const AcGePoint3d& position) { m_position = position; }
    void setCachedRotation(double rotation) { m_rotation = rotation; }
    void setCachedHeight(double height) { m_height = height; }
    /// Values of AcDb::TextHorzMode and AcDb::TextVertMode. Out of range, create() takes "fit" and "baseline".
    void setCachedModes(int horizontalMode, int verticalMode);
    void getCachedModes(int& horizontalMode, int& verticalMode) const;
    /// Goes by the style's name: Failed, keeping the former style, when the drawing has none of that name.
    VykResultCode setCachedStyle(const CVykTextStyle& style) { return attachByNameOf(m_style, style); }
    VykResultCode getCachedStyle(CVykTextStyle& style) const { return attachByNameOf(style, m_style); }
    void getCachedText(CString& sText) const { sText = m_sText; }
    AcGePoint3d getCachedPosition() const { return m_position; }
    /// Only attach() fills this.
    AcGePoint3d getCachedAlignmentPoint() const { return m_alignmentPoint; }

    /// Adds a text, ByLayer, and binds to it. One wrapper can create several in turn.
    VykResultCode create();
    /// Failed, with nothing changed, for any other class, attributes and their definitions included.
    VykResultCode attach(AcDbObjectId id);
    VykResultCode attachEntity(const CVykEntity& other) { return attach(other.id()); }
    /// The size that the cached text would have.
    VykResultCode getTextExtents(double& width, double& height) const;
    VykResultCode copyText(AcDbObjectId& copyId) const;

    // These change the bound text and leave the cache alone.
    VykResultCode setTextString(const CString& sText);
    /// Does not move the alignment point.
    VykResultCode setPosition(const AcGePoint3d& position);
    VykResultCode setHeight(double height);
    VykResultCode setTextStyle(const CVykTextStyle& style);
    /// -1 when there is no text to ask.
    double getWidthFactor() const;
    /// Failed when unbound.
    VykResultCode setWidthFactor(double factor);

    // These change the cache, and the bound text if there is one. A mode out of range means "left" or "baseline".
    VykResultCode setRotation(double rotation);
    VykResultCode setModes(int horizontalMode, int verticalMode);
    VykResultCode setHorizontalMode(int horizontalMode);
    VykResultCode setVerticalMode(int verticalMode);

private:
    CString m_sText;
    AcGePoint3d m_position;
    AcGePoint3d m_alignmentPoint;
    double m_rotation = 0;
    double m_height = 0;
    int m_horizontalMode = AcDb::kTextCenter;
    int m_verticalMode = AcDb::kTextVertMid;
    CVykTextStyle m_style;
    double m_widthFactor = 1; // for getTextExtents() alone; attach() fills it
};
