#include "database/hatch/PatternClipping.h"

#include "geometry/Angles.h"

#include <algorithm>

namespace host {
namespace {

// A vertex this near a line, in spacings, counts as on it, so that noise cannot tilt an edge across the line.
constexpr double kLevelTolerance = 1e-9;

// A part of a loop that only rises or only falls across the lines. Levels count spacings from the base line.
struct Slope {
    const Segment* segment;
    double from; // fractions of the segment
    double to;
    double fromLevel;
    double toLevel;

    // Half open, so that a line through a vertex crosses the loop once, or else twice or not at all.
    double firstLine() const { return std::ceil(std::min(fromLevel, toLevel) - kLevelTolerance); }
    double lineCount() const { return std::ceil(std::max(fromLevel, toLevel) - kLevelTolerance) - firstLine(); }
};

struct Crossing {
    double line;
    double distance; // along the line, from where its dashes start

    // NOLINTNEXTLINE(modernize-use-nullptr): what the compiler writes for it compares with a literal 0
    auto operator<=>(const Crossing&) const = default;
};

class FamilyClipper {
public:
    FamilyClipper(const PatternLine& family, std::vector<PatternStroke>& strokes, double& budget)
        : family_(family), along_(directionAt(family.angle)),
          perLevel_(along_.perpVector() / along_.crossProduct(family.offset)), strokes_(strokes), budget_(budget)
    {
        for (const double dash : family.dashes)
            period_ += std::abs(dash);
    }

    bool clipTo(const std::vector<Chain>& loops)
    {
        for (const Chain& loop : loops)
            addSlopes(loop);
        for (const Slope& slope : slopes_) {
            if (!spend(slope.lineCount() / 2))
                return false;
        }
        const std::vector<Crossing> crossings = sortedCrossings();
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            if (!addStretch(crossings[i].line, crossings[i].distance, crossings[i + 1].distance))
                return false;
        }
        return true;
    }

private:
    // False as well for an amount that is no number, which lines without any spacing give.
    bool spend(double strokes)
    {
        budget_ -= strokes;
        return budget_ >= 0;
    }

    double levelOf(const AcGePoint3d& point) const { return (point.convert2d() - family_.base).dotProduct(perLevel_); }

    AcGePoint2d startOf(double line) const { return family_.base + family_.offset * line; }

    // The level on an arc is that of its centre plus the length of this vector times cos(angle - its angle).
    AcGeVector2d swingOf(const Conic& conic) const
    {
        return {conic.major.convert2d().dotProduct(perLevel_), conic.minor.convert2d().dotProduct(perLevel_)};
    }

    // Each segment ends at the level where the next one starts, so that small gaps let no line through.
    void addSlopes(const Chain& loop)
    {
        for (std::size_t i = 0; i < loop.segments.size(); ++i) {
            const Segment& segment = loop.segments[i];
            Slope slope{&segment, 0, 1, levelOf(segment.start()),
                        levelOf(loop.segments[(i + 1) % loop.segments.size()].start())};
            for (const double turn : turningPoints(segment)) {
                const double level = levelOf(segment.pointAt(turn));
                slopes_.push_back({&segment, slope.from, turn, slope.fromLevel, level});
                slope.from = turn;
                slope.fromLevel = level;
            }
            slopes_.push_back(slope);
        }
    }

    std::vector<double> turningPoints(const Segment& segment) const
    {
        std::vector<double> fractions;
        if (segment.isLine())
            return fractions;
        const double first = std::fmod(normalizedAngle(swingOf(segment.conic()).angle() - segment.startAngle()), kPi);
        for (const double angle : {first, first + kPi}) {
            if (angle < segment.sweep())
                fractions.push_back(angle / segment.sweep());
        }
        return fractions;
    }

    AcGePoint3d pointAtLevel(const Slope& slope, double level) const
    {
        const Segment& segment = *slope.segment;
        if (segment.isLine())
            return segment.pointAt(std::clamp((level - slope.fromLevel) / (slope.toLevel - slope.fromLevel), 0.0, 1.0));
        const AcGeVector2d swing = swingOf(segment.conic());
        const double fromTop =
            std::acos(std::clamp((level - levelOf(segment.conic().centre)) / swing.length(), -1.0, 1.0));
        const bool isFalling = slope.toLevel < slope.fromLevel;
        return segment.conic().pointAt(swing.angle() + (isFalling ? fromTop : -fromTop));
    }

    std::vector<Crossing> sortedCrossings() const
    {
        std::vector<Crossing> crossings;
        for (const Slope& slope : slopes_) {
            for (int i = 0; i < slope.lineCount(); ++i) {
                const double line = slope.firstLine() + i;
                crossings.push_back({line, (pointAtLevel(slope, line).convert2d() - startOf(line)).dotProduct(along_)});
            }
        }
        std::sort(crossings.begin(), crossings.end());
        return crossings;
    }

    void addStroke(double line, double from, double to)
    {
        strokes_.push_back({startOf(line) + along_ * from, startOf(line) + along_ * to});
    }

    bool addStretch(double line, double from, double to)
    {
        if (to - from <= kPointTolerance)
            return true;
        if (period_ == 0) {
            addStroke(line, from, to);
            return true;
        }
        const double firstPeriod = std::floor(from / period_);
        const double periods = std::ceil(to / period_) - firstPeriod;
        if (!spend(periods * static_cast<double>(family_.dashes.size()) / 2))
            return false;
        for (int i = 0; i < periods; ++i)
            addDashes(line, (firstPeriod + i) * period_, from, to);
        return true;
    }

    void addDashes(double line, double position, double from, double to)
    {
        for (const double dash : family_.dashes) {
            const double start = std::max(position, from);
            const double end = std::min(position + dash, to);
            if (dash == 0 ? start == end : end - start > kPointTolerance)
                addStroke(line, start, end);
            position += std::abs(dash);
        }
    }

    const PatternLine& family_;
    const AcGeVector2d along_;
    const AcGeVector2d perLevel_;
    double period_ = 0;
    std::vector<Slope> slopes_;
    std::vector<PatternStroke>& strokes_;
    double& budget_;
};

} // namespace

std::optional<std::vector<PatternStroke>> clipPattern(const HatchPattern& pattern, const std::vector<Chain>& loops)
{
    std::vector<PatternStroke> strokes;
    double budget = kMostPatternStrokes;
    for (const PatternLine& family : pattern) {
        if (!FamilyClipper(family, strokes, budget).clipTo(loops))
            return std::nullopt;
    }
    return strokes;
}

} // namespace host
