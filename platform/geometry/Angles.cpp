/*
 * Brings angles into a single turn and makes unit vectors of them, with rounding evened out.
 */
#include "geometry/Angles.h"

namespace host {

double normalizedAngle(double angle)
{
    double rest = std::fmod(angle, kTwoPi);
    if (rest < 0)
        rest += kTwoPi;
    // Adding a full turn to a tiny negative rest, such as -1e-20, rounds to exactly 2 pi, which is
    // out of range.
    return rest < kTwoPi ? rest : 0;
}

AcGeVector2d directionAt(double angle)
{
    constexpr double kRoundingOfPi = 1e-15;
    // cos(pi / 2) comes out near 6e-17 and is made 0.
    const auto cleaned = [](double value) { return std::abs(value) < kRoundingOfPi ? 0 : value; };
    return {cleaned(std::cos(angle)), cleaned(std::sin(angle))};
}

} // namespace host
