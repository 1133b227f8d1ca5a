// Curves at a constant distance from others. Positive is to the left of the way they run, as seen from `normal`.
#pragma once

#include "geometry/Chain.h"

namespace host {

// Nothing for an elliptical arc, a line without length, or an arc whose radius would shrink to nothing.
std::optional<Segment> offset(const Segment& segment, double distance, const AcGeVector3d& normal = {0, 0, 1});

// Corners stay sharp where the neighbours can be extended to meet, and are rounded where they cannot. Whatever would
// come nearer to the chain than the distance is removed, so there may be several results, or none.
std::vector<Chain> offset(const Chain& chain, double distance, const AcGeVector3d& normal = {0, 0, 1});

} // namespace host
