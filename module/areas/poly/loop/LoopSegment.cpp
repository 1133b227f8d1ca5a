#include "areas/poly/loop/LoopSegment.h"

#include "base/Tolerance.h"

#include <host/Input.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kHalfLength = 100000;
// How far past its ends an arc may still be met by a line.
constexpr double kArcReach = std::numbers::pi / 20;

PlanePoint operator+(PlanePoint a, PlanePoint b)
{
    return {a.x + b.x, a.y + b.y};
}

PlanePoint operator-(PlanePoint a, PlanePoint b)
{
    return {a.x - b.x, a.y - b.y};
}

PlanePoint operator*(PlanePoint a, double factor)
{
    return {a.x * factor, a.y * factor};
}

// The raw vector where it has no length.
PlanePoint unitOrRaw(PlanePoint v)
{
    PlanePoint u = v;
    unitVector2d(v.x, v.y, u.x, u.y);
    return u;
}

double angleAbout(PlanePoint centre, PlanePoint p)
{
    double angle = 0;
    vectorAngle2d(p.x - centre.x, p.y - centre.y, angle);
    return angle;
}

// Counter-clockwise from `from` to `to`, through 0 where `from` is the greater.
bool isOnTurn(double angle, double from, double to)
{
    return from <= to ? from <= angle && angle <= to : angle >= from || angle <= to;
}

// The end that lies on the other side of X from the reference point goes.
void cutLineAt(LoopSegment& line, PlanePoint x)
{
    PlanePoint foot;
    if (projectPointOnLine(line.reference, line.start, x, foot) != LinePosition::Within)
        line.start = x;
    else
        line.end = x;
}

bool trimLineLine(LoopSegment& a, LoopSegment& b)
{
    PlanePoint x;
    if (intersectLines2d(a.start.x, a.start.y, a.end.x, a.end.y, b.start.x, b.start.y, b.end.x, b.end.y, x.x, x.y) ==
        LineMeeting::Parallel)
        return false;
    cutLineAt(a, x);
    cutLineAt(b, x);
    // Just inside the corner, so that the next cut keeps this side of b too.
    const PlanePoint far = b.start.x == x.x && b.start.y == x.y ? b.end : b.start;
    b.reference = x + unitOrRaw(far - x);
    return true;
}

bool trimLineArc(LoopSegment& line, LoopSegment& arc)
{
    const std::vector<PlanePoint> points = intersectLineWithArc(line, arc);
    if (points.empty())
        return false;
    PlanePoint p = points.back();
    if (points.size() == 2 && distanceBetween(points[0], line.reference) < distanceBetween(points[1], line.reference))
        p = points[0];
    cutLineAt(line, p);

    const double reachedEnd =
        arc.endAngle + kArcReach > kFullTurn ? arc.endAngle + kArcReach - kFullTurn : arc.endAngle + kArcReach;
    const double theta = angleAbout(arc.centre, p);
    if (isOnTurn(angleAbout(arc.centre, arc.reference), theta, reachedEnd))
        arc.startAngle = theta;
    else
        arc.endAngle = theta;
    return true;
}

} // namespace

LoopSegment LoopSegment::line(PlanePoint start, PlanePoint end, PlanePoint reference)
{
    LoopSegment segment;
    segment.start = start;
    segment.end = end;
    segment.reference = reference;
    return segment;
}

LoopSegment LoopSegment::arc(PlanePoint centre, double radius, double startAngle, double endAngle, PlanePoint reference)
{
    LoopSegment segment;
    segment.kind = Kind::Arc;
    segment.centre = centre;
    segment.radius = radius;
    segment.startAngle = startAngle;
    segment.endAngle = endAngle;
    segment.reference = reference;
    return segment;
}

bool LoopSegment::extend()
{
    PlanePoint u;
    if (unitVector2d(end.x - start.x, end.y - start.y, u.x, u.y) != PlaneResult::Ok)
        return false;
    const PlanePoint m = middle(start, end);
    start = m + u * kHalfLength;
    end = m - u * kHalfLength;
    return true;
}

bool LoopSegment::trimWith(LoopSegment& a, LoopSegment& b)
{
    if (a.isLine() && b.isLine())
        return trimLineLine(a, b);
    if (a.isLine())
        return trimLineArc(a, b);
    if (b.isLine())
        return trimLineArc(b, a);
    return true;
}

LinePosition projectPointOnLine(PlanePoint q, PlanePoint a, PlanePoint b, PlanePoint& foot)
{
    const PlanePoint ab = b - a;
    const double lengthSquared = dotProduct2d(ab.x, ab.y, ab.x, ab.y);
    if (lengthSquared < g_dTolerance) {
        foot = a;
        return LinePosition::Within;
    }
    const double s = dotProduct2d(q.x - a.x, q.y - a.y, ab.x, ab.y);
    foot = a + ab * (s / lengthSquared);
    if (s < -g_dTolerance)
        return LinePosition::BeforeStart;
    return s > lengthSquared + g_dTolerance ? LinePosition::BeyondEnd : LinePosition::Within;
}

bool linesNotParallel(PlanePoint a1, PlanePoint a2, PlanePoint b1, PlanePoint b2)
{
    const PlanePoint u = unitOrRaw(a2 - a1);
    const PlanePoint v = unitOrRaw(b2 - b1);
    return std::abs(crossProduct2d(u.x, u.y, v.x, v.y)) > g_dTolerance;
}

PlanePoint segmentMidPoint(const LoopSegment& segment)
{
    if (segment.isLine())
        return middle(segment.start, segment.end);
    double sweep = segment.endAngle - segment.startAngle;
    if (sweep < 0)
        sweep += kFullTurn;
    const double angle = segment.startAngle + sweep / 2;
    return segment.centre + PlanePoint{std::cos(angle), std::sin(angle)} * segment.radius;
}

std::vector<PlanePoint> intersectLineWithCircle(PlanePoint a, PlanePoint b, PlanePoint centre, double radius,
                                                int& inBox)
{
    inBox = 0;
    std::vector<PlanePoint> points;
    PlanePoint foot;
    if (std::abs(radius) <= g_dTolerance || coincide(a, b))
        return points;
    projectPointOnLine(centre, a, b, foot);
    const double d = distanceBetween(centre, foot);
    if (d - radius > g_dTolerance)
        return points;
    if (std::abs(radius - d) <= g_dTolerance) {
        points.push_back(foot);
    } else {
        const PlanePoint along = unitOrRaw(b - a) * std::sqrt(std::abs(radius * radius - d * d));
        points = {foot + along, foot - along};
    }
    std::vector<PlanePoint> ordered;
    for (const bool wantInside : {true, false}) {
        for (const PlanePoint& p : points) {
            if (isInSegmentBox2d(a.x, a.y, b.x, b.y, p.x, p.y) == wantInside)
                ordered.push_back(p);
        }
        if (wantInside)
            inBox = static_cast<int>(ordered.size());
    }
    return ordered;
}

std::vector<PlanePoint> intersectLineWithArc(const LoopSegment& line, const LoopSegment& arc)
{
    double from = arc.startAngle - kArcReach;
    double to = arc.endAngle + kArcReach;
    if (from < 0)
        from += kFullTurn;
    if (to > kFullTurn)
        to -= kFullTurn;
    int inBox = 0;
    std::vector<PlanePoint> points = intersectLineWithCircle(line.start, line.end, arc.centre, arc.radius, inBox);
    points.resize(inBox);
    std::erase_if(points, [&](PlanePoint p) { return !isOnTurn(angleAbout(arc.centre, p), from, to); });
    return points;
}

VykUiResult centreLineOf(const LoopSegment& a, const LoopSegment& b, LoopSegment& centre)
{
    const auto refuse = [](const wchar_t* message) {
        acedAlert(message);
        return VykUiResult::Error;
    };
    if (a.isLine() != b.isLine())
        return refuse(L"線分と線分又は円弧と円弧を選択して下さい");
    if (a.isLine()) {
        if (linesNotParallel(a.start, a.end, b.start, b.end))
            return refuse(L"平行な２つの線を選択して下さい");
        PlanePoint startFoot, endFoot;
        projectPointOnLine(a.start, b.start, b.end, startFoot);
        projectPointOnLine(a.end, b.start, b.end, endFoot);
        centre = LoopSegment::line(middle(a.start, startFoot), middle(a.end, endFoot), centre.reference);
        centre.extend();
        return VykUiResult::Normal;
    }
    if (!coincide(a.centre, b.centre))
        return refuse(L"同じ中心点を持つ２つの円弧を選択して下さい");
    centre = LoopSegment::arc(a.centre, (a.radius + b.radius) / 2, a.startAngle, a.endAngle, centre.reference);
    return VykUiResult::Normal;
}

bool offsetLineTowards(PlanePoint start, PlanePoint end, PlanePoint p, double distance, PlanePoint& movedStart,
                       PlanePoint& movedEnd)
{
    PlanePoint foot;
    projectPointOnLine(p, start, end, foot);
    const PlanePoint away = p - foot;
    if (dotProduct2d(away.x, away.y, away.x, away.y) <= g_dTolerance)
        return false;
    const PlanePoint shift = unitOrRaw(away) * distance;
    movedStart = start + shift;
    movedEnd = end + shift;
    return true;
}

namespace {

// The pair (j < k) that lies farthest apart; the first pair unless another is strictly farther.
template <class Apart>
void pickFarthestPair(std::span<const LoopSegment> elements, Apart apart, LoopSegment& first, LoopSegment& second)
{
    std::size_t bestJ = 0, bestK = 1;
    double farthest = 0;
    for (std::size_t j = 0; j < elements.size(); ++j) {
        for (std::size_t k = j + 1; k < elements.size(); ++k) {
            if (const double d = apart(elements[j], elements[k]); d > farthest) {
                farthest = d;
                bestJ = j;
                bestK = k;
            }
        }
    }
    first = elements[bestJ];
    second = elements[bestK];
}

} // namespace

bool pickFarthestLines(std::span<const LoopSegment> lines, LoopSegment& first, LoopSegment& second)
{
    if (std::any_of(lines.begin(), lines.end(), [&](const LoopSegment& line) {
            return linesNotParallel(lines[0].start, lines[0].end, line.start, line.end);
        }))
        return false;
    pickFarthestPair(
        lines,
        [](const LoopSegment& j, const LoopSegment& k) {
            PlanePoint foot;
            projectPointOnLine(j.start, k.start, k.end, foot);
            return distanceBetween(j.start, foot);
        },
        first, second);
    return true;
}

bool pickFarthestArcs(std::span<const LoopSegment> arcs, LoopSegment& first, LoopSegment& second)
{
    if (std::any_of(arcs.begin(), arcs.end(),
                    [&](const LoopSegment& arc) { return !coincide(arcs[0].centre, arc.centre); }))
        return false;
    pickFarthestPair(
        arcs, [](const LoopSegment& j, const LoopSegment& k) { return std::abs(j.radius - k.radius); }, first, second);
    return true;
}
