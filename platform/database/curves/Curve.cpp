// What is done to any curve, through its chain.
#include "database/GroupCodes.h"
#include "database/PlaneFrame.h"
#include "database/curves/Segments.h"
#include "geometry/Intersection.h"
#include "geometry/Offset.h"

using Acad::ErrorStatus;
using host::Chain;
using host::Segment;

HOST_DEFINE_ABSTRACT_CLASS(AcDbCurve, AcDbEntity);

namespace {

Chain shapeOf(const AcDbCurve& curve, bool extended)
{
    return extended ? curve.chain().unlimited() : curve.chain();
}

bool extendsThis(AcDb::Intersect mode)
{
    return mode == AcDb::kExtendThis || mode == AcDb::kExtendBoth;
}

bool extendsArgument(AcDb::Intersect mode)
{
    return mode == AcDb::kExtendArg || mode == AcDb::kExtendBoth;
}

// Needed when the other entity is asked instead, since this and argument then change places. The
// remaining modes treat both alike and pass through.
AcDb::Intersect withOperandsSwapped(AcDb::Intersect mode)
{
    return mode == AcDb::kExtendThis ? AcDb::kExtendArg : mode == AcDb::kExtendArg ? AcDb::kExtendThis : mode;
}

AcGeMatrix3d flattening(const AcGeVector3d& normal)
{
    // The rightmost matrix applies first: points are brought into the plane's coordinates, then
    // their height is set to 0, so points in line along the normal coincide.
    return AcGeMatrix3d::scaling(AcGeScale3d(1, 1, 0)) * AcGeMatrix3d::worldToPlane(normal);
}

} // namespace

// Stores the normal at unit length; a zero vector is refused and the old normal stays.
ErrorStatus AcDbCurve::setNormal(const AcGeVector3d& normal)
{
    return normal.isZeroLength() ? Acad::eInvalidInput : assign(normal_, normal.normal());
}

ErrorStatus AcDbCurve::getClosestPointTo(const AcGePoint3d& point, AcGePoint3d& closest, bool extend) const
{
    const Chain shape = shapeOf(*this, extend);
    if (shape.isEmpty())
        return Acad::eDegenerateGeometry;
    closest = shape.closestPoint(point);
    return Acad::eOk;
}

ErrorStatus AcDbCurve::getClosestPointTo(const AcGePoint3d& point, const AcGeVector3d& direction, AcGePoint3d& closest,
                                         bool extend) const
{
    const Chain shape = shapeOf(*this, extend);
    if (shape.isEmpty())
        return Acad::eDegenerateGeometry;
    closest = shape.closestPoint(point, direction);
    return Acad::eOk;
}

ErrorStatus AcDbCurve::getArea(double& area) const
{
    const Chain shape = chain();
    // An unbounded chain has no area, and the caller's variable is then left alone.
    if (!shape.isBounded())
        return Acad::eNotApplicable;
    area = shape.area();
    return Acad::eOk;
}

ErrorStatus AcDbCurve::extend(bool fromStart, const AcGePoint3d& point)
{
    const Chain shape = chain();
    if (shape.isEmpty())
        return Acad::eDegenerateGeometry;
    if (shape.closed)
        return Acad::eNotApplicable;

    // Repeated vertices at the end move along with it.
    const int outwards = fromStart ? -1 : 1;
    const int outermost = fromStart ? 0 : shape.count() - 1;
    const int innermost = shape.count() - 1 - outermost;
    // Walks inwards from the chosen end past segments of no length. Stopping at innermost keeps
    // the index in range even if they all have none.
    int index = outermost;
    while (index != innermost && shape.segments[index].isDegenerate())
        index -= outwards;

    const std::optional<Segment> longer = shape.segments[index].extendedTo(point, fromStart);
    // A point already on the curve is refused, as is one the segment cannot be extended to.
    if (!longer || shape.contains(point))
        return Acad::eInvalidInput;
    // The real segment is lengthened first, then those passed over are moved to the new end. If
    // the last of segments 0 to 3 has no length, 2 is extended to the point and 3 becomes a line
    // from the point to itself.
    ErrorStatus status = setSegment(index, *longer);
    for (; status == Acad::eOk && index != outermost; index += outwards)
        status = setSegment(index + outwards, Segment::line(point, point));
    return status;
}

// Offsets the first segment only, which is the entire shape of a curve of one segment. The result
// is added to curves and becomes the caller's.
ErrorStatus AcDbCurve::getOffsetCurves(double distance, AcDbVoidPtrArray& curves) const
{
    const std::optional<Segment> moved = host::offset(chain().segments.front(), distance, normal_);
    if (!moved)
        return Acad::eDegenerateGeometry;
    handOut(host::makeCurve(*moved, normal_), curves);
    return Acad::eOk;
}

ErrorStatus AcDbCurve::intersectWith(const AcDbEntity* other, AcDb::Intersect mode, AcGePoint3dArray& points) const
{
    if (!other)
        return Acad::eNullObjectPointer;
    // An entity that is not a curve does the work itself, with the extension mode turned round to
    // match.
    const AcDbCurve* curve = cast(other);
    if (!curve)
        return other->intersectWith(this, withOperandsSwapped(mode), points);

    // Added to what the array already holds.
    points.append(AcGePoint3dArray(
        host::intersections(shapeOf(*this, extendsThis(mode)), shapeOf(*curve, extendsArgument(mode)))));
    return Acad::eOk;
}

ErrorStatus AcDbCurve::intersectWith(const AcDbEntity* other, AcDb::Intersect mode, const AcGePlane& projection,
                                     AcGePoint3dArray& points) const
{
    if (!other)
        return Acad::eNullObjectPointer;
    const AcDbCurve* curve = cast(other);
    if (!curve)
        return other->intersectWith(this, withOperandsSwapped(mode), projection, points);

    const AcGeVector3d sight = projection.normal();
    const Chain own = shapeOf(*this, extendsThis(mode));
    const Chain theirs = shapeOf(*curve, extendsArgument(mode));
    // The intersections are found in the flattened view and then carried back along the line of
    // sight onto this curve. Where the two only appear to cross, the point therefore lies on this
    // curve and not on the other.
    for (const AcGePoint3d& seen :
         host::intersections(own.transformed(flattening(sight)), theirs.transformed(flattening(sight))))
        points.append(own.closestPoint(AcGeMatrix3d::planeToWorld(sight) * seen, sight));
    return Acad::eOk;
}

ErrorStatus AcDbCurve::getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const
{
    const Segment segment = chain().segments.front();
    plane = AcGePlane(segment.start(), normal_);
    // A line lies in many planes, and kLinear tells the caller that the one given is just the one
    // with the curve's normal.
    planarity = segment.isLine() ? AcDb::kLinear : AcDb::kPlanar;
    return Acad::eOk;
}

ErrorStatus AcDbCurve::getTransformedCopy(const AcGeMatrix3d& matrix, AcDbEntity*& copy) const
{
    const ErrorStatus status = AcDbEntity::getTransformedCopy(matrix, copy);
    // Only a circle or arc refused for uneven scaling goes on from here; it is copied as the curve
    // its transformed segment makes, an ellipse.
    if (status != Acad::eCannotScaleNonUniformly || !AcDbCircularCurve::cast(this))
        return status;

    std::unique_ptr<AcDbCurve> ellipse =
        host::makeCurve(chain().segments.front().transformed(matrix), host::mappedNormal(normal_, matrix));
    ellipse->setPropertiesFrom(this);
    copy = ellipse.release();
    return Acad::eOk;
}

void AcDbCurve::draw(host::Canvas& canvas) const
{
    host::drawChain(chain(), canvas);
}

std::unique_ptr<AcDbCurve> AcDbCurve::pieceOf(const Chain& shape, const host::Stretch& stretch) const
{
    return host::makeCurve(shape.partOf(stretch).segments.front(), normal_);
}

// The image is worked out and checked before anything is altered, so a refusal leaves the curve as
// it was.
ErrorStatus AcDbCurve::applyTransform(const AcGeMatrix3d& matrix)
{
    const Segment image = chain().segments.front().transformed(matrix);
    if (image.isElliptical() && AcDbCircularCurve::cast(this))
        return Acad::eCannotScaleNonUniformly;
    // Has to come before setSegment, which for arcs and ellipses uses the normal to settle
    // direction and angles.
    transformExtrusion(matrix);
    return setSegment(0, image);
}

void AcDbCurve::transformExtrusion(const AcGeMatrix3d& matrix)
{
    // Uses the old normal, so it must precede the next line. Scaling by 2 along the normal turns a
    // thickness of 3 into 6.
    thickness_ *= (matrix * normal_).length();
    normal_ = host::mappedNormal(normal_, matrix);
}

void AcDbCurve::describeThickness(host::GroupFiler& filer)
{
    filer.optional(39, thickness_);
}

void AcDbCurve::describeNormal(host::GroupFiler& filer)
{
    host::readNormal(filer, normal_);
    host::writeNormal(filer, normal_);
}

void AcDbCurve::handOut(std::unique_ptr<AcDbCurve> curve, AcDbVoidPtrArray& curves) const
{
    curve->setPropertiesFrom(this);
    curve->thickness_ = thickness_;
    // The array holds untyped pointers, so the curve is first converted to AcDbEntity, the type a
    // caller has to cast back to. The caller then owns it.
    curves.append(static_cast<AcDbEntity*>(curve.release()));
}

// Segments of no length are left out, and each piece takes the curve's properties and thickness
// through handOut.
ErrorStatus AcDbCurve::explodeIntoSegments(AcDbVoidPtrArray& pieces) const
{
    for (const Segment& segment : chain().withoutDegenerateSegments().segments)
        handOut(host::makeCurve(segment, normal_), pieces);
    return Acad::eOk;
}
