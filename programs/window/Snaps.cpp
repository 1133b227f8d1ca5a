#include "window/Snaps.h"

#include "database/Access.h"
#include "database/DatabaseParts.h"
#include "database/Primitives.h"
#include "editor/Drawing.h"
#include "editor/SystemVariables.h"
#include "geometry/Intersection.h"

#include <host/Database.h>

#include <cmath>
#include <vector>

namespace window {
namespace {

// Beyond this many nearby curves, crossings would take longer than a cursor move may.
constexpr std::size_t kMostCrossed = 40;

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

std::vector<host::Segment> segmentsNear(const AcGePoint3d& cursor, double reach)
{
    AcDbDatabase& drawing = host::drawing();
    const AcGeVector3d margin(reach, reach, 0);
    std::vector<host::Segment> segments;
    for (const AcDbObjectId id :
         drawing.parts().index.query(drawing.currentSpaceId(), AcDbExtents(cursor - margin, cursor + margin))) {
        const auto* const entity = host::peek<AcDbEntity>(id);
        if (!entity || !host::isShown(*entity))
            continue;
        for (const host::Stroke& stroke : host::primitivesOf(*entity).strokes) {
            if (const auto segment = segmentOf(stroke); segment && segment->distanceTo(cursor) <= reach)
                segments.push_back(*segment);
        }
    }
    return segments;
}

class Nearest {
public:
    Nearest(const AcGePoint3d& cursor, double reach) : m_cursor(cursor), m_best(reach) {}

    void offer(Snap::Kind kind, const AcGePoint3d& point)
    {
        const double distance = (point - m_cursor).convert2d().length();
        if (distance <= m_best) {
            m_best = distance;
            m_found = Snap{kind, point};
        }
    }
    const std::optional<Snap>& found() const { return m_found; }

private:
    AcGePoint3d m_cursor;
    double m_best;
    std::optional<Snap> m_found;
};

} // namespace

std::optional<Snap> findSnap(const AcGePoint3d& cursor, double reach, int osmode)
{
    if (osmode <= 0 || osmode & 16384) // that bit switches the snaps off and keeps the choice
        return std::nullopt;
    const std::vector<host::Segment> segments = segmentsNear(cursor, reach);
    Nearest nearest(cursor, reach);
    for (const host::Segment& segment : segments) {
        if (osmode & host::kEndSnap && segment.isBounded() && !segment.isWhole()) {
            nearest.offer(Snap::Kind::End, segment.start());
            nearest.offer(Snap::Kind::End, segment.end());
        }
        if (osmode & host::kMiddleSnap && segment.isBounded() && !segment.isWhole())
            nearest.offer(Snap::Kind::Middle, segment.midPoint());
    }
    // A centre is snapped to from the circle, and the marker shows where it lies.
    std::optional<Snap> centre;
    if (osmode & host::kCentreSnap) {
        for (const host::Segment& segment : segments) {
            if (segment.isCircular() && (!centre || segment.distanceTo(cursor) < reach))
                centre = Snap{Snap::Kind::Centre, segment.conic().centre};
        }
    }
    if (osmode & host::kIntersectionSnap && segments.size() <= kMostCrossed) {
        for (std::size_t first = 0; first < segments.size(); ++first) {
            for (std::size_t second = first + 1; second < segments.size(); ++second) {
                for (const AcGePoint3d& point : host::intersections(segments[first], segments[second]))
                    nearest.offer(Snap::Kind::Intersection, point);
            }
        }
    }
    return nearest.found() ? nearest.found() : centre;
}

AcGePoint3d orthogonal(const AcGePoint3d& base, const AcGePoint3d& point)
{
    const AcGeVector3d offset = point - base;
    return std::abs(offset.x) >= std::abs(offset.y) ? AcGePoint3d(point.x, base.y, point.z)
                                                    : AcGePoint3d(base.x, point.y, point.z);
}

} // namespace window
