// Where curves meet. End touches and tangents count, each once, and a touching end is reported exactly.
// Parallel lines and arcs of one conic give no points, even where they overlap or their ends meet.
#pragma once

#include "geometry/Chain.h"

namespace host {

// Whether two lines are parallel as far as their end points can tell.
bool areParallel(const Segment& a, const Segment& b);

// In order along `a`.
std::vector<AcGePoint3d> intersections(const Segment& a, const Segment& b);
// In order along `a`; a hit on a vertex is reported once.
std::vector<AcGePoint3d> intersections(const Chain& a, const Chain& b);

} // namespace host
