#include "geometry/Boundary.h"

#include "geometry/Intersection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>

namespace host {
namespace {

constexpr double kCellSize = 1e-5;
/// Points further out share the outermost cells, which keeps the index in range; coincide() tells them apart.
constexpr double kOutermostCell = 1e18;
/// Pieces that leave a point at angles within their spread leave it together, and are told apart by how they bend. A
/// tangent contact far from the origin is off by more than the rounding of the angle; a short piece's direction is
/// still known to this much.
constexpr double kLeastSpread = 1e-12;
constexpr double kMostSpread = 1e-6;

bool isWithin(const AcGePoint3d& point, const AcDbExtents& box)
{
    return box.minPoint().x <= point.x && point.x <= box.maxPoint().x && box.minPoint().y <= point.y &&
           point.y <= box.maxPoint().y;
}

bool touches(const AcDbExtents& a, const AcDbExtents& b)
{
    return a.minPoint().x <= b.maxPoint().x && b.minPoint().x <= a.maxPoint().x && a.minPoint().y <= b.maxPoint().y &&
           b.minPoint().y <= a.maxPoint().y;
}

AcDbExtents grown(const AcDbExtents& box, double slack)
{
    const double reach = slack + roundingAt(box.minPoint()) + roundingAt(box.maxPoint());
    const AcGeVector3d by(reach, reach, reach);
    return {box.minPoint() - by, box.maxPoint() + by};
}

// The parts of the segment that lie within the box, in plan.
void appendPartsWithin(const Segment& segment, const AcDbExtents& box, std::vector<Segment>& parts)
{
    const AcDbExtents extents = segment.extents();
    if (!touches(extents, box))
        return;
    if (isWithin(extents.minPoint(), box) && isWithin(extents.maxPoint(), box))
        return parts.push_back(segment);
    const double z = segment.start().z;
    const AcGePoint3d corners[] = {{box.minPoint().x, box.minPoint().y, z},
                                   {box.maxPoint().x, box.minPoint().y, z},
                                   {box.maxPoint().x, box.maxPoint().y, z},
                                   {box.minPoint().x, box.maxPoint().y, z}};
    std::vector<double> cuts{0.0, 1.0};
    if (segment.isWhole())
        cuts.push_back(0.5);
    for (int side = 0; side < 4; ++side) {
        for (const AcGePoint3d& hit : intersections(segment, Segment::line(corners[side], corners[(side + 1) % 4])))
            cuts.push_back(segment.closestFraction(hit));
    }
    std::sort(cuts.begin(), cuts.end());
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
        const Segment part = segment.between(cuts[k], cuts[k + 1]);
        if (part.length() > kPointTolerance && isWithin(part.midPoint(), box))
            parts.push_back(part);
    }
}

std::vector<Segment> boundedSegmentsOf(const std::vector<Chain>& curves, const AcDbExtents* within)
{
    std::vector<Segment> segments;
    for (const Chain& curve : curves)
        for (const Segment& segment : curve.segments)
            if (segment.isBounded() && !segment.isDegenerate()) {
                if (within)
                    appendPartsWithin(segment, *within, segments);
                else
                    segments.push_back(segment);
            }
    return segments;
}

// The box is the segment's own, grown by the slack.
void cutAtEndsOn(const Segment& segment, const AcDbExtents& box, const Segment& other, std::vector<double>& cuts)
{
    for (const AcGePoint3d& end : {other.start(), other.end()})
        if (isWithin(end, box) && segment.distanceTo(end) <= kPointTolerance)
            cuts.push_back(segment.closestFraction(end));
}

// Whether a line passes the box by more than the slack, in plan: a long slanting line crosses the boxes of many curves
// that it never comes near.
bool missesBox(const Segment& segment, const AcDbExtents& box, double slack)
{
    if (!segment.isLine())
        return false;
    const AcGeVector3d along = segment.end() - segment.start();
    const double length = std::hypot(along.x, along.y);
    if (length == 0)
        return false;
    const double reach = slack + roundingAt(segment.start()) + roundingAt(segment.end()) + roundingAt(box.minPoint()) +
                         roundingAt(box.maxPoint());
    double least = std::numeric_limits<double>::infinity(), most = -least;
    for (const double x : {box.minPoint().x, box.maxPoint().x})
        for (const double y : {box.minPoint().y, box.maxPoint().y}) {
            const double side = (along.x * (y - segment.start().y) - along.y * (x - segment.start().x)) / length;
            least = std::min(least, side);
            most = std::max(most, side);
        }
    return least > reach || most < -reach;
}

// The fractions at which each segment meets another, with its ends; a whole circle is cut in two so that each piece
// has two ends.
std::vector<std::vector<double>> cutsOf(const std::vector<Segment>& segments)
{
    std::vector<std::vector<double>> cuts(segments.size());
    std::vector<AcDbExtents> boxes;
    std::vector<std::size_t> order(segments.size());
    for (std::size_t i = 0; i < segments.size(); ++i) {
        boxes.push_back(segments[i].extents());
        order[i] = i;
        cuts[i] = {0.0, 1.0};
        if (segments[i].isWhole())
            cuts[i].push_back(0.5);
    }
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return boxes[a].minPoint().x < boxes[b].minPoint().x; });
    const double slack = 10 * kPointTolerance;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::size_t a = order[k];
        for (std::size_t m = k + 1; m < order.size(); ++m) {
            const std::size_t b = order[m];
            if (boxes[b].minPoint().x > boxes[a].maxPoint().x + slack)
                break;
            if (boxes[b].minPoint().y > boxes[a].maxPoint().y + slack ||
                boxes[a].minPoint().y > boxes[b].maxPoint().y + slack)
                continue;
            if (missesBox(segments[a], boxes[b], slack) || missesBox(segments[b], boxes[a], slack))
                continue;
            for (const AcGePoint3d& hit : intersections(segments[a], segments[b])) {
                cuts[a].push_back(segments[a].closestFraction(hit));
                cuts[b].push_back(segments[b].closestFraction(hit));
            }
            // Curves that run along each other meet nowhere, but each is cut where the other ends.
            cutAtEndsOn(segments[a], grown(boxes[a], slack), segments[b], cuts[a]);
            cutAtEndsOn(segments[b], grown(boxes[b], slack), segments[a], cuts[b]);
        }
    }
    return cuts;
}

struct HalfEdge {
    int from = 0;
    int to = 0;
    Segment piece;
    double angle = 0;   // of the way it leaves `from`
    double turning = 0; // how it bends away from that way, to order pieces that leave tangent to each other
    double spread = 0;  // how far the angle may be off: the piece's ends are only known to the point tolerance
    bool removed = false;
    int twin = 0;
};

class Graph {
public:
    explicit Graph(const std::vector<Segment>& segments)
    {
        const auto cuts = cutsOf(segments);
        for (std::size_t i = 0; i < segments.size(); ++i) {
            std::vector<double> fractions = cuts[i];
            std::sort(fractions.begin(), fractions.end());
            for (std::size_t k = 0; k + 1 < fractions.size(); ++k) {
                const Segment piece = segments[i].between(fractions[k], fractions[k + 1]);
                if (piece.length() > kPointTolerance)
                    addPiece(piece);
            }
        }
        pruneDeadEnds();
        sortAroundVertices();
    }

    // Each face once, on the left of its half-edges: bounded faces run counter-clockwise, the outer side of each
    // connected part clockwise.
    std::vector<Chain> faces() const
    {
        std::vector<Chain> found;
        std::vector<bool> used(m_edges.size(), false);
        for (std::size_t start = 0; start < m_edges.size(); ++start) {
            if (used[start] || m_edges[start].removed)
                continue;
            Chain face;
            face.closed = true;
            for (int edge = static_cast<int>(start); !used[edge]; edge = next(edge)) {
                used[edge] = true;
                face.segments.push_back(m_edges[edge].piece);
            }
            found.push_back(std::move(face));
        }
        return found;
    }

private:
    int vertexAt(const AcGePoint3d& point)
    {
        const auto cell = [](double value) {
            return static_cast<long long>(std::clamp(std::floor(value / kCellSize), -kOutermostCell, kOutermostCell));
        };
        const long long cx = cell(point.x), cy = cell(point.y);
        for (long long dx = -1; dx <= 1; ++dx)
            for (long long dy = -1; dy <= 1; ++dy)
                if (const auto found = m_cells.find({cx + dx, cy + dy});
                    found != m_cells.end() && coincide(m_points[found->second], point))
                    return found->second;
        m_points.push_back(point);
        m_outgoing.emplace_back();
        const int index = static_cast<int>(m_points.size()) - 1;
        m_cells.emplace(std::pair{cx, cy}, index);
        return index;
    }

    void addPiece(const Segment& piece)
    {
        const int from = vertexAt(piece.start());
        const int to = vertexAt(piece.end());
        if (from == to || hasEdge(from, to, piece.midPoint()))
            return;
        const int forward = static_cast<int>(m_edges.size());
        m_edges.push_back(leaving(from, to, piece, forward + 1));
        m_edges.push_back(leaving(to, from, piece.reversed(), forward));
        m_outgoing[from].push_back(forward);
        m_outgoing[to].push_back(forward + 1);
    }

    // A piece drawn twice is one side.
    bool hasEdge(int from, int to, const AcGePoint3d& middle) const
    {
        for (const int edge : m_outgoing[from])
            if (m_edges[edge].to == to && coincide(m_edges[edge].piece.midPoint(), middle))
                return true;
        return false;
    }

    // The angle lies in (-pi, pi], give or take its spread, so that a piece that leaves along -X has one angle
    // whichever sign the rounding gave its direction. The turning is the signed curvature, which tells apart arcs of
    // different radii that leave tangent to each other.
    static HalfEdge leaving(int from, int to, const Segment& piece, int twin)
    {
        const AcGeVector3d way = piece.derivativeAt(0);
        const AcGeVector3d bend = piece.secondDerivativeAt(0);
        const double speed = way.length();
        const double turning = speed > 0 ? way.crossProduct(bend).z / (speed * speed * speed) : 0;
        const double spread = std::clamp(kPointTolerance / piece.length(), kLeastSpread, kMostSpread);
        double angle = std::atan2(way.y, way.x);
        if (angle <= -std::numbers::pi + spread)
            angle += 2 * std::numbers::pi;
        return {from, to, piece, angle, turning, spread, false, twin};
    }

    void pruneDeadEnds()
    {
        std::vector<int> degree(m_points.size(), 0);
        for (std::size_t v = 0; v < m_points.size(); ++v)
            degree[v] = static_cast<int>(m_outgoing[v].size());
        std::vector<int> ends;
        for (std::size_t v = 0; v < degree.size(); ++v)
            if (degree[v] == 1)
                ends.push_back(static_cast<int>(v));
        while (!ends.empty()) {
            const int v = ends.back();
            ends.pop_back();
            for (const int edge : m_outgoing[v]) {
                if (m_edges[edge].removed)
                    continue;
                m_edges[edge].removed = m_edges[m_edges[edge].twin].removed = true;
                const int other = m_edges[edge].to;
                if (--degree[other] == 1)
                    ends.push_back(other);
                --degree[v];
            }
        }
        for (auto& outgoing : m_outgoing)
            std::erase_if(outgoing, [&](int edge) { return m_edges[edge].removed; });
    }

    // Counter-clockwise by the angle of leaving; of two that leave together, the one that bends left comes later.
    void sortAroundVertices()
    {
        m_rank.assign(m_edges.size(), 0);
        for (auto& outgoing : m_outgoing) {
            std::sort(outgoing.begin(), outgoing.end(), [&](int a, int b) {
                const HalfEdge& p = m_edges[a];
                const HalfEdge& q = m_edges[b];
                if (std::abs(p.angle - q.angle) > std::max(p.spread, q.spread))
                    return p.angle < q.angle;
                return p.turning < q.turning;
            });
            for (std::size_t k = 0; k < outgoing.size(); ++k)
                m_rank[outgoing[k]] = static_cast<int>(k);
        }
    }

    // Of the half-edges that leave where this one arrives, the first clockwise from the way back.
    int next(int edge) const
    {
        const int back = m_edges[edge].twin;
        const auto& around = m_outgoing[m_edges[edge].to];
        const int count = static_cast<int>(around.size());
        return around[(m_rank[back] + count - 1) % count];
    }

    std::vector<AcGePoint3d> m_points;
    std::map<std::pair<long long, long long>, int> m_cells;
    std::vector<std::vector<int>> m_outgoing;
    std::vector<HalfEdge> m_edges;
    std::vector<int> m_rank;
};

bool liesWithin(const Chain& inner, const Chain& outer)
{
    const AcGePoint3d probe = inner.segments.front().midPoint();
    return outer.distanceTo(probe) > kPointTolerance && outer.windingNumber(probe) != 0;
}

std::optional<Boundary> traceBoundaryOf(const std::vector<Segment>& segments, const AcGePoint3d& place)
{
    const std::vector<Chain> faces = Graph(segments).faces();

    const Chain* outer = nullptr;
    double smallest = 0;
    for (const Chain& face : faces) {
        const double area = face.areaVector().z;
        if (area <= 0 || face.distanceTo(place) <= kPointTolerance || face.windingNumber(place) == 0)
            continue;
        if (!outer || area < smallest) {
            outer = &face;
            smallest = area;
        }
    }
    if (!outer)
        return std::nullopt;

    Boundary boundary{*outer, {}};
    for (const Chain& face : faces)
        if (face.areaVector().z < 0 && face.windingNumber(place) == 0 && liesWithin(face, *outer))
            boundary.islands.push_back(face);
    return boundary;
}

} // namespace

std::optional<Boundary> traceBoundary(const std::vector<Chain>& curves, const AcGePoint3d& point)
{
    return traceBoundaryOf(boundedSegmentsOf(curves, nullptr), point);
}

std::optional<Boundary> traceBoundary(const std::vector<Chain>& curves, const AcGePoint3d& point,
                                      const AcDbExtents& within)
{
    return traceBoundaryOf(boundedSegmentsOf(curves, &within), point);
}

} // namespace host
