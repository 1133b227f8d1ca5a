// The sinks that ask questions of primitives: how far they reach, how near they come, what they are.
#include "database/display/Measuring.h"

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
    explicit RangeFinder(const AcGePoint2d& point) : point_(point) {}

    void stroke(const Stroke& stroke, const Style&) override { least = std::min(least, stroke.distanceTo(point_)); }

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
    bool passesOnTheRight(const AcGePoint3d& from, const AcGePoint3d& to) const
    {
        return (from.y > point_.y) != (to.y > point_.y) &&
               from.x + (point_.y - from.y) / (to.y - from.y) * (to.x - from.x) > point_.x;
    }

    AcGePoint2d point_;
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

double distanceTo(const AcDbEntity& entity, const AcGePoint2d& point)
{
    RangeFinder finder(point);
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
