/*
 * Compares the lines of a drawing with the expected ones as a multiset, pairing lines by the
 * tolerant, direction-blind equality of Shapes.h. The public functions only choose what goes into
 * a SameLines value, which does the comparing. LooksLike first merges the expected lines into
 * whole strokes and has the actual ones merged in the same way when matching; the others compare
 * line by line.
 */
#include "support/Matchers.h"

#include <algorithm>
#include <optional>

namespace support {
namespace {

/// The one line that the two make when they meet end to end and run straight on.
std::optional<Line> joined(const Line& a, const Line& b)
{
    // Both lines are tried in both directions, as either may be stored reversed: (0,0)-(50,0) and
    // (100,0)-(50,0) make (0,0)-(100,0).
    for (const Line& first : {a, Line{a.to, a.from}}) {
        for (const Line& second : {b, Line{b.to, b.from}}) {
            const AcGeVector2d toJoint(first.to.x - first.from.x, first.to.y - first.from.y);
            const AcGeVector2d whole(second.to.x - first.from.x, second.to.y - first.from.y);
            // Positive only when the second line goes on forwards. A line that folds back, a
            // repeated line and one without length fail here, so duplicates stay apart and `whole`
            // has a length when it is normalised.
            const bool runsOn = toJoint.dotProduct(whole - toJoint) > 0;
            // The cross product with a unit vector is the distance of the joint from the straight
            // line between the outer ends.
            if (first.to == second.from && runsOn && std::abs(whole.normal().crossProduct(toJoint)) <= kTolerance)
                return Line{first.from, second.to};
        }
    }
    return std::nullopt;
}

std::vector<Line> strokesOf(const std::vector<Line>& lines)
{
    std::vector<Line> strokes;
    for (Line line : lines) {
        const auto continues = [&](const Line& stroke) { return joined(stroke, line).has_value(); };
        // The search restarts after each merge, because the grown line may now meet a stroke it
        // missed before. With 0-10 and 20-30 stored, 10-20 absorbs both and leaves 0-30.
        for (auto found = strokes.begin(); (found = std::ranges::find_if(strokes, continues)) != strokes.end();) {
            line = *joined(*found, line);
            strokes.erase(found);
        }
        strokes.push_back(line);
    }
    return strokes;
}

void list(std::ostream& out, const char* heading, const std::vector<Line>& lines)
{
    for (const Line& line : lines)
        out << "\n    " << heading << line;
}

struct SameLines {
    using is_gtest_matcher = void;

    std::vector<Line> expected;
    bool joinsFirst = false;

    bool MatchAndExplain(const std::vector<Line>& actual, std::ostream* explanation) const
    {
        std::vector<Line> unexpected = joinsFirst ? strokesOf(actual) : actual;
        std::vector<Line> missing;
        for (const Line& line : expected) {
            const auto found = std::find(unexpected.begin(), unexpected.end(), line);
            if (found == unexpected.end())
                missing.push_back(line);
            else
                unexpected.erase(found);
        }
        if (explanation) {
            list(*explanation, "missing ", missing);
            list(*explanation, "unexpected ", unexpected);
        }
        return missing.empty() && unexpected.empty();
    }

    void DescribeTo(std::ostream* out) const { *out << "are " << testing::PrintToString(expected); }
    void DescribeNegationTo(std::ostream* out) const { *out << "are not " << testing::PrintToString(expected); }
};

} // namespace

LinesMatcher LinesAre(std::vector<Line> expected)
{
    return SameLines{std::move(expected)};
}

LinesMatcher OutlineOf(const std::vector<Point>& corners)
{
    return LinesAre(sidesOf(corners));
}

LinesMatcher OutlineOf(const Box& box)
{
    return OutlineOf(box.corners());
}

LinesMatcher LooksLike(const std::vector<Line>& expected)
{
    return SameLines{strokesOf(expected), true};
}

} // namespace support
