// The sinks that ask questions of primitives: how far they reach, how near they come, what they are.
#include "database/display/Measuring.h"

#include <cmath>
#include <limits>

namespace host {
namespace {

Fill outlineOf(const TextRun& run)
{
    return {{{run.origin, run.origin + run.advance, run.origin + run.advance + run.up, run.origin + run.up}}};
}

class Measurer : public PrimitiveSink {
public:
    void stroke(const Stroke& stroke, const Style&) override
    {
        if (stroke.isEndless())
            result.isEndless = true;
        else
            result.extents.addExt(stroke.extents());
    }

    void fill(const Fill& fill, const Style&) override
    {
        for (const std::vector<AcGePoint3d>& loop : fill.loops) {
            for (const AcGePoint3d& point : loop)
                result.extents.addPoint(point);
        }
    }

    void text(const TextRun& run, const Style& style) override { fill(outlineOf(run), style); }
    void enterBlock(AcDbObjectId block) override { result.blocks.push_back(block); }

    Measurement result;
};

class RangeFinder : public PrimitiveSink {
public:
    RangeFinder(const AcGePoint2d& point, double farthest) : point_(point), farthest_(farthest) {}

    // An arc's distance takes a search. One whose whole reach lies beyond the nearest stroke so far, or beyond what the
    // caller asks about, is left out: that keeps a pick at a reference to thousands of arcs quick.
    void stroke(const Stroke& stroke, const Style&) override
    {
        if (stroke.kind == Stroke::Kind::Arc && nearestPossible(stroke) > std::min(least, farthest_))
            return;
        least = std::min(least, stroke.distanceTo(point_));
    }

    void fill(const Fill& fill, const Style& style) override
    {
        bool isInside = false;
        for (const std::vector<AcGePoint3d>& loop : fill.loops) {
            for (std::size_t index = 0; index < loop.size(); ++index) {
                const AcGePoint3d& from = loop[index];
                const AcGePoint3d& to = loop[(index + 1) % loop.size()];
                stroke({.origin = from, .u = to - from}, style);
                isInside ^= passesOnTheRight(from, to);
            }
        }
        if (isInside)
            least = 0;
    }

    void text(const TextRun& run, const Style& style) override { fill(outlineOf(run), style); }

    double least = std::numeric_limits<double>::infinity();

private:
    // No point of the arc is nearer: a point on it lies within |u| and |v| together of the centre, in plan too.
    double nearestPossible(const Stroke& arc) const
    {
        const double reach = std::hypot(arc.u.convert2d().length(), arc.v.convert2d().length());
        return arc.origin.convert2d().distanceTo(point_) - reach;
    }

    bool passesOnTheRight(const AcGePoint3d& from, const AcGePoint3d& to) const
    {
        return (from.y > point_.y) != (to.y > point_.y) &&
               from.x + (point_.y - from.y) / (to.y - from.y) * (to.x - from.x) > point_.x;
    }

    AcGePoint2d point_;
    double farthest_;
};

class Collector : public PrimitiveSink {
public:
    void stroke(const Stroke& stroke, const Style&) override { result.strokes.push_back(stroke); }
    void fill(const Fill& fill, const Style&) override { result.fills.push_back(fill); }
    void text(const TextRun& run, const Style&) override { result.texts.push_back(run); }

    Primitives result;
};

} // namespace

Measurement measure(const AcDbEntity& entity, Drawn drawn)
{
    Measurer measurer;
    drawEntity(entity, measurer, drawn);
    return std::move(measurer.result);
}

double distanceTo(const AcDbEntity& entity, const AcGePoint2d& point, double farthest)
{
    RangeFinder finder(point, farthest);
    drawEntity(entity, finder);
    return finder.least;
}

Primitives primitivesOf(const AcDbEntity& entity, Drawn drawn)
{
    Collector collector;
    drawEntity(entity, collector, drawn);
    return std::move(collector.result);
}

} // namespace host
