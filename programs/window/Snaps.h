// Object snaps: the ends, middles, centres and crossings of what is shown near the cursor.
#pragma once

#include <host/Geometry.h>

#include <optional>

namespace window {

struct Snap {
    enum class Kind { End, Middle, Centre, Intersection };

    Kind kind;
    AcGePoint3d point;
};

/// The nearest snap of the kinds that OSMODE allows, within the aperture around the cursor, in a view of that scale.
std::optional<Snap> findSnap(const AcGePoint3d& cursor, double unitsPerPixel, int osmode);

/// The point moved onto the horizontal or vertical through the base, whichever is nearer.
AcGePoint3d orthogonal(const AcGePoint3d& base, const AcGePoint3d& point);

} // namespace window
