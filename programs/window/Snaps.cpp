#include "window/Snaps.h"

#include "database/Access.h"
#include "database/DatabaseParts.h"
#include "database/Primitives.h"
#include "editor/Drawing.h"
#include "editor/SystemVariables.h"
#include "geometry/Intersection.h"

#include <host/Database.h>
#include <host/Dimensions.h>

#include <cmath>
#include <vector>

namespace window {
namespace {

// Beyond this many nearby curves, crossings would take longer than a cursor move may.
constexpr std::size_t kMostCrossed = 40;
// How far a snap reaches from the cursor, and how much farther a crossing may be than a dimension's end and still win
// over it, in pixels.
constexpr double kAperture = 12;
constexpr double kNearlyAsNear = 2;

std::optional<host::Segment> segmentOf(const host::Stroke& stroke)
{
    using Kind = host::Stroke::Kind;
    switch (stroke.kind) {
    case Kind::Line:
        return host::Segment::line(stroke.pointAt(stroke.from), stroke.pointAt(stroke.to));
    case Kind::Ray:
        return host::Segment::ray(stroke.origin, stroke.u);
    case Kind::InfiniteLine:
        return host::Segment::infiniteLine(stroke.origin, stroke.u);
    case Kind::Arc:
        break;
    }
    // Arcs of circles and upright ellipses; those sheared by a block are no snap's business.
    const bool isUpright = std::abs(stroke.u.dotProduct(stroke.v)) <= 1e-9 * stroke.u.length() * stroke.v.length();
    if (!isUpright || stroke.v.length() > stroke.u.length() * (1 + 1e-12) || stroke.u.isZeroLength())
        return std::nullopt;
    const host::Conic conic{stroke.origin, stroke.u, stroke.v};
    return host::Segment::arc(conic, stroke.from, stroke.to - stroke.from);
}

// A segment of what is shown, and whether a dimension draws it: its ends are only where its extension lines stop.
struct Near {
    host::Segment segment;
    bool isOfDimension;
};

std::vector<Near> segmentsNear(const AcGePoint3d& cursor, double reach)
{
    AcDbDatabase& drawing = host::drawing();
    const AcGeVector3d margin(reach, reach, 0);
    std::vector<Near> segments;
    for (const AcDbObjectId id :
         drawing.parts().index.query(drawing.currentSpaceId(), AcDbExtents(cursor - margin, cursor + margin))) {
        const auto* const entity = host::peek<AcDbEntity>(id);
        if (!entity || !host::isShown(*entity))
            continue;
        const bool isOfDimension = entity->isKindOf(AcDbDimension::desc());
        for (const host::Stroke& stroke : host::primitivesOf(*entity).strokes) {
            if (const auto segment = segmentOf(stroke); segment && segment->distanceTo(cursor) <= reach)
                segments.push_back({*segment, isOfDimension});
        }
    }
    return segments;
}

// What a snap may go to, and how near the cursor it lies.
struct Candidate {
    Snap snap;
    double distance;
    bool isDimensionEnd = false;
    bool isCrossingOfDrawnCurves = false;
};

class Candidates {
public:
    Candidates(const AcGePoint3d& cursor, double reach) : m_cursor(cursor), m_reach(reach) {}

    void offer(Candidate candidate)
    {
        candidate.distance = (candidate.snap.point - m_cursor).convert2d().length();
        if (candidate.distance <= m_reach)
            m_found.push_back(candidate);
    }

    // The nearest wins, except that the end of a dimension's extension line, which so often stops just short of a
    // crossing, gives way to a crossing of drawn curves that is hardly farther.
    std::optional<Snap> best(double nearlyAsNear) const
    {
        const auto nearest = [](const Candidate* found, const Candidate& candidate) {
            return !found || candidate.distance < found->distance ? &candidate : found;
        };
        const Candidate* best = nullptr;
        for (const Candidate& candidate : m_found)
            best = nearest(best, candidate);
        if (!best)
            return std::nullopt;
        if (best->isDimensionEnd) {
            const Candidate* crossing = nullptr;
            for (const Candidate& candidate : m_found) {
                if (candidate.isCrossingOfDrawnCurves && candidate.distance <= best->distance + nearlyAsNear)
                    crossing = nearest(crossing, candidate);
            }
            best = crossing ? crossing : best;
        }
        return best->snap;
    }

private:
    AcGePoint3d m_cursor;
    double m_reach;
    std::vector<Candidate> m_found;
};

} // namespace

std::optional<Snap> findSnap(const AcGePoint3d& cursor, double unitsPerPixel, int osmode)
{
    if (osmode <= 0 || osmode & 16384) // that bit switches the snaps off and keeps the choice
        return std::nullopt;
    const double reach = kAperture * unitsPerPixel;
    const std::vector<Near> segments = segmentsNear(cursor, reach);
    Candidates candidates(cursor, reach);
    for (const auto& [segment, isOfDimension] : segments) {
        if (!segment.isBounded() || segment.isWhole())
            continue;
        if (osmode & host::kEndSnap) {
            for (const AcGePoint3d& end : {segment.start(), segment.end()})
                candidates.offer({.snap = {Snap::Kind::End, end}, .distance = 0, .isDimensionEnd = isOfDimension});
        }
        if (osmode & host::kMiddleSnap)
            candidates.offer({.snap = {Snap::Kind::Middle, segment.midPoint()}, .distance = 0});
    }
    // A centre is snapped to from the circle, and the marker shows where it lies.
    std::optional<Snap> centre;
    if (osmode & host::kCentreSnap) {
        for (const Near& near : segments) {
            if (near.segment.isCircular() && (!centre || near.segment.distanceTo(cursor) < reach))
                centre = Snap{Snap::Kind::Centre, near.segment.conic().centre};
        }
    }
    if (osmode & host::kIntersectionSnap && segments.size() <= kMostCrossed) {
        for (std::size_t first = 0; first < segments.size(); ++first) {
            for (std::size_t second = first + 1; second < segments.size(); ++second) {
                const bool ofDrawnCurves = !segments[first].isOfDimension && !segments[second].isOfDimension;
                for (const AcGePoint3d& point : host::intersections(segments[first].segment, segments[second].segment))
                    candidates.offer({.snap = {Snap::Kind::Intersection, point},
                                      .distance = 0,
                                      .isCrossingOfDrawnCurves = ofDrawnCurves});
            }
        }
    }
    const std::optional<Snap> best = candidates.best(kNearlyAsNear * unitsPerPixel);
    return best ? best : centre;
}

AcGePoint3d orthogonal(const AcGePoint3d& base, const AcGePoint3d& point)
{
    const AcGeVector3d offset = point - base;
    return std::abs(offset.x) >= std::abs(offset.y) ? AcGePoint3d(point.x, base.y, point.z)
                                                    : AcGePoint3d(base.x, point.y, point.z);
}

} // namespace window
