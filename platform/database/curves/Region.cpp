/*
 * Keeps a planar region as a set of closed loops and derives its area, boundary curves, drawing
 * and boolean results from them. Changes pass through setLoops, which turns the set to face up and
 * swaps in a new shared constant set instead of editing the old one. Readers use loops(), which
 * gives an empty set when nothing is stored.
 */
#include "database/ObjectExtras.h"
#include "database/curves/FlatPath.h"
#include "database/curves/Segments.h"
#include "geometry/Joining.h"
#include "geometry/Loops.h"

#include <host/Region.h>

using Acad::ErrorStatus;
using host::Chain;
using host::Loops;

// The regions of other programs are solid-modeller data, which the host does not read.
HOST_DEFINE_CLASS(AcDbRegion, AcDbEntity, L"REGION", [](const host::GroupList&) { return false; });

namespace {

// The side of the loop's plane that faces up.
AcGeVector3d upwardNormal(const Chain& loop)
{
    // A normal parallel to Z, either way, becomes exactly +Z. A tilted one is flipped if it points
    // down, so (0, 0.6, -0.8) gives (0, -0.6, 0.8).
    const AcGeVector3d normal = loop.areaVector().normal();
    return normal.isParallelTo(AcGeVector3d::kZAxis) ? AcGeVector3d::kZAxis : normal.z < 0 ? -normal : normal;
}

// Turns all loops round if the area as a whole runs clockwise.
Loops facingUp(Loops loops)
{
    // The signs of holes count: -100 for an outline and +20 for its hole sum to -80, so both are
    // reversed and the hole still runs against its outline.
    double signedArea = 0;
    for (const Chain& loop : loops)
        signedArea += loop.areaVector().z;
    if (signedArea < 0) {
        for (Chain& loop : loops)
            loop = loop.reversed();
    }
    return loops;
}

bool shareOneLevel(const Loops& a, const Loops& b)
{
    // One z range must hold the loops of both regions, so two regions in the same tilted plane
    // fail too.
    AcDbExtents box;
    for (const Loops* loops : {&a, &b}) {
        for (const Chain& loop : *loops)
            box.addExt(loop.extents());
    }
    return box.maxPoint().z - box.minPoint().z <= host::kPointTolerance;
}

} // namespace

ErrorStatus AcDbRegion::createFromCurves(const AcDbVoidPtrArray& curves, AcDbVoidPtrArray& regions)
{
    // All curves are gathered before a region is made, so a wrong entity leaves `regions`
    // untouched.
    std::vector<Chain> pieces;
    for (const void* entity : curves) {
        const AcDbCurve* curve = AcDbCurve::cast(static_cast<const AcDbEntity*>(entity));
        if (!curve)
            return Acad::eInvalidInput;
        pieces.push_back(curve->chain().withoutDegenerateSegments());
    }

    // The array may already hold entries, so success is measured by its growth.
    const int before = regions.length();
    for (const host::JoinedChain& joined : host::joinChains(pieces)) {
        // Open chains and slivers are passed over without an error.
        if (joined.chain.closed && joined.chain.area() > host::kPointTolerance * joined.chain.length()) {
            auto region = std::make_unique<AcDbRegion>();
            region->setLoops({joined.chain});
            regions.append(static_cast<AcDbEntity*>(region.release()));
        }
    }
    return regions.length() > before ? Acad::eOk : Acad::eInvalidInput;
}

ErrorStatus AcDbRegion::getArea(double& area) const
{
    area = host::areaOf(loops());
    return Acad::eOk;
}

ErrorStatus AcDbRegion::booleanOper(AcDb::BoolOperType operation, AcDbRegion* other)
{
    // With itself as the other operand, the emptying at the end would wipe out the result.
    if (!other || other == this)
        return Acad::eInvalidInput;
    if (!shareOneLevel(loops(), other->loops()))
        return Acad::eNonPlanarEntity;
    // Asked before this region changes, so that a refusal leaves both as they were.
    if (const ErrorStatus status = other->beginChange(); status != Acad::eOk)
        return status;

    const auto combine = operation == AcDb::kBoolUnite       ? host::unite
                         : operation == AcDb::kBoolIntersect ? host::intersect
                                                             : host::subtract;
    const ErrorStatus status = setLoops(combine(loops(), other->loops()));
    // The other region is used up: it stays as an object without loops, but only once this one has
    // taken the result.
    return status == Acad::eOk ? other->setLoops({}) : status;
}

ErrorStatus AcDbRegion::explode(AcDbVoidPtrArray& pieces) const
{
    for (const Chain& loop : loops()) {
        const AcGeVector3d normal = upwardNormal(loop);
        for (const host::Segment& segment : loop.segments) {
            std::unique_ptr<AcDbEntity> curve = host::makeCurve(segment, normal);
            curve->setPropertiesFrom(this);
            pieces.append(curve.release());
        }
    }
    return Acad::eOk;
}

std::vector<std::unique_ptr<AcDbEntity>> AcDbRegion::boundaryPolylines() const
{
    std::vector<std::unique_ptr<AcDbEntity>> polylines;
    for (const Chain& loop : loops()) {
        polylines.push_back(host::makePolyline(loop, upwardNormal(loop)));
        polylines.back()->setPropertiesFrom(this);
    }
    // Extended data goes to the first polyline alone, so a region with a hole does not carry it
    // twice.
    if (!polylines.empty())
        polylines.front()->editExtras().extendedData = extras().extendedData;
    return polylines;
}

void AcDbRegion::draw(host::Canvas& canvas) const
{
    for (const Chain& loop : loops())
        host::drawChain(loop, canvas);
}

ErrorStatus AcDbRegion::applyTransform(const AcGeMatrix3d& matrix)
{
    Loops image;
    for (const Chain& loop : loops())
        image.push_back(loop.transformed(matrix));
    // A mirroring matrix reverses the loops; setLoops turns them up again.
    return setLoops(std::move(image));
}

const Loops& AcDbRegion::loops() const
{
    static const Loops none;
    return loops_ ? *loops_ : none;
}

ErrorStatus AcDbRegion::setLoops(Loops loops)
{
    // An empty set is stored as null, which loops() turns back into an empty set.
    return assign(loops_, loops.empty() ? nullptr : std::make_shared<const Loops>(facingUp(std::move(loops))));
}
