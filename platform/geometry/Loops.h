// Areas in plan, given by their boundaries: closed chains that run counter-clockwise, and clockwise round holes.
#pragma once

#include "geometry/Chain.h"

namespace host {

using Loops = std::vector<Chain>;

double areaOf(const Loops& loops);

// Arcs stay arcs, so the areas of the results are exact.
Loops unite(const Loops& a, const Loops& b);
Loops intersect(const Loops& a, const Loops& b);
Loops subtract(const Loops& a, const Loops& b);

} // namespace host
