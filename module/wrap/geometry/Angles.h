// Angles in the plane, in radians and counter-clockwise.
#pragma once

#include <numbers>

inline constexpr double kFullTurn = 2 * std::numbers::pi;
inline constexpr double kHalfTurn = std::numbers::pi;
inline constexpr double kQuarterTurn = std::numbers::pi / 2;

double radiansToDegrees(double radians);

/// The same direction in (0, 2π]: 0 becomes a full turn.
double normalizeAngle(double angle);

/// The same direction in [0, 2π).
double wrapAngle(double angle);

/// The direction from the first point to the second, in [0, 2π); 3π/2 for coincident points.
double lineAngle2d(double x1, double y1, double x2, double y2);

/// The counter-clockwise turn from one direction to the other; 0 when they are equal within `tol`.
/// With `rejectStraight`, a half or a full turn gives 0 too.
double sweepAngle(double from, double to, double tol, bool rejectStraight);

/// Whether the direction is nearer to vertical than to horizontal: 45° is, 135° is not.
bool isSteepAngle(double angle);
