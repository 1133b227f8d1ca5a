// The base of every entity wrapper: what applies to any entity, and the way by which new ones enter a drawing.
//
// A wrapper is a value that holds an object id. Each operation opens the entity, does one thing and closes it again.
// Unless a comment says more, it answers Ok, Failed for an entity of the wrong class, or the code of the host's
// refusal (NullObjectId when unbound), and a failure leaves the outputs alone.
#pragma once

#include "wrap/Opened.h"
#include "wrap/VykResultCode.h"
#include "wrap/database/CVykDatabase.h"

#include <host/Color.h>
#include <host/Entity.h>
#include <host/Geometry.h>
#include <host/ResultBuffer.h>
#include <host/Strings.h>

#include <memory>

class CVykXList;
class OwnedEntities;

class CVykEntity {
public:
    /// The colour index that new entities are given.
    static constexpr int kByLayer = 256;

    CVykEntity() = default;
    /// Bound without any check: `CVykEntity(id).erase()`.
    explicit CVykEntity(AcDbObjectId id) : m_id(id) {}
    virtual ~CVykEntity() = default;

    // Binding. Nothing is opened or checked; a null id is Failed and keeps the former binding.
    VykResultCode attach(AcDbObjectId id);
    VykResultCode attachEntity(const CVykEntity& other);
    VykResultCode attachAdsName(const ads_name name);
    VykResultCode attachHandle(const CString& sHandle);
    /// Binds to the drawing's newest entity; Failed when it has none.
    VykResultCode attachLast();
    /// Null when the drawing has no entity.
    static AcDbObjectId getLastEntityId();
    void detach() { m_id.setNull(); }
    void setNull() { detach(); }

    // Identity.
    AcDbObjectId id() const { return m_id; }
    AcDbObjectId objectId() const { return m_id; }
    /// Failed when unbound.
    VykResultCode getObjectId(AcDbObjectId& id) const;
    bool isNull() const { return m_id.isNull(); }
    bool isValid() const { return m_id.isValid(); }
    bool isErased() const { return m_id.isErased(); }
    bool isSameEntity(const CVykEntity& other) const { return !isNull() && m_id == other.m_id; }
    VykResultCode getAdsName(ads_name name) const;
    /// The handle as hexadecimal text.
    VykResultCode getHandle(CString& sHandle) const;
    CString getHandleText() const;
    /// The exact class, of an erased entity too; null when it cannot be opened.
    AcRxClass* isA() const;
    template <class T>
    bool isExactly() const
    {
        return isA() == T::desc();
    }
    CString getClassName() const;
    CString getDxfName() const;
    VykResultCode getOwnerId(AcDbObjectId& ownerId) const;
    /// Absent when erased, Present when not.
    VykResultCode testErased() const;

    // Erasing and display.
    /// Failed when unbound or erased already. The wrapper keeps its id.
    VykResultCode erase();
    VykResultCode highlight(bool on);
    VykResultCode redrawHighlight(bool on);
    VykResultCode update();
    VykResultCode getVisibility(AcDb::Visibility& visibility) const;
    VykResultCode setVisibility(AcDb::Visibility visibility);

    // Properties. The setters reach sub-entities too, and never create a missing layer or linetype.
    VykResultCode getColorIndex(int& colorIndex) const;
    VykResultCode setColorIndex(int colorIndex);
    VykResultCode getColor(AcCmColor& color) const;
    VykResultCode setColor(const AcCmColor& color);
    VykResultCode getRGB(int& red, int& green, int& blue) const;
    VykResultCode setRGB(int red, int green, int blue);
    VykResultCode getLayer(CString& sLayer) const;
    VykResultCode setLayer(const CString& sLayer);
    VykResultCode getLinetype(CString& sLinetype) const;
    VykResultCode setLinetype(const CString& sLinetype);
    VykResultCode getLinetypeScale(double& scale) const;
    VykResultCode setLinetypeScale(double scale);
    VykResultCode getLineWeight(AcDb::LineWeight& weight) const;
    VykResultCode setLineWeight(AcDb::LineWeight weight);
    VykResultCode setPropertiesFrom(const CVykEntity& source);

    // Extended data.
    /// Registers the list's application, and replaces that application's data.
    VykResultCode setXData(const CVykXList& list);
    /// Failed when unbound, or when the entity has no data of that application.
    VykResultCode getXData(const CString& sAppName, CVykXList& list, bool openErased = false) const;
    VykResultCode removeXData(const CString& sAppName);
    bool hasXData(const CString& sAppName) const;
    /// Present or Absent; Failed when unbound.
    VykResultCode testXData(const CString& sAppName) const;
    /// Appends; NotFound when the entity has no extended data at all.
    VykResultCode getXDataAppNames(CStringArray& names, bool openErased = false) const;

    // Geometry.
    virtual VykResultCode transformBy(const AcGeMatrix3d& matrix);
    VykResultCode move(const AcGePoint3d& from, const AcGePoint3d& to);
    VykResultCode rotate(double angle, const AcGePoint3d& center, const AcGeVector3d& axis);
    /// Appends new entities that are in no drawing and belong to the caller.
    VykResultCode explode(AcDbVoidPtrArray& pieces) const;
    /// Widens `extents`; what explodes is measured by its pieces. Failed for a reference to an empty block.
    VykResultCode getExtents(AcDbExtents& extents) const;
    /// Mind the order: the maximum comes first.
    VykResultCode getExtentPoints(AcGePoint3d& maxPoint, AcGePoint3d& minPoint) const;
    // These append to `points`. Finding none is a success.
    VykResultCode intersectWithId(AcDbObjectId otherId, AcGePoint3dArray& points, AcDb::Intersect mode) const;
    VykResultCode intersectWith(const CVykEntity& other, AcGePoint3dArray& points, AcDb::Intersect mode) const;
    /// The other entity is open already, or in no drawing.
    VykResultCode intersectWithEntity(const AcDbEntity* pOther, AcGePoint3dArray& points, AcDb::Intersect mode) const;

    // Creation. A new entity is closed once it is in the drawing, and deleted when the drawing refuses it.
    /// The layout that takes the wrapper's new entities from now on, in place of model space.
    void setTargetSpace(const CString& sLayoutName) { m_sTargetSpace = sLayoutName; }
    /// Gives the entity the colour, adds it to the wrapper's space and binds the wrapper to it.
    VykResultCode append(std::unique_ptr<AcDbEntity> pEntity, int colorIndex = kByLayer);
    VykResultCode appendEntity(std::unique_ptr<AcDbEntity> pEntity, AcDbObjectId& newId, int colorIndex = kByLayer);
    /// Adds the entity as it is. No database means the working one; no layout name means model space.
    static VykResultCode appendToSpace(std::unique_ptr<AcDbEntity> pEntity, AcDbObjectId& newId,
                                       AcDbDatabase* pDb = nullptr, const CString& sLayoutName = CString());
    /// The form for Opened::byAdding: an added entity stays open, a refused one stays the caller's.
    static VykResultCode appendToSpace(AcDbEntity& entity, AcDbObjectId& newId, AcDbDatabase* pDb = nullptr,
                                       const CString& sLayoutName = CString());
    /// Adds loose entities to model space, ByLayer, and appends their ids. Stops at the first that is refused.
    static VykResultCode appendAll(OwnedEntities& entities, AcDbObjectIdArray& ids);
    /// A copy in place, in the wrapper's space. The wrapper stays bound to the source.
    VykResultCode copy(AcDbObjectId& copyId) const;

protected:
    const CString& targetSpace() const { return m_sTargetSpace; }
    /// Adds the entity, in the colour it has, and binds the wrapper to it.
    VykResultCode appendAndBind(std::unique_ptr<AcDbEntity> pEntity);

    /// Binds to an entity of exactly the class T, then lets `load(const T&)` fill the cache. Otherwise Failed.
    template <class T, class Load>
    VykResultCode attachExactly(AcDbObjectId id, Load&& load)
    {
        if (!CVykEntity(id).isExactly<T>())
            return VykResultCode::Failed;
        m_id = id;
        return readObject<T>(id, std::forward<Load>(load));
    }

private:
    AcDbObjectId m_id;
    CString m_sTargetSpace; // the layout that takes new entities; empty for model space
    CVykDatabase m_db;
};
