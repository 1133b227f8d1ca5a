// All the arcs of a wall have one centre, so they are merged and extended as ranges of angles.
#include "walls/wall/Recognition.h"

#include "base/Tolerance.h"
#include "wrap/Opened.h"
#include "wrap/geometry/Angles.h"
#include "wrap/geometry/CVykGeo.h"

#include <numeric>

namespace {

// The angles from `start` counter-clockwise, on a circle whose radius turns the tolerances into angles.
struct Span {
    double radius = 0;
    double start = 0; // in [0, 2π)
    double sweep = 0;

    double end() const { return start + sweep; }
    double slack() const { return kGeoTolerance / radius; }
    bool holds(double angle) const { return wrapAngle(angle - start + slack()) <= sweep + 2 * slack(); }
    bool endsAt(double angle) const { return Span{radius, start}.holds(angle) || Span{radius, end()}.holds(angle); }
    bool overlaps(const Span& other) const { return holds(other.start) || other.holds(start); }

    // At the nearer end.
    void extendTo(double angle)
    {
        const double beforeStart = wrapAngle(start - angle);
        const double beyondEnd = wrapAngle(angle - end());
        if (beforeStart < beyondEnd)
            start = angle;
        sweep += std::min(beforeStart, beyondEnd);
    }
};

struct ArcPiece {
    AcDbObjectId id;
    AcGePoint3d center;
    Span span;
};

struct RadialLine {
    AcDbObjectId id;
    double angle;
    double nearRadius;
    double farRadius;
};

double angleAbout(const AcGePoint3d& center, const AcGePoint3d& point)
{
    return (point - center).convert2d().angle();
}

std::vector<ArcPiece> readArcPieces(const AcDbObjectIdArray& arcIds)
{
    std::vector<ArcPiece> pieces;
    for (const AcDbObjectId id : arcIds) {
        readObject<AcDbArc>(id, [&](const AcDbArc& arc) {
            // An arc that is seen from behind runs clockwise.
            AcGePoint3d start;
            arc.normal().z < 0 ? arc.getEndPoint(start) : arc.getStartPoint(start);
            const double sweep = normalizeAngle(arc.endAngle() - arc.startAngle());
            pieces.push_back({id, arc.center(), {arc.radius(), angleAbout(arc.center(), start), sweep}});
        });
    }
    return pieces;
}

bool isConcentric(const ArcPiece& a, const ArcPiece& b)
{
    return CVykGeo::isEqualPoint(a.center, b.center);
}

std::vector<RadialLine> radialLinesOf(const AcDbObjectIdArray& lineIds, const AcGePoint3d& center)
{
    std::vector<RadialLine> radials;
    for (const LinePiece& line : readLinePieces(lineIds)) {
        if (CVykGeo::isPointOnSegment(line.start, line.end, center) == CVykGeo::OnSegment::On ||
            !line.isParallelTo(line.start - center))
            continue;
        const double toStart = center.distanceTo(line.start);
        const double toEnd = center.distanceTo(line.end);
        radials.push_back(
            {line.id, angleAbout(center, line.start), std::min(toStart, toEnd), std::max(toStart, toEnd)});
    }
    return radials;
}

// Bridges every gap between the spans but the widest; of equal gaps, the one after the earliest span stays open.
// None when they close the circle.
std::optional<Span> mergeArcPieces(const std::vector<Span>& spans)
{
    std::vector<std::size_t> order(spans.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return spans[a].start < spans[b].start; });

    // The walk round the circle begins with the span that reaches farthest past the zero direction.
    std::size_t reaching = *std::max_element(
        order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return spans[a].end() < spans[b].end(); });
    double reach = spans[reaching].end() - kFullTurn;

    const double radius = spans.front().radius;
    std::optional<Span> merged;
    double widestGap = 0;
    std::size_t widestAfter = 0;
    for (const std::size_t index : order) {
        const double gap = spans[index].start - reach;
        const double wider = (gap - widestGap) * radius;
        if (wider > g_dTolerance || (wider >= -g_dTolerance && reaching < widestAfter)) {
            merged = {radius, spans[index].start, kFullTurn - gap};
            widestGap = gap;
            widestAfter = reaching;
        }
        if (spans[index].end() > reach) {
            reach = spans[index].end();
            reaching = index;
        }
    }
    return merged;
}

// The pieces of that radius as one arc. Their ids are appended.
std::optional<Span> mergeSide(const std::vector<ArcPiece>& pieces, double radius, AcDbObjectIdArray& usedIds)
{
    std::vector<Span> spans;
    for (const ArcPiece& piece : pieces) {
        if (isEqualTol(piece.span.radius, radius, g_dTolerance)) {
            spans.push_back(piece.span);
            usedIds.append(piece.id);
        }
    }
    return mergeArcPieces(spans);
}

// A curved wall: the span of its outer side, and the radius of the inner one.
struct Band {
    Span outer;
    double innerRadius;
};

std::optional<Band> matchArcSpans(const Span& outer, const Span& inner)
{
    const auto both = outer.overlaps(inner) ? mergeArcPieces({outer, inner}) : std::nullopt;
    return both ? std::optional(Band{*both, inner.radius}) : std::nullopt;
}

// The radial lines must leave the one side that there is either outward or inward.
std::optional<Band> bandFromRadials(const Span& side, const std::vector<RadialLine>& radials)
{
    double farthest = side.radius, nearest = side.radius;
    for (const RadialLine& line : radials) {
        if (isGreaterTol(line.farRadius, farthest, g_dTolerance))
            farthest = line.farRadius;
        if (isLessTol(line.nearRadius, nearest, g_dTolerance))
            nearest = line.nearRadius;
    }
    if ((farthest > side.radius) == (nearest < side.radius))
        return std::nullopt;
    return Band{{farthest, side.start, side.sweep}, nearest};
}

std::optional<Band> bandOf(const std::vector<ArcPiece>& pieces, const std::vector<RadialLine>& radials,
                           AcDbObjectIdArray& usedIds)
{
    const auto [smallest, largest] =
        std::minmax_element(pieces.begin(), pieces.end(),
                            [](const ArcPiece& a, const ArcPiece& b) { return a.span.radius < b.span.radius; });
    const auto outer = mergeSide(pieces, largest->span.radius, usedIds);
    if (!outer)
        return std::nullopt;
    if (isEqualTol(smallest->span.radius, largest->span.radius, g_dTolerance))
        return bandFromRadials(*outer, radials);
    const auto inner = mergeSide(pieces, smallest->span.radius, usedIds);
    return inner ? matchArcSpans(*outer, *inner) : std::nullopt;
}

// A radial line between the sides is a cap when it lies at an end of the band or beyond it. The band grows to it.
void takeCaps(Band& band, const std::vector<RadialLine>& radials, AcDbObjectIdArray& usedIds)
{
    std::vector<RadialLine> withinSpan;
    for (const RadialLine& line : radials) {
        if (isGreaterTol(line.farRadius, band.outer.radius, g_dTolerance) ||
            isLessTol(line.nearRadius, band.innerRadius, g_dTolerance))
            continue;
        if (band.outer.holds(line.angle)) {
            withinSpan.push_back(line);
        } else {
            band.outer.extendTo(line.angle);
            usedIds.append(line.id);
        }
    }
    for (const RadialLine& line : withinSpan) {
        if (band.outer.endsAt(line.angle))
            usedIds.append(line.id);
    }
}

} // namespace

RecognisedWall recogniseArcs(const AcDbObjectIdArray& arcIds, const AcDbObjectIdArray& lineIds)
{
    std::vector<ArcPiece> pieces = readArcPieces(arcIds);
    const auto commonest = findCommonest(pieces, isConcentric);
    if (!commonest)
        return {};
    std::erase_if(pieces, [&](const ArcPiece& piece) { return !isConcentric(piece, *commonest); });

    const AcGePoint3d& center = commonest->center;
    const std::vector<RadialLine> radials = radialLinesOf(lineIds, center);
    AcDbObjectIdArray usedIds;
    auto band = bandOf(pieces, radials, usedIds);
    if (!band)
        return {};
    takeCaps(*band, radials, usedIds);

    const Span& span = band->outer;
    return {std::make_unique<AcDbArc>(center, span.radius, span.start, span.end()),
            std::make_unique<AcDbArc>(center, band->innerRadius, span.start, span.end()), usedIds};
}
