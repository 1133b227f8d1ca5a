// A block reference and its attributes.
//
// The definition, position, scale factors and rotation are cached: insert() builds from them, attach() fills them.
// Tags are compared exactly, the first attribute with the tag is the one meant, and a tag that matches nothing is no
// failure.
#pragma once

#include "wrap/blocks/CVykBlockDef.h"
#include "wrap/entities/CVykEntity.h"

class CVykTextStyle;

class CVykBlock : public CVykEntity {
public:
    /// Failed for an entity that is no block reference (a table is one); the wrapper is then bound to it all the same.
    VykResultCode attach(AcDbObjectId id);
    VykResultCode attachEntity(const CVykEntity& other) { return attach(other.id()); }

    CString getBlockName() const;
    /// Failed when no block has that name.
    VykResultCode setBlockName(const CString& sName) { return m_definition.attachByName(sName); }
    void setBlockDef(const CVykBlockDef& definition) { m_definition = definition; }
    void getBlockDef(CVykBlockDef& definition) const { definition = m_definition; }
    void setPosition(const AcGePoint3d& position) { m_position = position; }
    void setInsertionPoint(const AcGePoint3d& position) { setPosition(position); }
    AcGePoint3d getCachedPosition() const { return m_position; }
    void setScaleFactors(const AcGeScale3d& scale) { m_scale = scale; }
    AcGeScale3d getScaleFactors() const { return m_scale; }
    void setRotation(double rotation) { m_rotation = rotation; }
    double getRotation() const { return m_rotation; }
    /// Empties the cache, the scale factors to 0 rather than 1. The binding stays.
    void clear();

    /// Adds a reference to the wrapper's space, ByLayer, and binds to it; each call adds another. Every attribute
    /// definition that is not constant gives an attribute with its default text, scaled evenly by the X factor.
    VykResultCode insert();
    /// Replaces the reference by copies of its block's entities, one level down, and appends their ids.
    /// When one of them cannot follow the reference's transform, nothing changes.
    VykResultCode explode(AcDbObjectIdArray& ids);

    // These work on the bound reference and leave the cache alone.
    /// The origin when there is no reference to ask.
    AcGePoint3d getPosition() const;
    VykResultCode setReferenceRotation(double rotation);
    VykResultCode setReferenceScaleFactors(const AcGeScale3d& scale);

    // The readers see the constant attribute definitions of the cached definition too.
    bool hasAttribute(const CString& sTag) const;
    VykResultCode getAttributeText(const CString& sTag, CString& sText) const;
    VykResultCode getAttributeTexts(CMapStringToString& texts) const;
    VykResultCode setAttributeText(const CString& sTag, const CString& sText);
    VykResultCode getAttributeTextStyle(const CString& sTag, CVykTextStyle& style) const;
    /// InvalidInput for an unbound or erased style.
    VykResultCode setAttributeTextStyle(const CString& sTag, const CVykTextStyle& style);
    /// Moves the attributes' alignment points back to where the definition puts them.
    VykResultCode repositionAttributes();

    // These append where the reference's pieces, texts left out and never extended, meet another entity.
    VykResultCode intersectPiecesWithId(AcDbObjectId otherId, AcGePoint3dArray& points, AcDb::Intersect mode) const;
    VykResultCode intersectPiecesWith(const CVykEntity& other, AcGePoint3dArray& points, AcDb::Intersect mode) const;
    static VykResultCode intersectPieces(const AcDbEntity* pEntity, const AcDbEntity* pOther, AcGePoint3dArray& points,
                                         AcDb::Intersect mode);

private:
    CVykBlockDef m_definition;
    AcGePoint3d m_position;
    AcGeScale3d m_scale{1, 1, 1};
    double m_rotation = 0;
};
