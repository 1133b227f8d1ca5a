/*
 * Decides whether an entity's picture lies inside a window, polygon or fence, or meets it, in
 * plan. Fills and text boxes are broken into edges and join the strokes; witnessesOf then picks
 * points on each stroke that speak for all of it, and covers() tests them. holds() needs every
 * point covered, while meets() needs one, or a filled area around the outline. surelyHolds() and
 * surelyMisses() settle simple cases from a bounding box, and their false means only that the
 * picture must be examined.
 */
#include "editor/Outline.h"

#include "database/Primitives.h"
#include "geometry/Angles.h"
#include "geometry/Segment.h"

#include <algorithm>

namespace host {
namespace {

using Loop = std::vector<AcGePoint3d>;

Stroke lineBetween(const AcGePoint3d& from, const AcGePoint3d& to)
{
    return {Stroke::Kind::Line, from, to - from, {}};
}

/// By the number of edges to its right.
bool encloses(const Loop& loop, const AcGePoint3d& point)
{
    bool inside = false;
    for (std::size_t index = 0; index < loop.size(); ++index) {
        const AcGePoint3d& a = loop[index];
        const AcGePoint3d& b = loop[(index + 1) % loop.size()];
        // A corner level with the point counts as below it, so a corner shared by two edges is not
        // counted twice. The first test also rules out level edges, which would divide by zero.
        // For the point (1, 5) and an edge from (4, 0) to (4, 10), the crossing at x = 4 lies to
        // the right and flips the result.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside;
}

bool encloses(const Fill& area, const AcGePoint3d& point)
{
    // A point in a hole lies within two loops, an even number, and so is outside.
    return std::ranges::count_if(area.loops, [&](const Loop& loop) { return encloses(loop, point); }) % 2 == 1;
}

std::vector<Fill> areasOf(const Primitives& picture)
{
    std::vector<Fill> areas = picture.fills;
    for (const TextRun& run : picture.texts) {
        // A text counts as a filled parallelogram spanned by its advance and up vectors.
        const AcGePoint3d end = run.origin + run.advance;
        areas.push_back({{Loop{run.origin, end, end + run.up, run.origin + run.up}}});
    }
    return areas;
}

std::vector<Stroke> strokesAndEdgesOf(const Primitives& picture)
{
    std::vector<Stroke> strokes = picture.strokes;
    for (const Fill& area : areasOf(picture)) {
        for (const Loop& loop : area.loops) {
            for (std::size_t index = 0; index < loop.size(); ++index)
                strokes.push_back(lineBetween(loop[index], loop[(index + 1) % loop.size()]));
        }
    }
    return strokes;
}

/// The parameters at which the stroke, carried on as far as it goes, crosses the edge's line or comes nearest to it.
void addCrossings(const Stroke& stroke, const AcGePoint3d& start, const AcGePoint3d& end, std::vector<double>& cuts)
{
    const AcGeVector2d across = (end - start).convert2d().perpVector();
    const AcGeVector2d toEdge = (start - stroke.origin).convert2d();
    const AcGeVector2d u = stroke.u.convert2d();
    const double gap = across.dotProduct(toEdge);

    if (stroke.kind != Stroke::Kind::Arc) {
        // For a stroke from (0, 0) with u = (10, 0) and an edge from (4, -1) to (4, 1), this gives
        // 0.4.
        if (across.dotProduct(u) != 0)
            cuts.push_back(gap / across.dotProduct(u));
        // Also cuts beside the edge's start, so a stroke running along the outline is divided at
        // its corners.
        if (!u.isZeroLength()) // an edge that lies along the stroke crosses it nowhere
            cuts.push_back(toEdge.dotProduct(u) / u.lengthSqrd());
        return;
    }
    // On the arc the distance across the edge varies as reach.length() * cos(angle -
    // reach.angle()), and the crossings are where that equals gap.
    const AcGeVector2d reach(across.dotProduct(u), across.dotProduct(stroke.v.convert2d()));
    if (reach.length() == 0)
        return;
    // With u = (5, 0), v = (0, 5), across = (1, 0) and gap = 3, the spread is acos(0.6), about
    // 0.93 either side of angle 0. When the line passes the circle by, the clamp yields the place
    // nearest to it instead of an invalid number.
    const double spread = std::acos(std::clamp(gap / reach.length(), -1.0, 1.0));
    // Counted on from the arc's start, so that isOn can compare angles when the arc runs over the
    // zero angle.
    for (const double angle : {reach.angle() - spread, reach.angle() + spread})
        cuts.push_back(stroke.from + normalizedAngle(angle - stroke.from));
}

/// Whether any of the segment lies in the box: the part of its line within each pair of the box's sides is cut down
/// in turn, until nothing or something is left.
bool crossesBox(const AcGePoint3d& from, const AcGePoint3d& to, const AcDbExtents& box)
{
    double first = 0, last = 1;
    const auto clip = [&](double start, double change, double low, double high) {
        // The segment does not move in this direction, so its start alone decides, and a division
        // by zero is avoided.
        if (change == 0)
            return low <= start && start <= high;
        double enter = (low - start) / change, leave = (high - start) / change;
        if (enter > leave)
            std::swap(enter, leave);
        // Going from (0, 0) to (10, 10), a box with x from 2 to 4 and y from 5 to 6 leaves 0.2 to
        // 0.4, then 0.5 to 0.4: a miss.
        first = std::max(first, enter);
        last = std::min(last, leave);
        return first <= last;
    };
    return clip(from.x, to.x - from.x, box.minPoint().x, box.maxPoint().x) &&
           clip(from.y, to.y - from.y, box.minPoint().y, box.maxPoint().y);
}

bool isOn(const Stroke& stroke, double parameter)
{
    return stroke.kind == Stroke::Kind::InfiniteLine ||
           (parameter >= stroke.from && (stroke.kind == Stroke::Kind::Ray || parameter <= stroke.to));
}

} // namespace

Outline::Outline(const std::vector<AcGePoint3d>& points, bool closed) : m_points(points), m_closed(closed)
{
    // A single point is repeated to form one edge of no length, because the loops over edges start
    // at the second point. An empty list has no front() to repeat.
    if (closed || points.size() == 1)
        m_points.push_back(points.front());
}

Outline Outline::rectangle(const AcGePoint3d& corner, const AcGePoint3d& opposite)
{
    Outline outline = polygon({corner, {opposite.x, corner.y, 0}, opposite, {corner.x, opposite.y, 0}});
    outline.m_isRectangle = true;
    return outline;
}

Outline Outline::polygon(const std::vector<AcGePoint3d>& corners)
{
    return {corners, true};
}

Outline Outline::fence(const std::vector<AcGePoint3d>& points)
{
    return {points, false};
}

AcDbExtents Outline::extents() const
{
    const AcGeVector3d margin(kPointTolerance, kPointTolerance, 0);
    AcDbExtents box;
    for (const AcGePoint3d& point : m_points) {
        box.addPoint(point - margin);
        box.addPoint(point + margin);
    }
    return box;
}

bool Outline::covers(const AcGePoint3d& point) const
{
    if (m_closed && encloses(m_points, point))
        return true;
    // Points on an edge or within the tolerance of it count as covered; for a fence this is the
    // only way to be covered.
    for (std::size_t end = 1; end < m_points.size(); ++end) {
        if (lineBetween(m_points[end - 1], m_points[end]).distanceTo(point.convert2d()) <= kPointTolerance)
            return true;
    }
    return false;
}

// A stroke changes sides only where it crosses an edge. So those places, its ends and one point between each two of
// them speak for all of it, exactly.
std::vector<AcGePoint3d> Outline::witnessesOf(const Stroke& stroke) const
{
    std::vector<double> cuts{stroke.from, stroke.to};
    for (std::size_t end = 1; end < m_points.size(); ++end)
        addCrossings(stroke, m_points[end - 1], m_points[end], cuts);
    // The edges' lines are endless, so many cuts fall beyond the stroke. Its own start stays,
    // which keeps cuts.front() valid below.
    std::erase_if(cuts, [&](double parameter) { return !isOn(stroke, parameter); });
    std::ranges::sort(cuts);

    std::vector<AcGePoint3d> points{stroke.pointAt(cuts.front())};
    for (std::size_t next = 1; next < cuts.size(); ++next) {
        // Cuts at 0, 0.4 and 1 give points at 0, 0.2, 0.4, 0.7 and 1.
        points.push_back(stroke.pointAt((cuts[next - 1] + cuts[next]) / 2));
        points.push_back(stroke.pointAt(cuts[next]));
    }
    return points;
}

bool Outline::holds(const Primitives& picture) const
{
    const auto isCovered = [this](const AcGePoint3d& point) { return covers(point); };
    const std::vector<Stroke> strokes = strokesAndEdgesOf(picture);
    // all_of is true for an empty list, so an empty picture has to be ruled out first.
    return !strokes.empty() && std::ranges::all_of(strokes, [&](const Stroke& stroke) {
        return !stroke.isEndless() && std::ranges::all_of(witnessesOf(stroke), isCovered);
    });
}

bool Outline::meets(const Primitives& picture) const
{
    const auto isCovered = [this](const AcGePoint3d& point) { return covers(point); };
    const auto isMet = [&](const Stroke& stroke) { return std::ranges::any_of(witnessesOf(stroke), isCovered); };
    // One point of the outline is enough: if no edge of the area meets the outline, the outline
    // lies wholly inside or wholly outside it.
    const auto surroundsOutline = [this](const Fill& area) { return encloses(area, m_points.front()); };
    return std::ranges::any_of(strokesAndEdgesOf(picture), isMet) ||
           std::ranges::any_of(areasOf(picture), surroundsOutline);
}

bool Outline::surelyMisses(const AcDbExtents& box) const
{
    if (m_closed || box.isEmpty())
        return false;
    // covers() accepts points up to one tolerance off the fence, so the box must grow by at least
    // that much before a miss is certain.
    const AcGeVector3d margin(2 * kPointTolerance, 2 * kPointTolerance, 0);
    const AcDbExtents near(box.minPoint() - margin, box.maxPoint() + margin);
    for (std::size_t end = 1; end < m_points.size(); ++end) {
        if (crossesBox(m_points[end - 1], m_points[end], near))
            return false;
    }
    return true;
}

bool Outline::surelyHolds(const AcDbExtents& box) const
{
    // Only for an upright rectangle does a box within its limits prove that the contents are
    // inside; a polygon may have notches.
    if (!m_isRectangle || box.isEmpty())
        return false;
    const AcGePoint3d& corner = m_points[0];
    // rectangle() lists the corners in turn, so index 2 is opposite index 0. The two may come in
    // either order, hence min and max.
    const AcGePoint3d& opposite = m_points[2];
    return std::min(corner.x, opposite.x) <= box.minPoint().x && box.maxPoint().x <= std::max(corner.x, opposite.x) &&
           std::min(corner.y, opposite.y) <= box.minPoint().y && box.maxPoint().y <= std::max(corner.y, opposite.y);
}

} // namespace host
