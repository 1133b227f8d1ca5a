/*
 * Lays out aligned and rotated dimensions with one shared base. span() projects the two origins,
 * the line point and the direction into the dimension's plane; measuring and drawing both start
 * from it, and planeToWorld() brings the results back. The two concrete classes differ mainly in
 * direction(). Stored points may lag behind until settlePoints() writes the computed ones back.
 */
#include "database/PlaneFrame.h"
#include "database/dimensions/DimensionDrawing.h"
#include "database/dimensions/DimensionKind.h"
#include "geometry/Angles.h"

#include <host/Dimensions.h>

namespace {

// Both classes are registered under the same name, DIMENSION, so the kind found in the record has
// to tell them apart.
template <int kind>
bool isOfKind(const host::GroupList& record)
{
    return host::dimensionKindOf(record) == kind;
}

} // namespace

HOST_DEFINE_CLASS(AcDbAlignedDimension, AcDbDimension, L"DIMENSION", isOfKind<host::kAligned>);
HOST_DEFINE_CLASS(AcDbRotatedDimension, AcDbDimension, L"DIMENSION", isOfKind<host::kRotated>);

namespace host {

LinearDimension::LinearDimension(int type, const std::array<AcGePoint3d, 2>& origins, const AcGePoint3d& linePoint,
                                 const ACHAR* text, AcDbObjectId style)
    : AcDbDimension(type), origins_(origins)
{
    definitionPoint_ = linePoint;
    text_ = text ? text : L"";
    style_ = style;
}

AcGePoint3d LinearDimension::dimLinePoint() const
{
    // Computed from the present span, not read from definitionPoint_, which settlePoints() brings
    // into step.
    return planeToWorld() * AcGePoint3d(span().foot(1));
}

AcGePoint3d LinearDimension::textPosition() const
{
    // While a redraw is pending, the stored position of a text at its default place may be out of
    // date, so it is taken from a fresh layout. A text that was placed by hand keeps its stored
    // position.
    const bool followsTheLine = isUsingDefaultTextPosition() && needsRedrawing();
    return followsTheLine ? planeToWorld() * AcGePoint3d(drawing().textCentre()) : textPosition_;
}

Acad::ErrorStatus LinearDimension::measurement(double& value) const
{
    value = measured();
    return Acad::eOk;
}

void LinearDimension::describe(GroupFiler& filer)
{
    AcDbDimension::describe(filer);
    filer.subclass(L"AcDbAlignedDimension");
    filer.field(13, origins_[0]);
    filer.field(14, origins_[1]);
}

Acad::ErrorStatus LinearDimension::applyTransform(const AcGeMatrix3d& matrix)
{
    for (AcGePoint3d& origin : origins_)
        origin.transformBy(matrix);
    return AcDbDimension::applyTransform(matrix);
}

Parts LinearDimension::redrawnParts() const
{
    PartMaker maker(homeDatabase());
    drawing().addTo(maker);
    // The parts are made in plane coordinates and moved into the world together.
    return maker.take(planeToWorld());
}

void LinearDimension::settlePoints()
{
    // This goes first because a fresh text position is laid out from span(), which reads
    // definitionPoint_.
    definitionPoint_ = dimLinePoint();
    textPosition_ = textPosition();
    recordedMeasurement_ = measured();
}

double LinearDimension::measured() const
{
    return span().length() * lengthFactor();
}

AcGeMatrix3d LinearDimension::planeToWorld() const
{
    // The line point alone sets the height of the plane. With the normal along Z and a line point
    // of (3, 4, 7), everything is drawn at height 7, whatever the heights of the origins.
    const double elevation = definitionPoint_.asVector().dotProduct(normal_);
    return PlaneFrame{normal_}.at(AcGePoint3d() + normal_ * elevation);
}

DimensionSpan LinearDimension::span() const
{
    // Dropping the third coordinate after the change to plane axes means that a height difference
    // between the origins adds nothing to the measurement.
    const AcGeMatrix3d toPlane = AcGeMatrix3d::worldToPlane(normal_);
    return {{(toPlane * origins_[0]).convert2d(), (toPlane * origins_[1]).convert2d()},
            (toPlane * definitionPoint_).convert2d(),
            (toPlane * direction()).convert2d()};
}

DimensionDrawing LinearDimension::drawing() const
{
    // Left empty, it lets the drawing choose the place of the text.
    std::optional<AcGePoint2d> textCentre;
    if (!isUsingDefaultTextPosition())
        textCentre = (AcGeMatrix3d::worldToPlane(normal_) * textPosition_).convert2d();
    return {*this, span(), textFor(measured()), textCentre};
}

} // namespace host

AcDbAlignedDimension::AcDbAlignedDimension(const AcGePoint3d& xLine1Point, const AcGePoint3d& xLine2Point,
                                           const AcGePoint3d& dimLinePoint, const ACHAR* text, AcDbObjectId style)
    : LinearDimension(host::kAligned, {xLine1Point, xLine2Point}, dimLinePoint, text, style)
{}

AcGeVector3d AcDbAlignedDimension::direction() const
{
    AcGeVector3d span = xLine2Point() - xLine1Point();
    // Removes the part along the normal, which must have unit length. Origins (0, 0, 0) and (3, 4,
    // 5) with a Z normal give (3, 4, 0), hence the direction (0.6, 0.8, 0).
    span -= normal_ * span.dotProduct(normal_);
    // Origins that coincide in plan have no direction of their own, so the plane's X axis stands
    // in.
    return span.isZeroLength() ? host::PlaneFrame{normal_}.xAxis() : span.normal();
}

AcDbRotatedDimension::AcDbRotatedDimension(double rotation, const AcGePoint3d& xLine1Point,
                                           const AcGePoint3d& xLine2Point, const AcGePoint3d& dimLinePoint,
                                           const ACHAR* text, AcDbObjectId style)
    : LinearDimension(host::kRotated, {xLine1Point, xLine2Point}, dimLinePoint, text, style),
      rotation_(host::normalizedAngle(rotation))
{}

Acad::ErrorStatus AcDbRotatedDimension::setRotation(double angle)
{
    return change(rotation_, host::normalizedAngle(angle));
}

AcGeVector3d AcDbRotatedDimension::direction() const
{
    return host::PlaneFrame{normal_, rotation_}.xAxis();
}

void AcDbRotatedDimension::describe(host::GroupFiler& filer)
{
    LinearDimension::describe(filer);
    // The angle goes ahead of this class's own marker, so it is filed in the section of the
    // aligned dimension.
    filer.optionalAngle(50, rotation_);
    filer.subclass(L"AcDbRotatedDimension");
}

Acad::ErrorStatus AcDbRotatedDimension::applyTransform(const AcGeMatrix3d& matrix)
{
    // Must be taken before the base class transforms the dimension, because direction() depends on
    // the old normal and rotation.
    const AcGeVector3d turned = matrix * direction();
    const Acad::ErrorStatus status = LinearDimension::applyTransform(matrix);
    // The rotation is an angle within the plane, so it is worked out again against the normal as
    // it is after the transform.
    rotation_ = host::PlaneFrame::along(turned, normal_).rotation;
    return status;
}
