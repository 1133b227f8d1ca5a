// Comparisons of doubles within a tolerance that the caller gives. Every bound is inclusive.
#pragma once

/// The fixed tolerance of CVykGeo, and the one that most callers give to the comparisons below.
inline constexpr double kGeoTolerance = 1e-6;

constexpr bool isZeroTol(double a, double tol)
{
    return -tol <= a && a <= tol;
}
constexpr bool isEqualTol(double a, double b, double tol)
{
    return isZeroTol(a - b, tol);
}
constexpr bool isNonNegativeTol(double a, double tol)
{
    return a >= -tol;
}
constexpr bool isPositiveTol(double a, double tol)
{
    return a >= tol;
}
constexpr bool isNonPositiveTol(double a, double tol)
{
    return a <= tol;
}
constexpr bool isNegativeTol(double a, double tol)
{
    return a <= -tol;
}
constexpr bool isGreaterOrEqualTol(double a, double b, double tol)
{
    return a >= b - tol;
}
constexpr bool isGreaterTol(double a, double b, double tol)
{
    return a >= b + tol;
}
constexpr bool isLessOrEqualTol(double a, double b, double tol)
{
    return a <= b + tol;
}
constexpr bool isLessTol(double a, double b, double tol)
{
    return a <= b - tol;
}
