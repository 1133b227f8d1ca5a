/*
 * Reads, writes and transforms one loop of a hatch boundary, given as a polyline with bulges or as
 * a run of line, arc, ellipse and spline edges. read() keeps bare line ends where they suffice and
 * a chain of segments otherwise, and adds the original groups when writing the geometry again
 * would not reproduce them bit by bit. outline() gives a chain from either form, write() prefers
 * the original groups, and transformBy() discards them because they no longer fit the moved loop.
 */
#include "database/hatch/HatchLoop.h"

#include "database/hatch/Spline.h"
#include "geometry/Angles.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <type_traits>

namespace host {
namespace {

enum EdgeType { kLineEdge = 1, kArcEdge = 2, kEllipseEdge = 3, kSplineEdge = 4 };

constexpr int kEdgeTypeCode = 72;
constexpr int kEdgeCountCode = 93;
constexpr int kSourceCountCode = 97;

AcGePoint3d pointIn(GroupList edge, int code)
{
    // A missing point counts as the origin, and a z is dropped, since edges lie in the plane.
    const Group* group = edge.find(code);
    return group ? AcGePoint3d(group->point().convert2d()) : AcGePoint3d();
}

double realIn(GroupList edge, int code)
{
    const Group* group = edge.find(code);
    return group ? group->real() : 0;
}

// Files give the ends of an elliptical edge as true angles, where a conic counts the angle of its circle.
double squeezedAngle(double angle, double ratio)
{
    // Reading passes 1 / ratio and writing passes ratio, which undo each other. On an ellipse of
    // ratio 0.5, a true angle of 45 degrees becomes atan2(2, 1), about 63.4 degrees, and comes
    // back as 45.
    return std::atan2(std::sin(angle) * ratio, std::cos(angle));
}

// The angles of a clockwise edge run clockwise too.
Segment readArc(GroupList edge, const AcGeVector3d& major, double ratio)
{
    constexpr double kFullTurnTolerance = 1e-9;
    const double turn = edge.integer(73, 1) != 0 ? 1 : -1;
    // A clockwise edge gets its minor axis flipped, so the same positive sweep runs the other way
    // round.
    const Conic conic{pointIn(edge, 10), major, AcGeVector3d(-major.y, major.x, 0) * (ratio * turn)};
    const double start = squeezedAngle(toRadians(realIn(edge, 50)), 1 / ratio);
    const double sweep = normalizedAngle(squeezedAngle(toRadians(realIn(edge, 51)), 1 / ratio) - start);
    // Angles of 0 and 360 can reduce to one direction and leave no sweep, just as 30 and 30 do.
    // Only the raw values tell the whole turn from the empty arc.
    const bool isWhole = sweep < kFullTurnTolerance && realIn(edge, 50) != realIn(edge, 51);
    return Segment::arc(conic, start, isWhole ? kTwoPi : sweep);
}

Spline readSpline(GroupList edge)
{
    Spline spline{.degree = static_cast<int>(edge.integer(94))};
    for (const Group& group : edge) {
        if (group.code == 40)
            spline.knots.push_back(group.real());
        else if (group.code == 10)
            spline.controlPoints.push_back(group.point());
        else if (group.code == 42)
            spline.weights.push_back(group.real());
    }
    return spline;
}

std::vector<Segment> readEdge(GroupList edge)
{
    switch (edge.front().integer()) {
    case kLineEdge:
        return {Segment::line(pointIn(edge, 10), pointIn(edge, 11))};
    case kArcEdge:
        // A circle is an ellipse of ratio 1 whose major axis is the radius along x, so its angles
        // pass through unchanged.
        return {readArc(edge, {realIn(edge, 40), 0, 0}, 1)};
    case kEllipseEdge:
        // The ratio is divided by in readArc(), so an ellipse without a positive one gives no
        // segments, and continueWith() bridges the gap it leaves.
        if (realIn(edge, 40) <= 0)
            return {};
        return {readArc(edge, pointIn(edge, 11).asVector(), realIn(edge, 40))};
    case kSplineEdge:
        // The curve becomes straight segments here, which do not write back as a spline, so read()
        // keeps the original groups as well.
        return Chain::through(readSpline(edge).flattened(), false).segments;
    default:
        GroupFiler::fail(L"ハッチングに種類の分からない境界があります");
    }
}

// Programs do not agree on which way an edge runs, and some leave gaps.
void continueWith(std::vector<Segment>& segments, Chain edge)
{
    if (edge.isEmpty())
        return;
    if (!segments.empty()) {
        const AcGePoint3d reached = segments.back().end();
        // An edge is turned round only if its end touches and its start does not: after reaching
        // (1, 0), an edge from (1, 1) to (1, 0) is reversed. The first edge has nothing to follow
        // and keeps its direction.
        if (!coincide(reached, edge.start()) && coincide(reached, edge.end()))
            edge = edge.reversed();
        // Whatever gap is left is closed with a straight line, so that the chain stays connected.
        if (!coincide(reached, edge.start()))
            segments.push_back(Segment::line(reached, edge.start()));
    }
    segments.insert(segments.end(), edge.segments.begin(), edge.segments.end());
}

std::vector<Segment> readEdges(GroupList groups)
{
    std::vector<Segment> segments;
    // Groups before the first edge type, such as the edge count, are passed over; each edge then
    // runs up to the next edge type.
    auto start = std::ranges::find(groups, kEdgeTypeCode, &Group::code);
    while (start != groups.end()) {
        const auto end = std::ranges::find(start + 1, groups.end(), kEdgeTypeCode, &Group::code);
        continueWith(segments, {readEdge({start, end})});
        start = end;
    }
    if (!segments.empty() && !coincide(segments.back().end(), segments.front().start()))
        segments.push_back(Segment::line(segments.back().end(), segments.front().start()));
    return segments;
}

std::vector<Segment> readPolyline(GroupList groups)
{
    std::vector<std::pair<AcGePoint3d, double>> vertices;
    // A bulge follows the vertex that it belongs to, and a vertex without one starts a straight
    // segment. A bulge before the first vertex is ignored.
    for (const Group& group : groups) {
        if (group.code == 10)
            vertices.emplace_back(group.point().convert2d(), 0);
        else if (group.code == 42 && !vertices.empty())
            vertices.back().second = group.real();
    }
    std::vector<Segment> segments;
    // The index wraps round, so the last vertex joins the first and four vertices give four
    // segments.
    for (std::size_t i = 0; i < vertices.size(); ++i)
        segments.push_back(
            Segment::bulged(vertices[i].first, vertices[(i + 1) % vertices.size()].first, vertices[i].second));
    return segments;
}

// A template, so that EdgeMatcher can take the place of the filer and the comparison runs the very
// code that writes.
template <class Filer>
void writeArc(Filer& filer, const Segment& arc)
{
    const Conic& conic = arc.conic();
    const bool isCounterClockwise = conic.normal().z > 0 || arc.isWhole();
    const double ratio = conic.minor.length() / conic.major.length();
    double start = squeezedAngle(arc.startAngle(), ratio);
    double end = squeezedAngle(arc.startAngle() + arc.sweep(), ratio);
    // EdgeMatcher compares in sequence, so reordering these puts would make arcs that now write
    // back unchanged count as different.
    filer.put(kEdgeTypeCode, arc.isCircular() ? kArcEdge : kEllipseEdge);
    filer.put(10, conic.centre.convert2d());
    if (arc.isCircular()) {
        // Angles in the file count from the x axis, not from the major axis, and the other way
        // round for a clockwise arc. With the major axis at 90 degrees, an arc starting at 0 is
        // written from 90, or from 270 if it is clockwise.
        const double axisAngle = conic.major.convert2d().angle() * (isCounterClockwise ? 1 : -1);
        start += axisAngle;
        end += axisAngle;
        filer.put(40, conic.radius());
    } else {
        filer.put(11, conic.major.convert2d());
        filer.put(40, ratio);
    }
    // A whole turn is written as 0 to 360, since normalizing both ends could make them equal.
    filer.put(50, toDegrees(arc.isWhole() ? 0 : normalizedAngle(start)));
    filer.put(51, toDegrees(arc.isWhole() ? kTwoPi : normalizedAngle(end)));
    filer.put(73, isCounterClockwise);
}

template <class Filer>
void writeLineEdge(Filer& filer, const AcGePoint2d& start, const AcGePoint2d& end)
{
    filer.put(kEdgeTypeCode, kLineEdge);
    filer.put(10, start);
    filer.put(11, end);
}

template <class Filer>
void writeEdges(Filer& filer, const Chain& outline)
{
    filer.put(kEdgeCountCode, outline.count());
    for (const Segment& segment : outline.segments) {
        if (segment.isLine())
            writeLineEdge(filer, segment.start().convert2d(), segment.end().convert2d());
        else
            writeArc(filer, segment);
    }
}

// What writeEdges() writes for the chain that the lines make, without making it.
void writeEdges(GroupFiler& filer, const std::vector<HatchLoop::Line>& lines)
{
    filer.put(kEdgeCountCode, lines.size());
    for (const auto& [start, end] : lines)
        writeLineEdge(filer, start, end);
}

/// Takes what writeEdges() puts, and tells whether it is, group by group and bit by bit, what a file held.
class EdgeMatcher {
public:
    explicit EdgeMatcher(GroupList groups) : rest_(groups) {}

    template <class T>
    void put(int code, const T& value)
    {
        // One mismatch settles the answer for good. Reals and points compare by their bits; flags,
        // counts and enumerators are widened to the 64-bit integer that a group holds.
        if (rest_.empty() || rest_.front().code != code)
            isSame_ = false;
        else if constexpr (std::is_floating_point_v<T>)
            isSame_ = isSame_ && sameBits(rest_.front().value, static_cast<double>(value));
        else if constexpr (std::is_same_v<T, AcGePoint2d>)
            isSame_ = isSame_ && sameBits(rest_.front().value, value);
        else if constexpr (std::is_same_v<T, AcGeVector2d>)
            isSame_ = isSame_ && sameBits(rest_.front().value, AcGePoint2d(value.x, value.y));
        else
            isSame_ = isSame_ && rest_.front().value == Group::Value(static_cast<std::int64_t>(value));
        if (!rest_.empty())
            rest_ = rest_.subspan(1);
    }

    // Groups left over are ones that writing would lose, so they count as a difference.
    bool isSame() const { return isSame_ && rest_.empty(); }

private:
    // A -0.0 is written otherwise than a 0.0.
    static bool sameBits(const Group::Value& held, double value)
    {
        const double* number = std::get_if<double>(&held);
        return number && std::bit_cast<std::uint64_t>(*number) == std::bit_cast<std::uint64_t>(value);
    }

    static bool sameBits(const Group::Value& held, const AcGePoint2d& value)
    {
        // A point held with three coordinates does not match, because edges are written with two.
        const AcGePoint2d* point = std::get_if<AcGePoint2d>(&held);
        return point && sameBits(point->x, value.x) && sameBits(point->y, value.y);
    }

    GroupList rest_;
    bool isSame_ = true;
};

/// Whether writing the outline as edges gives back the groups that it was read from, so that they need not be kept.
bool writesBack(int flags, const Chain& outline, GroupList groups)
{
    // Edges cannot give back a polyline, so its groups are always kept.
    if ((flags & HatchLoop::kPolyline) != 0)
        return false;
    EdgeMatcher matcher(groups);
    writeEdges(matcher, outline);
    return matcher.isSame();
}

bool isFlat(const AcGePoint3d& point)
{
    // Comparing bits rejects -0.0 too, since a point rebuilt from two coordinates has a z of 0.0.
    return std::bit_cast<std::uint64_t>(point.z) == 0;
}

bool sameBits(const AcGeVector3d& one, const AcGeVector3d& other)
{
    return std::bit_cast<std::uint64_t>(one.x) == std::bit_cast<std::uint64_t>(other.x) &&
           std::bit_cast<std::uint64_t>(one.y) == std::bit_cast<std::uint64_t>(other.y) &&
           std::bit_cast<std::uint64_t>(one.z) == std::bit_cast<std::uint64_t>(other.z);
}

/// The ends of the chain's segments, where each is a bounded line in the plane that they make again exactly.
std::optional<std::vector<HatchLoop::Line>> linesOf(const Chain& chain)
{
    std::vector<HatchLoop::Line> lines;
    lines.reserve(chain.segments.size());
    for (const Segment& segment : chain.segments) {
        // The direction must equal the difference of the ends to the last bit; otherwise a line
        // made again from its ends would differ slightly from this one.
        if (!segment.isLine() || !segment.isBounded() || !isFlat(segment.start()) || !isFlat(segment.end()) ||
            !sameBits(segment.derivativeAt(0), segment.end() - segment.start()))
            return std::nullopt;
        lines.push_back({segment.start().convert2d(), segment.end().convert2d()});
    }
    return lines;
}

/// The lines of a loop whose edges are all straight, each starting where the one before ends and the last ending where
/// the first starts, in just the groups that writeEdges() gives for them: what reading it through a chain would give,
/// without the chain. Nothing for any other loop.
std::optional<std::vector<HatchLoop::Line>> plainLines(GroupList groups)
{
    constexpr std::size_t kGroupsAnEdge = 3;
    // One count and three groups for each line: 13 groups make 4 edges. With 15 the division also
    // gives 4, but 1 + 4 * 3 is not 15, so the loop is refused. The exact size also keeps the
    // indexing below in range.
    const std::size_t edges = groups.empty() ? 0 : (groups.size() - 1) / kGroupsAnEdge;
    if (edges == 0 || groups.size() != 1 + edges * kGroupsAnEdge || groups.front().code != kEdgeCountCode ||
        groups.front().value != Group::Value(static_cast<std::int64_t>(edges)))
        return std::nullopt;
    std::vector<HatchLoop::Line> lines;
    lines.reserve(edges);
    for (std::size_t at = 1; at < groups.size(); at += kGroupsAnEdge) {
        const AcGePoint2d* start = std::get_if<AcGePoint2d>(&groups[at + 1].value);
        const AcGePoint2d* end = std::get_if<AcGePoint2d>(&groups[at + 2].value);
        if (groups[at].code != kEdgeTypeCode || groups[at].value != Group::Value(std::int64_t{kLineEdge}) ||
            groups[at + 1].code != 10 || !start || groups[at + 2].code != 11 || !end ||
            (!lines.empty() && !coincide(AcGePoint3d(lines.back()[1]), AcGePoint3d(*start))))
            return std::nullopt;
        lines.push_back({*start, *end});
    }
    // A loop with a gap needs the closing line that readEdges() adds, so it is left to that path.
    if (!coincide(AcGePoint3d(lines.back()[1]), AcGePoint3d(lines.front()[0])))
        return std::nullopt;
    return lines;
}

} // namespace

Chain HatchLoop::outline() const
{
    // Only one of lines and chain is filled, so no lines means that the chain holds the outline,
    // even if it is empty.
    if (lines.empty())
        return chain;
    Chain built{{}, true};
    built.segments.reserve(lines.size());
    for (const auto& [start, end] : lines)
        built.segments.push_back(Segment::line(AcGePoint3d(start), AcGePoint3d(end)));
    return built;
}

HatchLoop HatchLoop::read(int flags, GroupList groups)
{
    HatchLoop loop{.flags = flags};
    // The source ids stand at the end and are taken off from the back, hence the reversal
    // afterwards. They and their count must be gone before the edges are compared, or no loop
    // would match what writing gives.
    for (; !groups.empty() && groups.back().code == code::kOwner; groups = groups.first(groups.size() - 1))
        loop.sources.push_back(groups.back().id());
    std::ranges::reverse(loop.sources);
    if (!groups.empty() && groups.back().code == kSourceCountCode)
        groups = groups.first(groups.size() - 1);
    if (std::optional<std::vector<Line>> lines = (flags & kPolyline) != 0 ? std::nullopt : plainLines(groups)) {
        loop.lines = std::move(*lines);
        return loop;
    }
    loop.chain = {(flags & kPolyline) != 0 ? readPolyline(groups) : readEdges(groups), true};
    // This needs the chain, so it must come before the chain is exchanged for lines below.
    if (!writesBack(flags, loop.chain, groups))
        loop.edgesAsRead.assign(groups.begin(), groups.end());
    // An empty list is not taken over, because outline() and write() read empty lines as a sign to
    // use the chain.
    if (std::optional<std::vector<Line>> lines = linesOf(loop.chain); lines && !lines->empty()) {
        loop.lines = std::move(*lines);
        loop.chain = {};
    }
    return loop;
}

void HatchLoop::write(GroupFiler& filer) const
{
    // Without the original groups the loop goes out as edges, so the polyline flag must not be
    // set. With them the flags stay as read, to match the groups that follow.
    filer.put(kFlagsCode, edgesAsRead.empty() ? flags & ~kPolyline : flags);
    if (edgesAsRead.empty() && lines.empty())
        writeEdges(filer, chain);
    else if (edgesAsRead.empty())
        writeEdges(filer, lines);
    for (const Group& group : edgesAsRead)
        std::visit([&](const auto& value) { filer.put(group.code, value); }, group.value);

    std::vector<AcDbObjectId> live = sources;
    // Erased and invalid sources are removed before counting, so that the count agrees with the
    // ids written after it.
    std::erase_if(live, [](AcDbObjectId id) { return !id.isValid() || id.isErased(); });
    filer.put(kSourceCountCode, live.size());
    for (const AcDbObjectId id : live)
        filer.put(code::kOwner, id);
}

void HatchLoop::transformBy(const AcGeMatrix3d& matrix)
{
    // outline() reads the lines, so they may be cleared only after this. The sources are left
    // alone here; HatchContent::transformBy() drops them.
    chain = outline().transformed(matrix);
    lines.clear();
    edgesAsRead.clear();
}

} // namespace host
