// The shape of a junction of two walls, made from what each wall does there: it runs on through the other, or it
// ends in it. Whatever the angle between the walls, their thicknesses, and whether a wall that ends stops short of the
// other, on it or past it, the two read as one outline afterwards:
//
//   - both end (an L): each side runs to where it meets the same side of the other wall, inner to inner and outer to
//     outer, and the caps at the corner go;
//   - one ends (a T): the stem's sides run to the near side of the through wall, which opens between them, and the
//     stem's caps there go;
//   - neither ends (a cross): each wall opens where the other crosses it.
//
// Lines that lie inside the junction on the walls' layers are erased too, so that a junction cleaned before, in part
// or in whole, comes out the same. Nothing else of either wall is erased.
#pragma once

#include "walls/model/SidePairs.h"

#include <optional>

// How a wall takes part: nothing for a wall that runs through; for a wall that ends, a point towards which its sides
// end, so that the end of each side nearer to it is the one that moves.
using WallEnding = std::optional<AcGePoint3d>;

// Where the sides of the two walls meet, extended, near the walls as drawn: the middle of the four meetings. Nothing
// when a pair of sides never meets.
std::optional<AcGePoint3d> junctionCentreOf(const LinePair& first, const LinePair& second);

// How many sides of the wall meet both sides of the other as drawn, away from their own ends; with both, the wall runs
// through.
int sidesRunningThrough(const LinePair& wall, const LinePair& other, const AcGePoint3d& centre);
bool runsThrough(const LinePair& wall, const LinePair& other, const AcGePoint3d& centre);

// The wall ends at the junction, at the ends of its sides on the other side of the centre from the point.
WallEnding endingAwayFrom(const LinePair& wall, const AcGePoint3d& centre, const AcGePoint3d& kept);

// Closes the corner of two walls that both end near the place, as for an L; false, with nothing changed, when their
// sides cannot meet so.
bool closeCornerNear(const LinePair& first, const AcGePoint3d& firstEnding, const LinePair& second,
                     const AcGePoint3d& secondEnding, const AcGePoint3d& place);

// Shapes the junction; false, with nothing changed, when the walls never meet.
bool shapeJunction(const LinePair& first, const WallEnding& firstEnding, const LinePair& second,
                   const WallEnding& secondEnding);
