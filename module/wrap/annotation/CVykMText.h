// A multiline text. The "cached" values never touch the drawing: create() builds from them, attach() fills them.
#pragma once

#include "wrap/annotation/TextStyles.h"
#include "wrap/entities/CVykEntity.h"

#include <host/Texts.h>

/// Starts in the drawing's current text style, attached at its bottom left.
class CVykMText : public CVykEntity {
public:
    void setCachedContents(const CString& sContents) { m_sContents = sContents; }
    /// As stored, with its formatting codes.
    CString getCachedContents() const { return m_sContents; }
    void setCachedLocation(const AcGePoint3d& location) { m_location = location; }
    void setCachedRotation(double rotation) { m_rotation = rotation; }
    void setCachedTextHeight(double height) { m_textHeight = height; }
    void setCachedAttachment(AcDbMText::AttachmentPoint attachment) { m_attachment = attachment; }
    AcDbMText::AttachmentPoint getCachedAttachment() const { return m_attachment; }
    /// Goes by the style's name: Failed, keeping the former style, when the drawing has none of that name.
    VykResultCode setCachedStyle(const CVykTextStyle& style) { return attachByNameOf(m_style, style); }
    VykResultCode getCachedStyle(CVykTextStyle& style) const { return attachByNameOf(style, m_style); }

    /// Adds a multiline text, ByLayer, and binds to it.
    VykResultCode create();
    /// Failed, with nothing changed, for any other class.
    VykResultCode attach(AcDbObjectId id);
    VykResultCode attachEntity(const CVykEntity& other) { return attach(other.id()); }

    // These work on the bound text. Only setAttachment() updates the cache too.
    VykResultCode setContents(const CString& sContents);
    VykResultCode setLocation(const AcGePoint3d& location);
    VykResultCode setTextHeight(double height);
    /// The cached height when there is no multiline text to ask.
    double getTextHeight() const;
    VykResultCode setAttachment(AcDbMText::AttachmentPoint attachment);

private:
    CString m_sContents;
    AcGePoint3d m_location;
    double m_rotation = 0;
    double m_textHeight = 0;
    AcDbMText::AttachmentPoint m_attachment = AcDbMText::kBottomLeft;
    CVykTextStyle m_style;
};
