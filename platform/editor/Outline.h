// The window, polygon or fence of a selection, and how an entity's picture lies to it, in plan.
#pragma once

#include <host/Geometry.h>

#include <vector>

namespace host {

struct Primitives;
struct Stroke;

class Outline {
public:
    static Outline rectangle(const AcGePoint3d& corner, const AcGePoint3d& opposite);
    /// These need at least one point.
    static Outline polygon(const std::vector<AcGePoint3d>& corners);
    static Outline fence(const std::vector<AcGePoint3d>& points);

    /// With room for what only touches it.
    AcDbExtents extents() const;
    /// Whether all of the picture is inside or on the outline. An empty one is not.
    bool holds(const Primitives& picture) const;
    /// Whether any of it is. A fence has no inside.
    bool meets(const Primitives& picture) const;
    /// Whether a picture that lies in the box lies inside, so that holds() and meets() are true without looking at it;
    /// known for a rectangle only.
    bool surelyHolds(const AcDbExtents& box) const;
    /// Whether a picture that lies in the box lies clear of the outline, so that holds() and meets() are false;
    /// known for a fence only.
    bool surelyMisses(const AcDbExtents& box) const;

private:
    Outline(const std::vector<AcGePoint3d>& points, bool closed);

    bool covers(const AcGePoint3d& point) const;
    std::vector<AcGePoint3d> witnessesOf(const Stroke& stroke) const;

    std::vector<AcGePoint3d> m_points; ///< a closed outline repeats its first
    bool m_closed;
    bool m_isRectangle = false;
};

} // namespace host
