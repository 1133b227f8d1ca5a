// Plane geometry on plain doubles, measured against the program-wide g_dTolerance (0.001).
//
// It is squared lengths that are compared with the tolerance, so lengths below about 0.0316 count as zero.
// Two points "coincide" when X and Y each differ by no more than the tolerance.
#pragma once

#include "wrap/geometry/Angles.h"
#include "wrap/geometry/Comparisons.h"

#include <array>

/// A function that answers Degenerate (coincident points, a zero vector) leaves its outputs alone.
enum class PlaneResult { Ok = 0, Degenerate = 1 };
enum class LineMeeting { WithinBoth = 0, Outside = 1, Parallel = 2 };
enum class SegmentProjection { BeyondEnd = -1, Within = 0, BeforeStart = 1 };

struct PlanePoint {
    double x = 0, y = 0;
};

PlanePoint middle(PlanePoint a, PlanePoint b);
/// The length itself, however short: no tolerance is applied.
double distanceBetween(PlanePoint a, PlanePoint b);
bool coincide(PlanePoint a, PlanePoint b);

struct PlaneSegment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

double crossProduct2d(double ax, double ay, double bx, double by);
double dotProduct2d(double ax, double ay, double bx, double by);

/// The vector turned a quarter to the left.
void perpendicular2d(double x, double y, double& px, double& py);
PlaneResult unitVector2d(double dx, double dy, double& ux, double& uy);
double distance2d(double x1, double y1, double x2, double y2);
void midPoint2d(double x1, double y1, double x2, double y2, double& x, double& y);

/// The vector's direction, in [0, 2π).
PlaneResult vectorAngle2d(double dx, double dy, double& angle);

/// Whether (B - A) × (P - A) is at least 1e-6.
bool isLeftOfLine2d(double ax, double ay, double bx, double by, double px, double py);

/// Whether both segments have a length and the cross product of their unit vectors is within `tol`.
bool isParallel2d(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double tol);

/// Whether P lies in the segment's bounding box, widened by the tolerance.
bool isInSegmentBox2d(double x1, double y1, double x2, double y2, double px, double py);

/// Where the unbounded lines P1P2 and P3P4 meet. Lines whose slopes differ by no more than the tolerance are Parallel
/// and give P1 as the point; so are vertical lines and coincident points, which give P3.
LineMeeting intersectLines2d(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                             double& x, double& y);

/// The foot of P on the line P1P2 and, when asked for, its parameter (0 at P1, 1 at P2).
PlaneResult perpendicularFoot2d(double x1, double y1, double x2, double y2, double px, double py, double& fx,
                                double& fy, double* pParam = nullptr);

/// The parameter of P's foot alone. Here P1 and P2 coincide only within 1e-6.
PlaneResult perpendicularParam2d(double x1, double y1, double x2, double y2, double px, double py, double& param);

/// The foot on the segment's unbounded line. A segment without length projects every point Within, on its start.
SegmentProjection projectPointOnSegment2d(PlanePoint point, const PlaneSegment& segment, PlanePoint& foot);

/// distance2d from P to its foot on the line, so a short distance reads as 0.
PlaneResult distanceToLine2d(double px, double py, double x1, double y1, double x2, double y2, double& distance);

/// The exact distance from P to the line.
PlaneResult lineDistance2d(double px, double py, double x1, double y1, double x2, double y2, double& distance);

/// The segment moved sideways by `distance` towards P. A point on the line names no side, and is Degenerate.
PlaneResult offsetSegmentToPoint2d(double x1, double y1, double x2, double y2, double distance, double px, double py,
                                   PlaneSegment& moved);

/// The axis-aligned rectangle of two points, counter-clockwise from its lower left corner.
PlaneResult rectangleCorners2d(double x1, double y1, double x2, double y2, std::array<PlanePoint, 4>& corners);

/// The extents of `count` points (at least one) whose X and Y lie `stride` doubles apart.
void boundingBox2d(int stride, int count, const double* pFirst, double& minX, double& minY, double& maxX, double& maxY);

/// Where two circles meet: `count` is 0, 1 or 2. Of two points the one with the greater X comes first when the centres
/// differ more in Y than in X, otherwise the one with the greater Y.
void intersectCircles2d(double cx1, double cy1, double r1, double cx2, double cy2, double r2, int& count,
                        std::array<PlanePoint, 2>& points);
