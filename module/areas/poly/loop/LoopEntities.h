// The loop builder in the drawing: the temporary lines and arcs that show its segments, the polyline that they are
// joined into, and the measures of a closed polyline.
#pragma once

#include "areas/poly/loop/LoopSegment.h"

#include <host/Strings.h>

#include <span>

// Draws the segment on the current layer, in the colour of the line layer where that exists.
void showSegment(LoopSegment& segment, const CString& lineLayer);
void eraseSegmentEntity(LoopSegment& segment);
void eraseSegmentEntities(std::span<LoopSegment> segments);

// Joins the temporary entities, in order, into one closed polyline: its id, or null after an alert.
AcDbObjectId joinLoopSegments(std::span<const LoopSegment> segments);
// The host's polyline join, from the first of the entities; null when it fails or the first is a closed polyline.
AcDbObjectId joinSelectionToPolyline(const AcDbObjectIdArray& ids);

// The area and the length of a curve; false for anything else.
bool measureCurve(AcDbObjectId id, double& area, double& length);
// A lightweight polyline that is closed, or that ends where it starts.
bool isClosedPolyline(AcDbObjectId id);
// Drawn over (or under) everything else in model space.
bool setDrawOrderTop(AcDbObjectId id, bool top = true);
