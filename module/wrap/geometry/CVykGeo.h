// Geometry on the host's points and vectors, at the fixed tolerance kGeoTolerance (1e-6).
//
// Unless a comment says otherwise only X and Y are read, and an output point keeps its Z.
// A closed outline is a list whose last point repeats its first.
#pragma once

#include "wrap/VykResultCode.h"
#include "wrap/geometry/Comparisons.h"

#include <host/Entity.h>
#include <host/Geometry.h>

#include <vector>

class AcDbCurve;

namespace CVykGeo {

enum class OnSegment { Off = 3, On = 4 };
enum class FootPosition { BeforeStart = 0, BeyondEnd = 2, Within = 4 };
enum class Side { Left = 0, Right = 2, On = 3 };
/// An outline without area counts as counter-clockwise.
enum class Orientation { Counterclockwise = 0, Clockwise = 2 };
enum class Containment { OnOutline = 4, Inside = 5, Outside = 6 };
/// Towards which side of a ray a curve is heading.
enum class Heading { NoTangent = -1, Right = 0, Left = 1, Along = 2 };

/// An index into a list, with the distance by which it is to be sorted.
struct SortPair {
    int index = 0;
    double distance = 0;
};

inline bool lessByDistance(const SortPair& a, const SortPair& b)
{
    return a.distance < b.distance;
}

// Comparisons and vectors.
bool isEqualPoint(const AcGePoint3d& a, const AcGePoint3d& b, bool withZ = false);
double cross2d(double ax, double ay, double bx, double by);
double dot2d(double ax, double ay, double bx, double by);
/// Distances below 0.001 read as 0.
double distance2dTol(double x1, double y1, double x2, double y2);
void angleVector(double angle, AcGeVector3d& unit);
/// With Z.
void vectorBetween(const AcGePoint3d& from, const AcGePoint3d& to, AcGeVector3d& vector);
void vector2dBetween(const AcGePoint2d& from, const AcGePoint2d& to, AcGeVector2d& vector);
/// With Z.
void addVector(const AcGePoint3d& point, const AcGeVector3d& vector, AcGePoint3d& sum);
void translate2d(const AcGePoint3d& point, const AcGeVector2d& vector, AcGePoint3d& moved);
void scale2d(const AcGeVector2d& vector, double factor, AcGeVector2d& scaled);
void rotate90(const AcGeVector2d& vector, AcGeVector2d& turned);
void rotateMinus90(const AcGeVector2d& vector, AcGeVector2d& turned);
/// In [0, 2π).
void getAngle(const AcGePoint3d& from, const AcGePoint3d& to, double& angle);
void polarPoint(const AcGePoint3d& from, double distance, double angle, AcGePoint3d& point);
void offsetPoint2d(const AcGePoint3d& from, double factor, const AcGeVector2d& vector, AcGePoint3d& point);

// Means of points, with Z; `flat` makes it 0.
/// The origin for no points.
AcGePoint3d centroid(const AcGePoint3dArray& points, bool flat);
AcGePoint3d midPoint(const AcGePoint3d& a, const AcGePoint3d& b, bool flat);
AcGePoint3d extentsCenter(const AcDbExtents& extents, bool flat);
/// Failed when the points are equal.
VykResultCode midPoint3d(const AcGePoint3d& a, const AcGePoint3d& b, AcGePoint3d& middle);

// Segments and lines.
/// The foot on the unbounded line, and its parameter (0 at `a`, 1 at `b`). Failed when `a` and `b` are equal.
VykResultCode perpendicularFoot(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& point, AcGePoint3d& foot,
                                double& param);
/// Within, with no foot written, when `a` and `b` are equal.
FootPosition perpendicularFootSide(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& point,
                                   AcGePoint3d& foot);
/// With Z.
OnSegment isPointOnSegment(const AcGePoint3d& start, const AcGePoint3d& end, const AcGePoint3d& point);
/// With Z.
bool isPointOnCurveId(AcDbObjectId curveId, const AcGePoint3d& point, const AcGeTol& tol);
bool isParallel(const AcGePoint3d& a1, const AcGePoint3d& a2, const AcGePoint3d& b1, const AcGePoint3d& b2);
/// With Z. Touching counts; parallel segments never meet, even when they overlap.
bool segmentsIntersect(const AcGePoint3d& a1, const AcGePoint3d& a2, const AcGePoint3d& b1, const AcGePoint3d& b2);
/// As segmentsIntersect. `meeting` is written whenever the unbounded lines meet, also when the answer is false.
bool intersectSegments(const AcGePoint3d& a1, const AcGePoint3d& a2, const AcGePoint3d& b1, const AcGePoint3d& b2,
                       AcGePoint3d& meeting);
VykResultCode intersectLineWithSegment(const AcGePoint3d& segmentStart, const AcGePoint3d& segmentEnd,
                                       const AcGePoint3d& line1, const AcGePoint3d& line2, AcGePoint3d& meeting);
Side sideOfDirection(const AcGePoint3d& from, double angle, const AcGePoint3d& point);
Side sideOfLine(const AcGePoint3d& from, const AcGePoint3d& to, const AcGePoint3d& point);
/// Appends the start, a point (at Z = 0) after every whole spacing, and the end, even if that repeats a point.
/// Failed when the spacing is not positive, or longer than the segment.
VykResultCode divideSegment(const AcGePoint3d& start, const AcGePoint3d& end, double spacing, AcGePoint3dArray& points);

// Point lists.
/// Replaces `points` by `count` points at Z = 0, counter-clockwise, both ends included. Equal angles give a circle.
void getArcPoints(const AcGePoint3d& center, double radius, double startAngle, double endAngle, int count,
                  AcGePoint3dArray& points);
/// Both corners take the first point's Z. Failed for no points.
VykResultCode getBoundingBox(const AcGePoint3dArray& points, AcGePoint3d& minPoint, AcGePoint3d& maxPoint);
/// The normal at the fourth point, not normalised. Failed for fewer than four.
VykResultCode getNormal(const AcGePoint3dArray& points, AcGeVector3d& normal);
/// The last point is taken to repeat the first, and is not read.
Orientation getArea(const AcGePoint3dArray& outline, double& area);
void reversePoints(AcGePoint3dArray& points);
/// Keeps the first of equal points, and the order.
void removeDuplicatePoints(AcGePoint3dArray& points);
AcGePoint3dArray uniquePoints(const AcGePoint3dArray& points);
/// Ascending on the coordinate with the greatest spread. On a tie Y wins over X, and Z over both.
void sortPointsByExtent(AcGePoint3dArray& points);
/// By extent, then reversed when the turn about `center` from the last point to the first is clockwise.
void sortPointsCounterclockwise(AcGePoint3dArray& points, const AcGePoint3d& center);
/// By distance from `origin` (with Z), which counts as negative for points behind or level with it; `dropBehind` leaves
/// those out. `pIndices` is told where the sorted points were. A single point, or no direction, changes nothing.
AcGePoint3dArray sortPointsAlongDirection(const AcGePoint3dArray& points, const AcGePoint3d& origin,
                                          const AcGeVector3d& direction, std::vector<int>* pIndices = nullptr,
                                          bool dropBehind = false);

// Containment.
Containment pointInPolygon(const AcGePoint3d& point, const AcGePoint3dArray& outline);
/// Inside or on the curve. False for null, and for a curve that is open or not planar.
bool isPointInside(const AcDbCurve* pCurve, const AcGePoint3d& point);
/// Where the curve's tangent is parallel to the ray, its bending decides.
Heading curveSideAtParam(const AcDbCurve& curve, double param, const AcGeVector3d& ray, const AcGeVector3d& normal);
/// The same, but bending below 1e-6 counts as none.
Heading curveSideAtParamTol(const AcDbCurve& curve, double param, const AcGeVector3d& ray, const AcGeVector3d& normal);

// Curves.
/// By distance from the curve's start. The points must lie on it; those at one distance keep their order.
void sortPointsAlongCurve(AcGePoint3dArray& points, const AcDbCurve& curve, bool increasing);
/// Appends. Failed when either is no curve or cannot be opened.
VykResultCode intersectCurves(AcDbObjectId firstId, AcDbObjectId secondId, AcDb::Intersect mode,
                              AcGePoint3dArray& points);
/// Adds the pieces to model space, ByLayer, and appends their ids in order along the curve, which itself stays.
VykResultCode splitCurveAtPoints(AcDbObjectId curveId, const AcGePoint3dArray& points, AcDbObjectIdArray& pieceIds);

} // namespace CVykGeo
