// Cutting polylines that are in no drawing against an outline. Every output list is appended to.
#pragma once

#include "wrap/curves/CVykLine.h"
#include "wrap/curves/CVykPolyline.h"

#include <host/Polylines.h>

#include <memory>
#include <vector>

namespace CVykGeo {

using Polylines = std::vector<std::unique_ptr<AcDbPolyline>>;

/// Null for null.
std::unique_ptr<AcDbPolyline> clonePolyline(const AcDbPolyline* pSource);

/// The pieces in order along the polyline; points off it or at its ends make no cut. False for null.
bool splitPolylineAtPoints(const AcDbPolyline* pPolyline, const AcGePoint3dArray& points, Polylines& pieces);

/// Cuts the polylines where they meet the boundary, and sorts the pieces. False when the boundary is not closed.
bool classifyPiecesByBoundary(const Polylines& polylines, const AcDbPolyline& boundary, Polylines& outsideOrOn,
                              Polylines& inside);

// Unbound wrappers that hold the points: one for each polyline, or one for each segment.
void polylinesToWrappers(const Polylines& polylines, std::vector<CVykPolyline>& wrappers);
void polylinesToLines(const Polylines& polylines, std::vector<CVykLine>& lines);

/// Cuts the line's cached segment by the outline: what lies inside is removed. The line's entity is erased, and the
/// pieces are unbound, for the caller to create.
VykResultCode trimLineByOutline(CVykLine line, const AcGePoint3dArray& outline, std::vector<CVykLine>& kept,
                                std::vector<CVykLine>& removed);

} // namespace CVykGeo
