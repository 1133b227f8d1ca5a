/*
 * Computes feet, distances, offsets and intersections in the plane from bare coordinates, holding
 * no state between calls. Most work rests on a few helpers: the cross product tells sides and
 * parallels, the dot product gives the parameter along a line, and intersectCircles2d reduces its
 * problem to a line and a circle and then to a quadratic. Results come back through reference
 * parameters, beside a code that says whether the input had a usable direction. Two notions of
 * "too short" coexist: coincide compares each coordinate, while distance2d and unitVector2d
 * compare the squared length. A vector such as (0.02, 0) therefore passes the first and fails the
 * second.
 */
#include "wrap/geometry/PlaneGeometry.h"

#include "base/Tolerance.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

// Slopes cannot show that two upright lines are parallel: rounding noise in X makes them huge and unequal.
constexpr double kParallelSine = 1e-9;

bool coincide(double x1, double y1, double x2, double y2, double tol = g_dTolerance)
{
    return isEqualTol(x1, x2, tol) && isEqualTol(y1, y2, tol);
}

/// Positive when P lies left of A→B.
double triangleCross2d(double ax, double ay, double bx, double by, double px, double py)
{
    return crossProduct2d(bx - ax, by - ay, px - ax, py - ay);
}

bool isBetween(double value, double a, double b)
{
    return isGreaterOrEqualTol(value, std::min(a, b), g_dTolerance) &&
           isLessOrEqualTol(value, std::max(a, b), g_dTolerance);
}

// Neither vector may be zero, or the division below fails; intersectLines2d rules that out first.
// Slopes within 0.001 count as parallel, so (1, 0) and (1, 0.0005) do. The sine test then catches
// steep pairs: (1e-12, 5) and (-1e-12, 5) have slopes of opposite sign but a sine of about 4e-13.
bool runParallel(PlanePoint u, PlanePoint v)
{
    if (u.x != 0 && v.x != 0 && isEqualTol(u.y / u.x, v.y / v.x, g_dTolerance))
        return true;
    return isZeroTol(crossProduct2d(u.x, u.y, v.x, v.y) / (std::hypot(u.x, u.y) * std::hypot(v.x, v.y)), kParallelSine);
}

/// The segment moved to its left; a negative distance moves it to the right.
PlaneResult offsetSegment2d(const PlaneSegment& segment, double distance, PlaneSegment& moved)
{
    const auto [x1, y1, x2, y2] = segment;
    double ux = 0, uy = 0;
    if (unitVector2d(x2 - x1, y2 - y1, ux, uy) != PlaneResult::Ok)
        return PlaneResult::Degenerate;
    const double dx = -uy * distance;
    const double dy = ux * distance;
    moved = {x1 + dx, y1 + dy, x2 + dx, y2 + dy};
    return PlaneResult::Ok;
}

/// The roots of t² + p·t + q, the greater first. A discriminant within the tolerance gives one.
std::vector<double> solveQuadratic(double p, double q)
{
    const double discriminant = p * p - 4 * q;
    // A slightly negative discriminant still counts as a touch, so a tangent line is not lost to
    // rounding.
    if (isNegativeTol(discriminant, g_dTolerance))
        return {};
    if (isZeroTol(discriminant, g_dTolerance))
        return {-p / 2};
    const double root = std::sqrt(discriminant);
    return {(-p + root) / 2, (-p - root) / 2};
}

/// Where the line a·x + b·y + c = 0 meets the circle about the origin.
std::vector<PlanePoint> intersectLineCircle(double a, double b, double c, double radius)
{
    const double norm = a * a + b * b;
    // Without a and b there is no line. For circles this is the case of centres that practically
    // coincide.
    if (isZeroTol(norm, g_dTolerance))
        return {};
    // Solve for the coordinate along which the line runs most.
    const bool forX = std::abs(b) > std::abs(a);
    const double own = forX ? a : b;
    // The larger coefficient becomes the divisor, and since norm is not zero it cannot be zero
    // either.
    const double other = forX ? b : a;
    std::vector<PlanePoint> points;
    // Putting rest = -(own·t + c) / other into t² + rest² = radius² and dividing by norm / other²
    // gives exactly these two coefficients.
    for (const double t : solveQuadratic(2 * own * c / norm, (c * c - radius * radius * other * other) / norm)) {
        const double rest = -(own * t + c) / other;
        points.push_back(forX ? PlanePoint{t, rest} : PlanePoint{rest, t});
    }
    return points;
}

} // namespace

PlanePoint middle(PlanePoint a, PlanePoint b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

double distanceBetween(PlanePoint a, PlanePoint b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool coincide(PlanePoint a, PlanePoint b)
{
    return std::abs(a.x - b.x) <= g_dTolerance && std::abs(a.y - b.y) <= g_dTolerance;
}

double crossProduct2d(double ax, double ay, double bx, double by)
{
    return ax * by - ay * bx;
}

double dotProduct2d(double ax, double ay, double bx, double by)
{
    return ax * bx + ay * by;
}

void perpendicular2d(double x, double y, double& px, double& py)
{
    px = -y;
    py = x;
}

PlaneResult unitVector2d(double dx, double dy, double& ux, double& uy)
{
    const double length = distance2d(0, 0, dx, dy);
    // The exact comparison works because distance2d returns a plain 0 for short lengths: (0.03, 0)
    // squares to 0.0009 and is Degenerate, (0.04, 0) is not.
    if (length == 0)
        return PlaneResult::Degenerate;
    ux = dx / length;
    uy = dy / length;
    return PlaneResult::Ok;
}

double distance2d(double x1, double y1, double x2, double y2)
{
    const double squared = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    return isZeroTol(squared, g_dTolerance) ? 0 : std::sqrt(squared);
}

void midPoint2d(double x1, double y1, double x2, double y2, double& x, double& y)
{
    x = (x1 + x2) / 2;
    y = (y1 + y2) / 2;
}

PlaneResult vectorAngle2d(double dx, double dy, double& angle)
{
    // This check is per coordinate, so a vector like (0.02, 0) still has an angle although
    // unitVector2d refuses it.
    if (coincide(0, 0, dx, dy))
        return PlaneResult::Degenerate;
    angle = lineAngle2d(0, 0, dx, dy);
    return PlaneResult::Ok;
}

bool isLeftOfLine2d(double ax, double ay, double bx, double by, double px, double py)
{
    return isPositiveTol(triangleCross2d(ax, ay, bx, by, px, py), kGeoTolerance);
}

bool isParallel2d(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double tol)
{
    PlanePoint u, v;
    // The && order matters: u and v are filled by the first two calls before the cross product
    // reads them. That product is the sine of the angle between them, so opposite directions are
    // parallel too, and a tol of 0.01 allows about 0.57°.
    return unitVector2d(x2 - x1, y2 - y1, u.x, u.y) == PlaneResult::Ok &&
           unitVector2d(x4 - x3, y4 - y3, v.x, v.y) == PlaneResult::Ok &&
           isZeroTol(crossProduct2d(u.x, u.y, v.x, v.y), tol);
}

bool isInSegmentBox2d(double x1, double y1, double x2, double y2, double px, double py)
{
    // Passing does not mean lying on the segment: (9,1) is in the box of (0,0) to (10,10).
    // intersectLines2d can rely on it because its point is already on both lines.
    return isBetween(px, x1, x2) && isBetween(py, y1, y2);
}

LineMeeting intersectLines2d(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                             double& x, double& y)
{
    const PlanePoint u{x2 - x1, y2 - y1};
    const PlanePoint v{x4 - x3, y4 - y3};
    // Tested before runParallel, which divides by the lengths of both vectors.
    const bool degenerate = coincide(x1, y1, x2, y2) || coincide(x3, y3, x4, y4);
    if (degenerate || runParallel(u, v)) {
        const bool giveThird = degenerate || u.x == 0;
        x = giveThird ? x3 : x1;
        y = giveThird ? y3 : y1;
        return LineMeeting::Parallel;
    }
    // Crossing P1 + t·u = P3 + s·v with v removes s and leaves t. For (0,0) to (4,0) and (1,-1) to
    // (1,3), t is 4 / 16 = 0.25 and the meeting point is (1,0).
    const double t = crossProduct2d(x3 - x1, y3 - y1, v.x, v.y) / crossProduct2d(u.x, u.y, v.x, v.y);
    // A line along an axis knows one coordinate exactly.
    x = v.x == 0 ? x3 : x1 + t * u.x;
    y = v.y == 0 ? y3 : y1 + t * u.y;
    // Only here do the ends of the segments matter; an Outside answer still delivers the point
    // where the lines meet.
    const bool withinBoth = isInSegmentBox2d(x1, y1, x2, y2, x, y) && isInSegmentBox2d(x3, y3, x4, y4, x, y);
    return withinBoth ? LineMeeting::WithinBoth : LineMeeting::Outside;
}

PlaneResult perpendicularFoot2d(double x1, double y1, double x2, double y2, double px, double py, double& fx,
                                double& fy, double* pParam)
{
    if (coincide(x1, y1, x2, y2))
        return PlaneResult::Degenerate;
    // A line within the tolerance of upright or level is treated as exactly so, and the foot takes
    // over one coordinate of P unchanged.
    if (isEqualTol(x1, x2, g_dTolerance)) {
        fx = x1;
        fy = py;
    } else if (isEqualTol(y1, y2, g_dTolerance)) {
        fx = px;
        fy = y1;
    } else {
        double t = 0;
        // The result needs no check: the points differ by more than 0.001 here, and this call
        // refuses only those within 1e-6.
        perpendicularParam2d(x1, y1, x2, y2, px, py, t);
        fx = x1 + t * (x2 - x1);
        fy = y1 + t * (y2 - y1);
    }
    // The parameter is taken from the foot rather than from P, so it agrees with the foot even
    // where that was snapped to an axis.
    return pParam ? perpendicularParam2d(x1, y1, x2, y2, fx, fy, *pParam) : PlaneResult::Ok;
}

PlaneResult perpendicularParam2d(double x1, double y1, double x2, double y2, double px, double py, double& param)
{
    if (coincide(x1, y1, x2, y2, kGeoTolerance))
        return PlaneResult::Degenerate;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // The value is not limited to the segment: for (0,0) to (10,0) the point (15,3) gives 150 /
    // 100 = 1.5.
    param = dotProduct2d(px - x1, py - y1, dx, dy) / dotProduct2d(dx, dy, dx, dy);
    return PlaneResult::Ok;
}

SegmentProjection projectPointOnSegment2d(PlanePoint point, const PlaneSegment& segment, PlanePoint& foot)
{
    const double dx = segment.x2 - segment.x1;
    const double dy = segment.y2 - segment.y1;
    const double squaredLength = dotProduct2d(dx, dy, dx, dy);
    const double t = squaredLength < g_dTolerance
                         ? 0
                         : dotProduct2d(dx, dy, point.x - segment.x1, point.y - segment.y1) / squaredLength;
    foot = {segment.x1 + t * dx, segment.y1 + t * dy};
    // The limits are exact, without tolerance, and the foot is not pulled back to the nearer end.
    if (t < 0)
        return SegmentProjection::BeforeStart;
    return t > 1 ? SegmentProjection::BeyondEnd : SegmentProjection::Within;
}

PlaneResult distanceToLine2d(double px, double py, double x1, double y1, double x2, double y2, double& distance)
{
    PlanePoint foot;
    if (perpendicularFoot2d(x1, y1, x2, y2, px, py, foot.x, foot.y) != PlaneResult::Ok)
        return PlaneResult::Degenerate;
    distance = distance2d(px, py, foot.x, foot.y);
    return PlaneResult::Ok;
}

PlaneResult lineDistance2d(double px, double py, double x1, double y1, double x2, double y2, double& distance)
{
    if (coincide(x1, y1, x2, y2))
        return PlaneResult::Degenerate;
    // The cross product is twice the area of the triangle, so dividing by the base leaves the
    // height: for (0,0) to (4,0) and P at (1,3) it is 12 / 4 = 3.
    distance = std::abs(triangleCross2d(x1, y1, x2, y2, px, py)) / std::hypot(x2 - x1, y2 - y1);
    return PlaneResult::Ok;
}

PlaneResult offsetSegmentToPoint2d(double x1, double y1, double x2, double y2, double distance, double px, double py,
                                   PlaneSegment& moved)
{
    double away = 0;
    if (lineDistance2d(px, py, x1, y1, x2, y2, away) != PlaneResult::Ok || isZeroTol(away, g_dTolerance))
        return PlaneResult::Degenerate;
    const bool toLeft = triangleCross2d(x1, y1, x2, y2, px, py) > 0;
    // This can still answer Degenerate after the checks above, since a segment 0.02 long passes
    // coincide but has no unit vector.
    return offsetSegment2d({x1, y1, x2, y2}, toLeft ? distance : -distance, moved);
}

PlaneResult rectangleCorners2d(double x1, double y1, double x2, double y2, std::array<PlanePoint, 4>& corners)
{
    // Only points close in both coordinates are refused; two points on one vertical or horizontal
    // line give a rectangle without width or height.
    if (coincide(x1, y1, x2, y2))
        return PlaneResult::Degenerate;
    // std::minmax returns references, which hold here because the arguments are named parameters
    // rather than temporaries.
    const auto [left, right] = std::minmax(x1, x2);
    const auto [bottom, top] = std::minmax(y1, y2);
    corners = {{{left, bottom}, {right, bottom}, {right, top}, {left, top}}};
    return PlaneResult::Ok;
}

void boundingBox2d(int stride, int count, const double* pFirst, double& minX, double& minY, double& maxX, double& maxY)
{
    minX = maxX = pFirst[0];
    minY = maxY = pFirst[1];
    for (int i = 1; i < count; ++i) {
        // The cast makes the product in the wider type, so a long array cannot overflow an int.
        // Stride counts doubles: 3 steps over X, Y and Z.
        const double* pPoint = pFirst + static_cast<std::ptrdiff_t>(i) * stride;
        minX = std::min(minX, pPoint[0]);
        maxX = std::max(maxX, pPoint[0]);
        minY = std::min(minY, pPoint[1]);
        maxY = std::max(maxY, pPoint[1]);
    }
}

void intersectCircles2d(double cx1, double cy1, double r1, double cx2, double cy2, double r2, int& count,
                        std::array<PlanePoint, 2>& points)
{
    // The first circle is cut with the radical line of the two, relative to the first centre: in world coordinates
    // the fourth powers would swamp the tolerance.
    const double dx = cx2 - cx1;
    const double dy = cy2 - cy1;
    count = 0;
    // Subtracting the two circle equations cancels the squares and leaves this line. Two circles
    // of radius 5 with centres 6 apart along X give 12x - 36 = 0, hence (3,4) and (3,-4) from the
    // first centre. The quadratic has at most two roots, so the array suffices; entries from count
    // on are not written. Concentric circles, even identical ones, give 0.
    for (const PlanePoint point : intersectLineCircle(2 * dx, 2 * dy, r2 * r2 - r1 * r1 - dx * dx - dy * dy, r1))
        points[count++] = {cx1 + point.x, cy1 + point.y};
}
