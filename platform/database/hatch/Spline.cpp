/*
 * Turns a spline, rational or not, into points along it. flattened checks the numbers with
 * isSound, then walks the knot spans and has pointAt evaluate the curve at even steps in each. The
 * indexing and divisions in pointAt rely on that check and on spans of no length being skipped.
 */
#include "database/hatch/Spline.h"

#include <algorithm>

namespace host {
namespace {

constexpr int kChordsPerSpan = 16;
constexpr int kHighestDegree = 25;

// A cubic with 4 control points needs 4 + 3 + 1 = 8 knots. Positive weights keep the final
// division in pointAt away from zero.
bool isSound(const Spline& spline)
{
    const auto count = std::ssize(spline.controlPoints);
    return spline.degree >= 1 && spline.degree <= kHighestDegree && count > spline.degree &&
           std::ssize(spline.knots) == count + spline.degree + 1 && std::ranges::is_sorted(spline.knots) &&
           (spline.weights.empty() || std::ssize(spline.weights) == count) &&
           std::ranges::all_of(spline.weights, [](double weight) { return weight > 0; });
}

// De Boor's recursion on the weighted points, whose fourth coordinate is the weight.
AcGePoint3d pointAt(const Spline& spline, int span, double parameter)
{
    struct Weighted {
        AcGeVector3d point;
        double weight = 1;
    };
    const int first = span - spline.degree;
    std::vector<Weighted> points;
    for (int i = first; i <= span; ++i) {
        const double weight = spline.weights.empty() ? 1 : spline.weights[i];
        points.push_back({spline.controlPoints[i].asVector() * weight, weight});
    }
    for (int round = 1; round <= spline.degree; ++round) {
        // Runs downwards because points[i - 1] must still hold the previous round's value.
        for (int i = spline.degree; i >= round; --i) {
            const double low = spline.knots[first + i];
            // The divisor is positive: low is at most knots[span], and the other knot is at least
            // knots[span + 1].
            const double share = (parameter - low) / (spline.knots[span + 1 + i - round] - low);
            points[i] = {points[i - 1].point * (1 - share) + points[i].point * share,
                         points[i - 1].weight * (1 - share) + points[i].weight * share};
        }
    }
    return AcGePoint3d::kOrigin + points.back().point / points.back().weight;
}

} // namespace

std::vector<AcGePoint3d> Spline::flattened() const
{
    if (!isSound(*this))
        return controlPoints;
    std::vector<AcGePoint3d> points;
    for (int span = degree; span < std::ssize(controlPoints); ++span) {
        const double length = knots[span + 1] - knots[span];
        // Later spans skip their first point, which the span before has already added: two spans
        // give 17 + 16 = 33 points.
        for (int i = points.empty() ? 0 : 1; length > 0 && i <= kChordsPerSpan; ++i)
            points.push_back(pointAt(*this, span, knots[span] + length * i / kChordsPerSpan));
    }
    return points;
}

} // namespace host
