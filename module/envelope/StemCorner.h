// Two shapes that a junction is repaired into before its walls can be cut against each other.
#pragma once

#include "envelope/LinePairs.h"

// The stem's two lines end on the near line of the through wall: they are moved on to its far line, and the stem's cap
// there goes. False when the stem does not merely end on one line of the through wall; a first line moved stays.
bool extendStemToFarLine(const LinePair& through, const LinePair& stem);

// One line of each wall crosses one line of the other. True when the other line of one wall, extended, reaches the
// crossing line of the other: `bExtendLine1` then says whether that is the first wall's.
bool classifyCornerOverlap(const LinePair& first, const LinePair& second, bool& bExtendLine1);
// Extends that line 5 units beyond the other wall's crossing line, and removes the caps at its old end.
bool extendCornerLine(const LinePair& first, const LinePair& second);
