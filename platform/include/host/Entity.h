// What everything that is drawn has: a layer and the other common properties, extents, transforms and explosion.
#pragma once

#include <host/Color.h>
#include <host/Geometry.h>
#include <host/Object.h>

namespace AcDb {
enum Intersect { kOnBothOperands = 0, kExtendThis = 1, kExtendArg = 2, kExtendBoth = 3 };
enum Visibility { kVisible = 0, kInvisible = 1 };
enum Planarity { kNonPlanar = 0, kPlanar = 1, kLinear = 2 };
// Other values, from 0, are hundredths of a millimetre, up to kLnWt211.
enum LineWeight : short { kLnWtByLwDefault = -3, kLnWtByBlock = -2, kLnWtByLayer = -1, kLnWt211 = 211 };
} // namespace AcDb

namespace host {
class Canvas;
class SubEntities;
} // namespace host

// A layer, colour, linetype or lineweight that was never set becomes the drawing's current one when the entity is
// appended. Names are looked up in the entity's drawing, or in the working one (eKeyNotFound), and the texts that the
// getters return stay the host's. `doSubents` passes a property on to attributes and vertices.
class AcDbEntity : public AcDbObject {
    HOST_ABSTRACT_CLASS(AcDbEntity)

    // The block or space that holds the entity, or its owning entity.
    AcDbObjectId blockId() const;

    const ACHAR* layer() const;
    AcDbObjectId layerId() const { return layer_; }
    Acad::ErrorStatus setLayer(const ACHAR* name, bool doSubents = true, bool allowHiddenLayer = false);
    Acad::ErrorStatus setLayer(AcDbObjectId layer, bool doSubents = true, bool allowHiddenLayer = false);

    AcCmColor color() const { return color_; }
    std::uint16_t colorIndex() const { return color_.colorIndex(); }
    Acad::ErrorStatus setColor(const AcCmColor& color, bool doSubents = true);
    Acad::ErrorStatus setColorIndex(int index, bool doSubents = true);

    const ACHAR* linetype() const;
    AcDbObjectId linetypeId() const { return linetype_; }
    Acad::ErrorStatus setLinetype(const ACHAR* name, bool doSubents = true);
    Acad::ErrorStatus setLinetype(AcDbObjectId linetype, bool doSubents = true);

    double linetypeScale() const { return linetypeScale_; }
    // eInvalidInput unless positive.
    Acad::ErrorStatus setLinetypeScale(double scale, bool doSubents = true);

    AcDb::LineWeight lineWeight() const { return lineWeight_; }
    Acad::ErrorStatus setLineWeight(AcDb::LineWeight weight, bool doSubents = true);

    AcDb::Visibility visibility() const { return invisible_ ? AcDb::kInvisible : AcDb::kVisible; }
    Acad::ErrorStatus setVisibility(AcDb::Visibility visibility, bool doSubents = true);

    // All of the above, from the other entity.
    Acad::ErrorStatus setPropertiesFrom(const AcDbEntity* source, bool doSubents = true);
    // Gives the properties that were never set the current values of the drawing (null: its own, or the working one).
    void setDatabaseDefaults(AcDbDatabase* database = nullptr);

    // Highlighting is neither saved nor undone.
    Acad::ErrorStatus highlight() const;
    Acad::ErrorStatus unhighlight() const;

    // Replaces `extents` by the box round what the entity draws; eInvalidExtents when that is nothing, or endless.
    virtual Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const;
    // Changes nothing when it fails.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix);
    // A new entity that is in no drawing, possibly of another class (a stretched circle); null on failure.
    virtual Acad::ErrorStatus getTransformedCopy(const AcGeMatrix3d& matrix, AcDbEntity*& copy) const;
    // Appends new entities (AcDbEntity*) that the caller owns. eNotApplicable for a primitive.
    virtual Acad::ErrorStatus explode(AcDbVoidPtrArray& pieces) const;
    virtual Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const;

    // Append to `points`. What is no curve is met through its exploded pieces, which are never extended.
    virtual Acad::ErrorStatus intersectWith(const AcDbEntity* other, AcDb::Intersect mode,
                                            AcGePoint3dArray& points) const;
    virtual Acad::ErrorStatus intersectWith(const AcDbEntity* other, AcDb::Intersect mode, const AcGePlane& projection,
                                            AcGePoint3dArray& points) const;

    // The rest is for the host.

    void describe(host::GroupFiler& filer) override;
    // What the entity looks like, in its block's coordinates. Extents, picking, the index and the window follow from
    // it.
    virtual void draw(host::Canvas&) const {}
    // A class with attributes or vertices keeps them in a host::SubEntities member, and returns that.
    virtual host::SubEntities* subEntities() { return nullptr; }
    const host::SubEntities* subEntities() const { return const_cast<AcDbEntity*>(this)->subEntities(); }
    // clone(), typed and owned.
    std::unique_ptr<AcDbEntity> cloneEntity() const;

protected:
    // The work of transformBy, which has called beginChange() and refused a singular matrix. It includes any
    // sub-entities, and changes nothing when it fails.
    virtual Acad::ErrorStatus applyTransform(const AcGeMatrix3d&) { return Acad::eNotApplicable; }

private:
    template <class Change>
    Acad::ErrorStatus changeProperty(bool doSubents, const Change& change);

    AcDbObjectId layer_;    // null until set
    AcDbObjectId linetype_; // likewise
    double linetypeScale_ = 1;
    AcCmColor color_;
    AcDb::LineWeight lineWeight_ = AcDb::kLnWtByLayer;
    bool hasColor_ = false;
    bool hasLineWeight_ = false;
    bool invisible_ = false;
};

// Closes the attributes or vertices of an entity in a file.
class AcDbSequenceEnd : public AcDbEntity {
    HOST_CLASS(AcDbSequenceEnd)
};

inline Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode,
                                            bool openErased = false)
{
    return acdbOpenObject(entity, id, mode, openErased);
}
