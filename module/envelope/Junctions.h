// The preparations of a T and an L junction of two picked walls, before the walls are cut against each other, and the
// finish of a curved corner afterwards. False means: stop, and cut nothing.
#pragma once

#include "envelope/LinePairs.h"

// Either wall may be the stem. Where the walls run through each other the user picks the side to keep.
bool envelopeTJunction(const LinePair& first, const LinePair& second);
// Each wall that runs on past the corner is trimmed on the side that the user picks for it.
bool envelopeLJunction(const LinePair& first, const LinePair& second);
// Extends the curved sides of two single wall pieces that meet nothing to each other, so that the corner closes.
bool finishEnvelopeCorner(const AcDbObjectIdArray& first, const AcDbObjectIdArray& second);
