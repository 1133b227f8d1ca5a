/*
 * Judges a drawing against the outline of a union of areas, each given as border strokes plus a
 * test for covered points. Borders and drawn strokes all become paths, which are cut wherever the
 * answer could change; the middle of each stretch then stands for the whole of it. A stretch is
 * wanted when just one of its two sides is covered, and it must then be drawn once. The rest
 * builds such areas for walls, and moves the corners of walls that end together before their areas
 * are made. Points are complex numbers, so a multiplication turns and scales them.
 */
#include "support/WallUnion.h"

#include "support/Drawing.h"

#include <algorithm>
#include <array>
#include <complex>
#include <numbers>

namespace support {
namespace {

using Vec = std::complex<double>;

constexpr double kFullTurn = 2 * std::numbers::pi;
constexpr double kDegree = kFullTurn / 360;
constexpr double kProbe = 1e-5;           // how far beside a stroke the areas are sampled
constexpr double kShortestStretch = 1e-3; // shorter ones are rounding noise at a corner
constexpr Vec kLeftTurn{0, 1};

Vec vec(Point point)
{
    return {point.x, point.y};
}

Point point(Vec v)
{
    return {v.real(), v.imag()};
}

// Brings an angle in radians into one turn from zero; floor handles negative ones too, so -90
// degrees becomes 270.
double wrapped(double angle)
{
    return angle - kFullTurn * std::floor(angle / kFullTurn);
}

// A line or an arc, walked by the distance from its start.
struct Path {
    explicit Path(const Line& line)
        : origin(vec(line.from)), length(std::abs(vec(line.to) - origin)), heading((vec(line.to) - origin) / length)
    {}

    // Arcs run counterclockwise. Subtracting the wrapped gap from a full turn makes equal angles a
    // whole circle instead of nothing: 350 to 10 degrees has a gap of 340 and sweeps 20, while 0
    // to 0 has a gap of 0 and sweeps 360.
    explicit Path(const Arc& arc)
        : origin(vec(arc.centre)),
          length(arc.radius * (kFullTurn - wrapped((arc.startAngle - arc.endAngle) * kDegree))),
          heading(std::polar(1.0, arc.startAngle * kDegree)), radius(arc.radius)
    {}

    bool isArc() const { return radius > 0; }
    // Turns the path's heading onto the real axis. For a line, the real part is then the distance
    // along it and the imaginary part the offset to its left; for an arc, the argument is the
    // angle from its start.
    Vec local(Vec v) const { return (v - origin) * std::conj(heading); }
    // To the left of a line, but outward from an arc's centre, which is why at() can use it to
    // find points on the arc.
    Vec normalAt(double distance) const { return heading * (isArc() ? std::polar(1.0, distance / radius) : kLeftTurn); }
    Vec at(double distance) const { return origin + (isArc() ? radius * normalAt(distance) : distance * heading); }
    double distanceOf(Vec v) const { return isArc() ? radius * wrapped(std::arg(local(v))) : local(v).real(); }
    double offsetOf(Vec v) const { return isArc() ? std::abs(v - origin) - radius : local(v).imag(); }

    // The tolerance works sideways only; the ends are exact. Comparisons with NaN are false, so a
    // point that could not be computed is rejected here.
    bool passes(Vec v) const
    {
        return std::abs(offsetOf(v)) <= kTolerance && distanceOf(v) >= 0 && distanceOf(v) <= length;
    }

    // The constructors compute length from origin and heading from length, so these members must
    // stay in this order.
    Vec origin; // the start of a line, the centre of an arc
    double length;
    Vec heading; // a unit vector: along a line, or from an arc's centre to its start
    double radius = 0;
};

std::vector<Path> pathsOf(const Strokes& strokes)
{
    std::vector<Path> paths(strokes.lines.begin(), strokes.lines.end());
    for (const Arc& arc : strokes.arcs)
        paths.emplace_back(arc);
    return paths;
}

// Where the whole lines or circles meet. A point too many does no harm, so a miss gives the nearest approach.
std::vector<Vec> meetings(const Path& a, const Path& b)
{
    const auto leg = [](double hypotenuse, double other) {
        return std::sqrt(std::max(0.0, hypotenuse * hypotenuse - other * other));
    };
    // After this swap a lone arc is always b, which leaves three cases: two lines, a line and an
    // arc, two arcs.
    if (a.isArc() && !b.isArc())
        return meetings(b, a);

    const Vec other = a.local(b.origin);
    if (!b.isArc()) {
        const Vec direction = b.heading * std::conj(a.heading);
        // In a's axes, follows b to where its imaginary part is zero: from (4, 3) heading (0.6,
        // -0.8) that is 4 + 3 * 0.6 / 0.8 = 6.25. Parallel lines divide by zero, and passes()
        // turns the result down.
        return {a.at(other.real() - other.imag() * direction.real() / direction.imag())};
    }
    if (!a.isArc()) {
        // Half the chord: a radius of 5 with the centre 3 off the line gives 4 to either side of
        // the foot. A miss is clamped to 0, which gives the foot twice.
        const double half = leg(b.radius, other.imag());
        return {a.at(other.real() - half), a.at(other.real() + half)};
    }
    const double apart = std::abs(other);
    // Distance from a's centre to the chord that both circles share: radii of 5 with centres 6
    // apart give 36 / 12 = 3, and the points lie 4 to either side. Circles with one centre yield
    // NaN, which passes() rejects.
    const double along = (apart * apart + a.radius * a.radius - b.radius * b.radius) / (2 * apart);
    const Vec towards = (b.origin - a.origin) / apart;
    return {a.origin + towards * Vec(along, leg(a.radius, along)),
            a.origin + towards * Vec(along, -leg(a.radius, along))};
}

void appendSegments(const Polyline& polyline, Strokes& strokes)
{
    const std::size_t count = polyline.vertices.size();
    // An open polyline has one segment fewer than vertices; a closed one also returns from the
    // last to the first, through the modulo.
    for (std::size_t i = 0; i + (polyline.closed ? 0 : 1) < count; ++i) {
        Vec from = vec(polyline.vertices[i]), to = vec(polyline.vertices[(i + 1) % count]);
        const double bulge = polyline.bulgeAt(i);
        if (bulge == 0) {
            strokes.lines.push_back({point(from), point(to)});
            continue;
        }
        // The bulge is the tangent of a quarter of the swept angle. From (0, 0) to (2, 0), a bulge
        // of 1 puts the centre on the midpoint, a half circle; 0.5 puts it 0.75 to the left, with
        // a radius of 1.25.
        const Vec centre = (from + to) / 2.0 + kLeftTurn * (to - from) * (1 - bulge * bulge) / (4 * bulge);
        // A negative bulge runs clockwise, so the ends are exchanged to fit the counterclockwise
        // arcs.
        if (bulge < 0)
            std::swap(from, to);
        strokes.arcs.push_back({point(centre), std::abs(from - centre), std::arg(from - centre) / kDegree,
                                std::arg(to - centre) / kDegree});
    }
}

class UnionOutline {
public:
    using is_gtest_matcher = void;

    explicit UnionOutline(std::vector<Area> areas) : m_areas(std::move(areas))
    {
        for (const Area& area : m_areas)
            std::ranges::copy(pathsOf(area.edges), std::back_inserter(m_edges));
    }

    bool MatchAndExplain(const Strokes& actual, std::ostream* explanation) const
    {
        const std::vector<Path> drawn = pathsOf(actual);
        // The borders reveal what is missing and the drawn strokes what is out of place, so both
        // are walked.
        std::vector<Path> all = m_edges;
        all.insert(all.end(), drawn.begin(), drawn.end());

        std::ostringstream faults;
        for (const Path& path : all) {
            // Written as a negation so that a NaN length is reported as well.
            if (!(path.length > kTolerance))
                faults << "\n    a stroke without length at " << point(path.origin);
            const std::vector<double> cuts = cutsOf(path, all);
            for (std::size_t i = 1; i < cuts.size(); ++i)
                judge(path, cuts[i - 1], cuts[i], drawn, faults);
        }
        if (explanation)
            *explanation << faults.str();
        return faults.str().empty();
    }

    void DescribeTo(std::ostream* out) const { *out << "are the outline of the union"; }
    void DescribeNegationTo(std::ostream* out) const { *out << "are not the outline of the union"; }

private:
    // Between two of these distances, neither what is wanted nor what is drawn can change.
    std::vector<double> cutsOf(const Path& path, const std::vector<Path>& all) const
    {
        std::vector<double> cuts{0, path.length};
        const auto cutAt = [&](Vec v) {
            if (path.passes(v))
                cuts.push_back(path.distanceOf(v));
        };
        // Coverage can change only at a border, so crossings are sought with borders alone. The
        // ends added below also cut strokes that overlap in parallel, for which meetings() finds
        // no usable point.
        for (const Path& edge : m_edges)
            std::ranges::for_each(meetings(path, edge), cutAt);
        for (const Path& other : all) {
            cutAt(other.at(0));
            cutAt(other.at(other.length));
        }
        std::ranges::sort(cuts);
        return cuts;
    }

    void judge(const Path& path, double from, double to, const std::vector<Path>& drawn, std::ostream& faults) const
    {
        // Also drops the empty stretches that repeated cuts leave. Whatever remains has its middle
        // at least half of kShortestStretch from a cut, far more than kProbe.
        if (to - from < kShortestStretch)
            return;
        const Vec middle = path.at((from + to) / 2);
        const Vec step = path.normalAt((from + to) / 2) * kProbe;
        // Covered on both sides is a seam inside the union, and on neither side is open ground;
        // both want no stroke.
        const int wanted = isCovered(middle + step) != isCovered(middle - step) ? 1 : 0;
        // Every cut at a stroke's end has been made, so a stroke passing the middle counts for the
        // whole stretch.
        const auto times = std::ranges::count_if(drawn, [&](const Path& stroke) { return stroke.passes(middle); });
        if (times != wanted) {
            const char* fault = times == 0 ? "missing " : wanted == 0 ? "out of place " : "doubled ";
            faults << "\n    " << fault << (path.isArc() ? "arc " : "")
                   << Line{point(path.at(from)), point(path.at(to))};
        }
    }

    bool isCovered(Vec v) const
    {
        return std::ranges::any_of(m_areas, [v](const Area& area) { return area.covers(point(v)); });
    }

    std::vector<Area> m_areas;
    std::vector<Path> m_edges;
};

// A straight wall's band: its corners, left side first, from the start to the end, and back on the right.
struct Band {
    // The line needs a length, as it is divided by it. From (0, 0) to (900, 0) with a thickness of
    // 150, left is (0, 75).
    Band(const Line& centre, double thickness)
        : from(vec(centre.from)), to(vec(centre.to)),
          left((to - from) / std::abs(to - from) * kLeftTurn * (thickness / 2))
    {}

    // Of the start (0) or the end (1): the corner on the left, and the one on the right.
    Vec leftAt(int end) const { return (end ? to : from) + left; }
    Vec rightAt(int end) const { return (end ? to : from) - left; }
    // Going away from that end along the wall.
    Vec away(int end) const { return end ? from - to : to - from; }

    // Inside or on the edge.
    bool covers(Vec p) const
    {
        const Vec along = (to - from) / std::abs(to - from), local = (p - from) * std::conj(along);
        return local.real() >= -kTolerance && local.real() <= std::abs(to - from) + kTolerance &&
               std::abs(local.imag()) <= std::abs(left) + kTolerance;
    }

    // left is computed from the other two, so it must stay declared last.
    Vec from, to, left;
};

// Positive when b points to the left of a, negative to the right, zero when they are parallel.
double crossOf(Vec a, Vec b)
{
    return (std::conj(a) * b).imag();
}

// A stretch of the cap, not only a point, lies in the other wall's band or on its edge.
bool capMeets(const Band& wall, int end, const Band& other)
{
    const Vec from = wall.leftAt(end), along = wall.rightAt(end) - from;
    // The cap, clipped to each edge's inner side in turn.
    double low = 0, high = 1;
    const Vec corners[] = {other.leftAt(0), other.rightAt(0), other.rightAt(1), other.leftAt(1)};
    const Vec inside = (corners[0] + corners[2]) / 2.0;
    for (int i = 0; i < 4; ++i) {
        const Vec a = corners[i], edge = corners[(i + 1) % 4] - a;
        // Whichever way the corners run round, the band's centre tells which side of the edge is
        // inner, and positive values mean that side from here on.
        const double sign = crossOf(edge, inside - a) > 0 ? 1 : -1;
        // The cap's point at t is inside this edge while at + rate * t >= 0. With at = -30 and
        // rate = 120, only t from 0.25 on remains.
        const double at = sign * crossOf(edge, from - a) + kTolerance * std::abs(edge);
        const double rate = sign * crossOf(edge, along);
        if (std::abs(rate) < 1e-12) {
            if (at < 0)
                return false;
            continue;
        }
        (rate > 0 ? low : high) = rate > 0 ? std::max(low, -at / rate) : std::min(high, -at / rate);
    }
    // When nothing is left, high falls below low and the negative length fails too.
    return (high - low) * std::abs(along) > 1e-3;
}

// The ends at which the walls both end at one place.
bool cornerEnds(const Band& a, const Band& b, int& endA, int& endB)
{
    int pairs = 0;
    for (int ea = 0; ea < 2; ++ea) {
        for (int eb = 0; eb < 2; ++eb) {
            if (capMeets(a, ea, b) && capMeets(b, eb, a)) {
                endA = ea;
                endB = eb;
                ++pairs;
            }
        }
    }
    return pairs == 1 && std::abs(crossOf(a.to - a.from, b.to - b.from)) >= 1e-9 * std::norm(a.to - a.from);
}

// Where the line through a along u meets the line through b along v.
Vec lineMeeting(Vec a, Vec u, Vec b, Vec v)
{
    return a + u * (crossOf(b - a, v) / crossOf(u, v));
}

} // namespace

std::ostream& operator<<(std::ostream& out, const Strokes& strokes)
{
    return out << testing::PrintToString(strokes.lines) << " and " << testing::PrintToString(strokes.arcs);
}

Strokes strokes(const AnyText& layer)
{
    Strokes all{lines(layer), arcs(layer)};
    for (const Circle& circle : circles(layer))
        all.arcs.push_back({circle.centre, circle.radius, 0, 0});
    for (const Polyline& polyline : polylines(layer))
        appendSegments(polyline, all);
    return all;
}

Strokes strokesIn(const Frame& frame, const AnyText& layer)
{
    const Strokes all = strokes(layer);
    return {frame.local(all.lines), frame.local(all.arcs)};
}

Area::Area(const std::vector<Point>& corners) : edges{sidesOf(corners)}
{
    covers = [sides = edges.lines](Point p) {
        // Sums the signed angles under which the point sees each side: a full turn either way
        // inside, zero outside. Half a turn separates the two, and the absolute value lets the
        // corners run in either direction.
        double winding = 0;
        for (const Line& side : sides)
            winding += std::arg((vec(side.to) - vec(p)) * std::conj(vec(side.from) - vec(p)));
        return std::abs(winding) > kFullTurn / 2;
    };
}

Area::Area(const Circle& circle)
    : edges{{}, {{circle.centre, circle.radius, 0, 0}}},
      covers([circle](Point p) { return std::abs(vec(p) - vec(circle.centre)) < circle.radius; })
{}

Area straightWall(Point from, Point to, double thickness)
{
    const Vec left = Path(Line{from, to}).normalAt(0) * (thickness / 2);
    return std::vector{point(vec(from) + left), point(vec(to) + left), point(vec(to) - left), point(vec(from) - left)};
}

Area arcWall(const Arc& centre, double thickness)
{
    // The inner arc's radius must stay above zero, so the thickness has to be less than twice the
    // centre radius; Path treats other radii as lines.
    const Path path(centre);
    const double half = thickness / 2;
    Strokes edges;
    for (const double offset : {half, -half})
        edges.arcs.push_back({centre.centre, centre.radius + offset, centre.startAngle, centre.endAngle});
    for (const double end : {0.0, path.length}) {
        const Vec outward = path.normalAt(end) * half;
        edges.lines.push_back({point(path.at(end) - outward), point(path.at(end) + outward)});
    }
    const auto covers = [path, half](Point p) {
        // Distance is measured as angle times the centre radius, so points on the inner and outer
        // rim end at the same angle.
        return std::abs(path.offsetOf(vec(p))) < half && path.distanceOf(vec(p)) < path.length;
    };
    return {edges, covers};
}

// Knows nothing of a third wall, so it can be true for a pair that wallsClosedAtCorners() leaves
// open.
bool endAtOnePlace(const Line& one, double oneThickness, const Line& other, double otherThickness)
{
    int end = 0, otherEnd = 0;
    return cornerEnds(Band(one, oneThickness), Band(other, otherThickness), end, otherEnd);
}

std::vector<Area> wallsClosedAtCorners(const std::vector<Line>& centres, const std::vector<double>& thicknesses)
{
    // Needs a thickness for each centre line. The bands keep their square ends throughout; only
    // the copies in corners move, so closing one pair cannot alter how the next is judged.
    std::vector<Band> bands;
    for (std::size_t i = 0; i < centres.size(); ++i)
        bands.emplace_back(centres[i], thicknesses[i]);
    // The corners of each wall, as [end][left, right]; a closed corner moves them.
    std::vector<std::array<std::array<Vec, 2>, 2>> corners;
    for (const Band& band : bands)
        corners.push_back({{{band.leftAt(0), band.rightAt(0)}, {band.leftAt(1), band.rightAt(1)}}});
    for (std::size_t i = 0; i < bands.size(); ++i) {
        for (std::size_t j = i + 1; j < bands.size(); ++j) {
            const Band &a = bands[i], &b = bands[j];
            int endA = -1, endB = -1;
            if (!cornerEnds(a, b, endA, endB))
                continue;
            // Where a third wall ends too, or passes, it is a T or a crossing.
            const Vec place = ((endA ? a.to : a.from) + (endB ? b.to : b.from)) / 2.0;
            bool covered = false;
            for (std::size_t k = 0; k < bands.size(); ++k)
                covered = covered || (k != i && k != j && bands[k].covers(place));
            if (covered)
                continue;
            // A side is inner when the other wall goes off on its side.
            const bool leftInnerA = crossOf(a.away(endA), b.away(endB)) * (endA ? -1 : 1) > 0;
            // Left is relative to the wall's direction, while away() turns round at end 1, hence
            // the change of sign. For (0, 0) to (900, 0) and then (900, 0) to (900, 600), the left
            // side is inner on both walls.
            const bool leftInnerB = crossOf(b.away(endB), a.away(endA)) * (endB ? -1 : 1) > 0;
            const Vec alongA = a.to - a.from, alongB = b.to - b.from;
            const auto side = [](const Band& band, int end, bool left) {
                return left ? band.leftAt(end) : band.rightAt(end);
            };
            for (const bool inner : {true, false}) {
                const bool leftA = inner == leftInnerA, leftB = inner == leftInnerB;
                // Inner side meets inner and outer meets outer. With both of those walls 150
                // thick, the corners become (825, 75) and (975, -75).
                const Vec met = lineMeeting(side(a, endA, leftA), alongA, side(b, endB, leftB), alongB);
                corners[i][endA][leftA ? 0 : 1] = met;
                corners[j][endB][leftB ? 0 : 1] = met;
            }
        }
    }
    std::vector<Area> areas;
    // Goes along the left side and back on the right, so that consecutive corners are joined by
    // the wall's real sides.
    for (const auto& c : corners)
        areas.emplace_back(std::vector{point(c[0][0]), point(c[1][0]), point(c[1][1]), point(c[0][1])});
    return areas;
}

testing::Matcher<const Strokes&> OutlineOfUnion(std::vector<Area> areas)
{
    return UnionOutline(std::move(areas));
}

} // namespace support
