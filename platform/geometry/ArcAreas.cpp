#include "geometry/ArcAreas.h"

#include <cmath>

namespace host {

double sweepLessSine(double sweep)
{
    // Below this the difference cancels more digits than the series loses; above it the series would need more terms.
    constexpr double kSeriesBelow = 1;
    constexpr int kTerms = 10; // at a sweep of 1 the next term is below the rounding of the first
    if (std::abs(sweep) >= kSeriesBelow)
        return sweep - std::sin(sweep);

    // sweep^3/3! - sweep^5/5! + ..., summed from the smallest term up.
    const double square = sweep * sweep;
    double terms[kTerms];
    double term = sweep * square / 6;
    for (int k = 0; k < kTerms; ++k) {
        terms[k] = term;
        term *= -square / ((2 * k + 4) * (2 * k + 5));
    }
    double sum = 0;
    for (int k = kTerms - 1; k >= 0; --k)
        sum += terms[k];
    return sum;
}

double areaUnderBulge(double chordLength, double bulge)
{
    if (bulge == 0 || chordLength == 0)
        return 0;
    const double flatness = std::abs(bulge);
    const double radius = chordLength * (1 + flatness * flatness) / (4 * flatness);
    return std::copysign(radius * radius * sweepLessSine(4 * std::atan(flatness)) / 2, bulge);
}

} // namespace host
