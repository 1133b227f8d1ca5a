/*
 * Stores a spline by control points, fit points or both, reads and writes it as groups, and draws
 * it as a polyline. Control points win: they are flattened with the degree, knots and weights, and
 * the fit points are drawn only when there are none, through a cubic interpolation made here. A
 * transform moves both kinds of points, the end tangents and the normal together, while knots and
 * weights stay as they are.
 */
#include "database/hatch/Spline.h"
#include "database/GroupCodes.h"
#include "database/PlaneFrame.h"
#include "database/Primitives.h"
#include "database/curves/Segments.h"

#include <host/Spline.h>

#include <algorithm>

HOST_DEFINE_CLASS(AcDbSpline, AcDbEntity, L"SPLINE");

namespace {

enum Code {
    kFlags = 70,
    kDegree = 71,
    kKnotCount = 72,
    kControlCount = 73,
    kFitCount = 74,
    kKnotTolerance = 42,
    kControlTolerance = 43,
    kFitTolerance = 44,
    kStartTangent = 12,
    kEndTangent = 13,
    kKnot = 40,
    kWeight = 41,
    kControlPoint = 10,
    kFitPoint = 11,
};

// The flag bit for a weighted curve, which describe derives from the weights when it writes.
constexpr int kRational = 4;

// The count that a file states is not trusted: the groups themselves are.
template <class T, class Read>
void describeList(host::GroupFiler& filer, int code, std::vector<T>& values, Read read)
{
    for (const T& value : values)
        filer.put(code, value);
    if (filer.reading()) {
        // Old values go first; then groups are taken until none with this code is left, so the
        // list is as long as the file's own run of them.
        values.clear();
        while (const host::Group* group = filer.take(code))
            values.push_back(read(*group));
    }
}

void describeTangent(host::GroupFiler& filer, int code, std::optional<AcGeVector3d>& tangent)
{
    // A missing tangent is a state of its own: nothing is written for it, and reading without the
    // group leaves it unset.
    if (!filer.reading()) {
        if (tangent)
            filer.put(code, *tangent);
        return;
    }
    tangent.reset();
    if (const host::Group* group = filer.take(code))
        tangent = group->point().asVector();
}

void transformTangent(std::optional<AcGeVector3d>& tangent, const AcGeMatrix3d& matrix)
{
    if (!tangent)
        return;
    tangent->transformBy(matrix);
    // Only the direction matters, so scaling is taken out again. A tangent that the matrix
    // flattens to zero stays zero, and throughFitPoints then uses the end chord instead.
    if (!tangent->isZeroLength())
        *tangent = tangent->normal();
}

constexpr int kClosed = 1;
constexpr int kChordsPerFitSpan = 16;

// A smooth curve through the fit points: cubic pieces between them, each as long in its parameter as the chord that it
// spans, with tangents that weigh the chords on either side (or the file's tangents at the ends). Another program's
// curve through the same points may bend a little differently, but passes through them too.
std::vector<AcGePoint3d> throughFitPoints(std::vector<AcGePoint3d> points, bool closed,
                                          const std::optional<AcGeVector3d>& startTangent,
                                          const std::optional<AcGeVector3d>& endTangent)
{
    // A closed curve gets its first point again at the end, unless the points already repeat it.
    if (closed && points.size() > 2 && points.front() != points.back())
        points.push_back(points.front());
    const std::size_t count = points.size();
    // Two points or fewer have no inner point to bend at and are drawn as they are.
    if (count < 3)
        return points;
    std::vector<double> lengths(count - 1);
    // The lower bound keeps repeated fit points from causing a division by zero in the slopes.
    for (std::size_t i = 0; i + 1 < count; ++i)
        lengths[i] = std::max(points[i].distanceTo(points[i + 1]), 1e-12);
    const auto slope = [&](std::size_t i) { return (points[i + 1] - points[i]) / lengths[i]; };
    const auto blended = [&](std::size_t before, std::size_t after) {
        // The weights are crossed, so the shorter chord counts for more: with lengths 1 and 3 the
        // first slope weighs 3/4 and the second 1/4.
        return (slope(before) * lengths[after] + slope(after) * lengths[before]) / (lengths[before] + lengths[after]);
    };
    std::vector<AcGeVector3d> tangents(count);
    for (std::size_t i = 1; i + 1 < count; ++i)
        tangents[i] = blended(i - 1, i);
    if (closed) {
        // The seam blends the last chord with the first, so the curve closes without a kink.
        tangents.front() = tangents.back() = blended(count - 2, 0);
    } else {
        // Given tangents are made unit length to match the slopes, which are chords divided by
        // their own lengths.
        tangents.front() = startTangent && !startTangent->isZeroLength() ? startTangent->normal() : slope(0);
        tangents.back() = endTangent && !endTangent->isZeroLength() ? endTangent->normal() : slope(count - 2);
    }

    std::vector<AcGePoint3d> curve{points.front()};
    for (std::size_t i = 0; i + 1 < count; ++i) {
        // The step parameter runs from 0 to 1 on each span, so tangents are scaled by the span's
        // length.
        const AcGeVector3d from = tangents[i] * lengths[i], to = tangents[i + 1] * lengths[i];
        // Starts at 1, as the span's first point is already there. At t = 1 the three factors are
        // 1, 0 and 0, which hits the next fit point. Four points of an open curve give 3 * 16 + 1
        // = 49.
        for (int step = 1; step <= kChordsPerFitSpan; ++step) {
            const double t = static_cast<double>(step) / kChordsPerFitSpan, t2 = t * t, t3 = t2 * t;
            curve.push_back(points[i] + (points[i + 1] - points[i]) * (3 * t2 - 2 * t3) + from * (t3 - 2 * t2 + t) +
                            to * (t3 - t2));
        }
    }
    return curve;
}

} // namespace

AcDbSpline::AcDbSpline(int degree, std::vector<double> knots, std::vector<AcGePoint3d> controlPoints)
    : degree_(degree), knots_(std::move(knots)), controlPoints_(std::move(controlPoints))
{}

void AcDbSpline::describe(host::GroupFiler& filer)
{
    AcDbEntity::describe(filer);
    filer.subclass(L"AcDbSpline");
    host::readNormal(filer, normal_);
    host::writeNormal(filer, normal_);
    // The rational bit follows the weights and not the stored flags: 5 without weights is written
    // as 1.
    int flags = weights_.empty() ? flags_ & ~kRational : flags_ | kRational;
    filer.field(kFlags, flags);
    if (filer.reading())
        flags_ = flags;
    filer.field(kDegree, degree_);
    for (auto [code, count] :
         {std::pair{kKnotCount, knots_.size()}, {kControlCount, controlPoints_.size()}, {kFitCount, fitPoints_.size()}})
        filer.put(code, count);
    filer.optional(kKnotTolerance, knotTolerance_, 1e-10);
    filer.optional(kControlTolerance, controlTolerance_, 1e-10);
    filer.optional(kFitTolerance, fitTolerance_, 1e-10);
    describeTangent(filer, kStartTangent, startTangent_);
    describeTangent(filer, kEndTangent, endTangent_);

    const auto real = [](const host::Group& group) { return group.real(); };
    const auto point = [](const host::Group& group) { return group.point(); };
    describeList(filer, kKnot, knots_, real);
    describeList(filer, kWeight, weights_, real);
    describeList(filer, kControlPoint, controlPoints_, point);
    describeList(filer, kFitPoint, fitPoints_, point);
    if (filer.reading()) {
        // The stated counts are taken and dropped; the lists above are already filled from their
        // own groups.
        for (const int count : {kKnotCount, kControlCount, kFitCount})
            filer.take(count);
        // Weights that are all 1 say nothing.
        if (std::ranges::all_of(weights_, [](double weight) { return weight == 1; }))
            weights_.clear();
    }
}

void AcDbSpline::draw(host::Canvas& canvas) const
{
    // The closed flag matters for drawing only on this path; control points are flattened without
    // it.
    if (controlPoints_.empty()) {
        canvas.polyline(throughFitPoints(fitPoints_, (flags_ & kClosed) != 0, startTangent_, endTangent_));
        return;
    }
    const host::Spline shape{degree_, knots_, controlPoints_, weights_};
    canvas.polyline(shape.flattened());
}

Acad::ErrorStatus AcDbSpline::applyTransform(const AcGeMatrix3d& matrix)
{
    for (std::vector<AcGePoint3d>* points : {&controlPoints_, &fitPoints_})
        for (AcGePoint3d& point : *points)
            point.transformBy(matrix);
    transformTangent(startTangent_, matrix);
    transformTangent(endTangent_, matrix);
    normal_ = host::mappedNormal(normal_, matrix);
    return Acad::eOk;
}
