#include "wrap/geometry/Angles.h"

#include "wrap/geometry/Comparisons.h"

#include <cmath>

double radiansToDegrees(double radians)
{
    return 180 * radians / kHalfTurn;
}

double normalizeAngle(double angle)
{
    const double rest = std::fmod(angle, kFullTurn);
    return rest <= 0 ? rest + kFullTurn : rest;
}

double wrapAngle(double angle)
{
    return std::fmod(normalizeAngle(angle), kFullTurn);
}

double lineAngle2d(double x1, double y1, double x2, double y2)
{
    if (x1 == x2)
        return y1 < y2 ? kQuarterTurn : 3 * kQuarterTurn;
    return wrapAngle(std::atan2(y2 - y1, x2 - x1));
}

double sweepAngle(double from, double to, double tol, bool rejectStraight)
{
    const double start = wrapAngle(from);
    const double end = wrapAngle(to);
    if (isEqualTol(start, end, tol))
        return 0;
    const double sweep = wrapAngle(end - start);
    const bool straight =
        isZeroTol(sweep, tol) || isEqualTol(sweep, kHalfTurn, tol) || isEqualTol(sweep, kFullTurn, tol);
    return rejectStraight && straight ? 0 : sweep;
}

bool isSteepAngle(double angle)
{
    constexpr double kDiagonal = kQuarterTurn / 2;
    const double slant = std::abs(std::fmod(angle, kHalfTurn));
    return isGreaterOrEqualTol(slant, kDiagonal, kGeoTolerance) && isLessTol(slant, 3 * kDiagonal, kGeoTolerance);
}
