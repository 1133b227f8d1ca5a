/*
 * Finds ink that two different entities share in plan view; heights are dropped, so curves that
 * lie above one another count as doubled. Each entity is broken down into strokes and text runs.
 * Strokes become segments or circular arcs, are sorted by their left edge and compared pairwise,
 * while texts are compared as printed descriptions, entity against entity. The results go into a
 * set, so a place that three entities share in the same way is reported once.
 */
#include "support/DoubledInk.h"

#include "support/Drawing.h"
#include "support/Reading.h"
#include "system/Encoding.h"

#include "database/Primitives.h"

#include <host/Entity.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <vector>

namespace support {
namespace {

// Less than this in common is a touch, not a stretch drawn twice.
constexpr double kOverlap = 0.01;
constexpr double kTwoPi = 2 * std::numbers::pi;

// In plan, with lengths in drawing units. The direction from one end to the other carries no
// meaning for the comparison.
struct Segment {
    AcGePoint2d from, to;
};

// Counter-clockwise from `start` through `sweep`.
struct CircularArc {
    AcGePoint2d centre;
    double radius = 0;
    double start = 0;
    double sweep = 0;
};

// At most one of segment and arc is set. A curve that is not circular in plan, such as an ellipse,
// has neither and so matches nothing.
struct Ink {
    std::size_t owner = 0; // which entity
    AcDbExtents box;
    std::optional<Segment> segment;
    std::optional<CircularArc> arc;
};

AcGePoint2d plan(const AcGePoint3d& point)
{
    return {point.x, point.y};
}

double cross(const AcGeVector2d& a, const AcGeVector2d& b)
{
    return a.x * b.y - a.y * b.x;
}

// Cuts the result at 159 characters. It is given numbers only; the contents of a text, which may
// be long, are joined on outside.
template <class... Numbers>
std::string printed(const char* format, Numbers... numbers)
{
    char text[160];
    std::snprintf(text, sizeof text, format, numbers...);
    return text;
}

// fmod keeps the sign, so -pi/2 stays negative until a turn is added, which gives 3pi/2.
double normalAngle(double angle)
{
    angle = std::fmod(angle, kTwoPi);
    return angle < 0 ? angle + kTwoPi : angle;
}

// The stroke is a circle in plan only if u and v are equally long and at right angles, within a
// billionth of the radius. If v lies clockwise of u, the stroke runs clockwise, and its far end
// becomes the start. With u = (1,0), v = (0,-1) and parameters 0 to pi/2, the start is -pi/2,
// stored as 3pi/2, with a sweep of pi/2.
std::optional<CircularArc> circularArcOf(const host::Stroke& stroke)
{
    const AcGeVector2d u(stroke.u.x, stroke.u.y), v(stroke.v.x, stroke.v.y);
    const double radius = u.length();
    if (radius < 1e-9 || std::abs(v.length() - radius) > 1e-9 * radius || std::abs(u.dotProduct(v)) > 1e-9 * radius)
        return std::nullopt;
    const double begin = std::atan2(u.y, u.x);
    const bool counterClockwise = cross(u, v) > 0;
    const double sweep = std::min(stroke.to - stroke.from, kTwoPi);
    const double first = counterClockwise ? begin + stroke.from : begin - stroke.to;
    return CircularArc{plan(stroke.origin), radius, normalAngle(first), sweep};
}

std::optional<std::string> overlapOf(const Segment& a, const Segment& b)
{
    const AcGeVector2d along = a.to - a.from;
    const double length = along.length();
    if (length < kOverlap || (b.to - b.from).length() < kOverlap)
        return std::nullopt;
    const AcGeVector2d unit = along / length;
    // Both ends of b must lie within kOverlap of the endless line through a; this rules out
    // parallel and crossing lines alike.
    if (std::abs(cross(unit, b.from - a.from)) > kOverlap || std::abs(cross(unit, b.to - a.from)) > kOverlap)
        return std::nullopt;
    const double along1 = unit.dotProduct(b.from - a.from), along2 = unit.dotProduct(b.to - a.from);
    const double low = std::min(along1, along2), high = std::max(along1, along2);
    const double from = std::max(0.0, low), to = std::min(length, high);
    if (to - from < kOverlap)
        return std::nullopt;
    AcGePoint2d ends[] = {a.from + unit * from, a.from + unit * to};
    // Ordering the ends makes the description the same whichever way the lines were drawn. The
    // keys are rounded to the tenths that are printed, so that tiny differences in x do not swap
    // the ends.
    std::ranges::sort(ends, {},
                      [](const AcGePoint2d& p) { return std::pair(std::round(p.x * 10), std::round(p.y * 10)); });
    return printed("line %.1f,%.1f %.1f,%.1f", ends[0].x, ends[0].y, ends[1].x, ends[1].y);
}

std::optional<std::string> overlapOf(const CircularArc& a, const CircularArc& b)
{
    if ((a.centre - b.centre).length() > kOverlap || std::abs(a.radius - b.radius) > kOverlap)
        return std::nullopt;
    // Starts are brought into one turn, but an arc may run past its end, so b is also tried a turn
    // earlier and later. With a from 350 to 370 degrees and b from 0 to 30, only b shifted to
    // 360..390 meets a, in 360..370.
    for (const double turn : {-kTwoPi, 0.0, kTwoPi}) {
        const double from = std::max(a.start, b.start + turn);
        const double to = std::min(a.start + a.sweep, b.start + turn + b.sweep);
        // An angle times the radius is a length, so arcs are held to the same limit as lines.
        if ((to - from) * a.radius >= kOverlap)
            return printed("arc %.1f,%.1f r%.1f %.3f..%.3f", a.centre.x, a.centre.y, a.radius, normalAngle(from),
                           normalAngle(from) + (to - from));
    }
    return std::nullopt;
}

bool boxesMeet(const AcDbExtents& a, const AcDbExtents& b)
{
    return a.minPoint().x <= b.maxPoint().x + kOverlap && b.minPoint().x <= a.maxPoint().x + kOverlap &&
           a.minPoint().y <= b.maxPoint().y + kOverlap && b.minPoint().y <= a.maxPoint().y + kOverlap;
}

std::optional<std::string> overlapOf(const Ink& a, const Ink& b)
{
    if (a.segment && b.segment)
        return overlapOf(*a.segment, *b.segment);
    if (a.arc && b.arc)
        return overlapOf(*a.arc, *b.arc);
    return std::nullopt;
}

} // namespace

std::set<std::string> doubledInk()
{
    const std::vector<AcDbObjectId> ids = entities();
    std::vector<Ink> strokes;
    std::set<std::string> found;
    // One set for each entity, so a run that an entity repeats within itself is not reported.
    std::vector<std::set<std::string>> textsOf(ids.size());
    for (std::size_t owner = 0; owner < ids.size(); ++owner) {
        const host::Primitives primitives = host::primitivesOf(existing<AcDbEntity>(ids[owner]));
        for (const host::Stroke& stroke : primitives.strokes) {
            if (stroke.isEndless())
                continue;
            Ink ink{owner, stroke.extents(), std::nullopt, std::nullopt};
            if (stroke.kind == host::Stroke::Kind::Line)
                ink.segment = Segment{plan(stroke.pointAt(stroke.from)), plan(stroke.pointAt(stroke.to))};
            else
                ink.arc = circularArcOf(stroke);
            strokes.push_back(ink);
        }
        // Two runs are alike if their contents and their places, rounded to tenths, print the
        // same; height and rotation are not compared.
        for (const host::TextRun& run : primitives.texts)
            textsOf[owner].insert("text " + host::toUtf8(run.text) +
                                  printed(" at %.1f,%.1f", run.origin.x, run.origin.y));
    }

    // Swept from left to right, so that only strokes whose boxes meet are compared.
    std::ranges::sort(strokes, {}, [](const Ink& ink) { return ink.box.minPoint().x; });
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        for (std::size_t j = i + 1; j < strokes.size(); ++j) {
            // The strokes are sorted by left edge, so once one starts beyond the right edge of
            // stroke i, all later ones do too.
            if (strokes[j].box.minPoint().x > strokes[i].box.maxPoint().x + kOverlap)
                break;
            if (strokes[i].owner == strokes[j].owner || !boxesMeet(strokes[i].box, strokes[j].box))
                continue;
            if (const std::optional<std::string> overlap = overlapOf(strokes[i], strokes[j]))
                found.insert(*overlap);
        }
    }
    for (std::size_t a = 0; a < ids.size(); ++a) {
        for (std::size_t b = a + 1; b < ids.size(); ++b) {
            for (const std::string& text : textsOf[a]) {
                if (textsOf[b].contains(text))
                    found.insert(text);
            }
        }
    }
    return found;
}

} // namespace support
