// Measuring a multiline text.
#pragma once

#include <host/Geometry.h>
#include <host/ObjectId.h>

#include <vector>

// Its extents with a margin of a sixth of its text height in X and Y; false for any other entity.
bool getMTextFrameExtents(AcDbObjectId textId, AcDbExtents& frame);

// Its actual width and height. Any other entity gives true and an empty vector; false when it cannot be opened.
bool getMTextSize(AcDbObjectId textId, std::vector<double>& size);

// In radians; 0 for any other entity.
double getMTextRotation(AcDbObjectId textId);
