// Angles in radians: their constants, their range, and the degrees in which files and people give them.
#pragma once

#include <host/Geometry.h>

#include <numbers>

namespace host {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kHalfPi = kPi / 2;
inline constexpr double kTwoPi = 2 * kPi;

constexpr double toRadians(double degrees)
{
    return degrees / 180 * kPi;
}

constexpr double toDegrees(double radians)
{
    return radians / kPi * 180;
}

// The same direction in [0, 2 pi).
double normalizedAngle(double angle);

// The unit vector at this angle, exact for quarter turns so that upright drawings keep round coordinates.
AcGeVector2d directionAt(double angle);

} // namespace host
