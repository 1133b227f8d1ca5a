// Cuts a pattern's lines to the area inside closed loops, in the XY plane. Arcs are met exactly.
#pragma once

#include "database/hatch/HatchPattern.h"
#include "geometry/Chain.h"

namespace host {

/// More strokes than this come from a wrong scale: nobody could tell them from a solid fill.
inline constexpr double kMostPatternStrokes = 250'000;

/// A dot has equal ends.
struct PatternStroke {
    AcGePoint2d from;
    AcGePoint2d to;
};

/// A point is inside when an odd number of loops surround it, so a loop within a loop is an island.
/// Nothing if the pattern is too dense.
std::optional<std::vector<PatternStroke>> clipPattern(const HatchPattern& pattern, const std::vector<Chain>& loops);

} // namespace host
