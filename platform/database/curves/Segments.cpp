/*
 * Turns bare segments into database curves or canvas calls, and carries plane normals through a
 * matrix.
 */
#include "database/curves/Segments.h"

#include "database/Primitives.h"

namespace host {
namespace {

std::unique_ptr<AcDbCurve> createFor(const Segment& segment)
{
    // The order of the tests decides: an ellipse, whole or not, must leave before isWhole makes it
    // a circle, and a circle before isCircular makes it an arc.
    if (segment.isElliptical())
        return std::make_unique<AcDbEllipse>();
    if (segment.isWhole())
        return std::make_unique<AcDbCircle>();
    if (segment.isCircular())
        return std::make_unique<AcDbArc>();
    if (segment.isBounded())
        return std::make_unique<AcDbLine>();
    if (segment.hasStart())
        return std::make_unique<AcDbRay>();
    return std::make_unique<AcDbXline>();
}

} // namespace

std::unique_ptr<AcDbCurve> makeCurve(const Segment& segment, const AcGeVector3d& normal)
{
    std::unique_ptr<AcDbCurve> curve = createFor(segment);
    const AcGeVector3d own = segment.isLine() ? normal : segment.conic().normal();
    // A conic keeps its own plane and changes only sides; a parallel normal is replaced by the
    // exact one asked for.
    curve->setNormal(own.isParallelTo(normal) ? normal : own.dotProduct(normal) < 0 ? -own : own);
    curve->setSegment(0, segment);
    return curve;
}

void drawChain(const Chain& chain, Canvas& canvas)
{
    for (const Segment& segment : chain.segments) {
        const Conic& conic = segment.conic();
        if (!segment.isLine())
            canvas.arc(conic.centre, conic.major, conic.minor, segment.startAngle(), segment.sweep());
        else if (segment.isBounded())
            canvas.line(segment.start(), segment.end());
        else if (segment.hasStart())
            canvas.ray(segment.start(), segment.derivativeAt(0));
        else
            canvas.infiniteLine(segment.start(), segment.derivativeAt(0));
    }
}

AcGeVector3d mappedNormal(const AcGeVector3d& normal, const AcGeMatrix3d& matrix)
{
    const Conic plane = Conic::circle({}, 1, normal);
    // A cross product does not follow a mirror. Mirroring z leaves both axes of the XY plane
    // alone, so the image is still (0, 0, 1); the negative determinant turns it to (0, 0, -1).
    const AcGeVector3d image = (matrix * plane.major).crossProduct(matrix * plane.minor).normal();
    const AcGeVector3d facing = matrix.det() < 0 ? -image : image;
    return facing.isEqualTo(normal) ? normal : facing;
}

} // namespace host
