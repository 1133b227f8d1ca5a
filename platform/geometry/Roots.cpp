#include "geometry/Roots.h"

#include "geometry/Angles.h"

#include <cmath>

namespace host {
namespace {

// One root for each pair of neighbouring stops between which the function changes its sign.
template <class Function>
std::vector<double> rootsBetween(const std::vector<double>& stops, Function function)
{
    constexpr int kHalvings = 56; // down to the last bit of an angle
    std::vector<double> roots;
    for (std::size_t index = 1; index < stops.size(); ++index) {
        double low = stops[index - 1];
        double high = stops[index];
        const bool rises = function(low) < 0;
        if (rises == (function(high) < 0))
            continue;
        for (int step = 0; step < kHalvings; ++step) {
            const double middle = (low + high) / 2;
            ((function(middle) < 0) == rises ? low : high) = middle;
        }
        roots.push_back(high);
    }
    return roots;
}

AcGeVector3d vectorAt(const SquaredDistance& function, double angle)
{
    const AcGeVector2d turn = directionAt(angle);
    return function.offset + function.a * turn.x + function.b * turn.y;
}

// Of a circle, whose two axes are as long as each other and square to each other, up to rounding.
bool isRound(const SquaredDistance& function)
{
    constexpr double kRoundness = 1e-12;
    const double size = function.a.lengthSqrd();
    return std::abs(size - function.b.lengthSqrd()) <= kRoundness * size &&
           std::abs(function.a.dotProduct(function.b)) <= kRoundness * size;
}

// Nearest and furthest where the way from the centre points along the offset, or straight against it; none when the
// distance does not change.
std::vector<double> turningAnglesOfCircle(const SquaredDistance& function)
{
    const double along = function.offset.dotProduct(function.a);
    const double across = function.offset.dotProduct(function.b);
    constexpr double kLevel = 1e-12; // of the change against the size of the function
    if (std::hypot(along, across) <= kLevel * (function.offset.lengthSqrd() + function.a.lengthSqrd()))
        return {};
    double first = std::atan2(across, along);
    if (first < 0)
        first += kPi;
    return {first, first + kPi};
}

} // namespace

std::vector<double> SquaredDistance::turningAngles() const
{
    if (isRound(*this))
        return turningAnglesOfCircle(*this);
    const auto velocity = [this](double angle) {
        const AcGeVector2d turn = directionAt(angle);
        return b * turn.x - a * turn.y;
    };
    const auto slope = [&](double angle) { return vectorAt(*this, angle).dotProduct(velocity(angle)); };
    const auto curvature = [&](double angle) {
        const AcGeVector3d vector = vectorAt(*this, angle);
        return velocity(angle).lengthSqrd() - vector.dotProduct(vector - offset);
    };

    // Two turning angles can lie between neighbouring samples, but the slope then turns between them.
    constexpr int kSamples = 64;
    std::vector<double> stops;
    for (int index = 0; index <= kSamples; ++index)
        stops.push_back(kTwoPi * index / kSamples);
    for (const double angle : rootsBetween(stops, curvature))
        stops.push_back(angle);
    std::sort(stops.begin(), stops.end());
    return rootsBetween(stops, slope);
}

std::vector<double> SquaredDistance::anglesAt(double level) const
{
    std::vector<double> stops = turningAngles();
    if (!stops.empty())
        stops.push_back(stops.front() + kTwoPi);
    return rootsBetween(stops, [&](double angle) { return vectorAt(*this, angle).lengthSqrd() - level; });
}

} // namespace host
