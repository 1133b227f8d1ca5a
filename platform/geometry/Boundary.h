// The area that loose curves enclose round a point: the smallest closed outline about it, and the outlines of the
// curves that stand free inside it, which stay out of the area.
#pragma once

#include "geometry/Chain.h"

#include <optional>

namespace host {

struct Boundary {
    Chain outer;                ///< counter-clockwise
    std::vector<Chain> islands; ///< clockwise; an island within an island is among them too
};

// On the plane Z = 0. Curves may cross and touch anywhere; ends that lead nowhere bound nothing. Nothing when no closed
// outline surrounds the point, or it lies on a curve.
std::optional<Boundary> traceBoundary(const std::vector<Chain>& curves, const AcGePoint3d& point);
// The same among the parts of the curves that lie within the box, in plan. An outline that lies wholly inside the box
// is the one that the whole curves give, and so are its islands; one that reaches its edge may not be.
std::optional<Boundary> traceBoundary(const std::vector<Chain>& curves, const AcGePoint3d& point,
                                      const AcDbExtents& within);

} // namespace host
