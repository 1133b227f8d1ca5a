// The T and the L junction of two picked walls, from the keep-side questions to the finished outline, and the finish
// of a curved corner of two single wall pieces. False means that the user stopped, or a pair was no two curves.
#pragma once

#include "envelope/LinePairs.h"

// Either wall may be the stem. Where the walls run through each other the user picks the side to keep.
bool envelopeTJunction(const LinePair& first, const LinePair& second);
// Each wall that runs on past the corner keeps the side that the user picks for it; the corner is then closed.
bool envelopeLJunction(const LinePair& first, const LinePair& second);
// Extends the curved sides of two single wall pieces that meet nothing to each other, so that the corner closes.
bool finishEnvelopeCorner(const AcDbObjectIdArray& first, const AcDbObjectIdArray& second);
