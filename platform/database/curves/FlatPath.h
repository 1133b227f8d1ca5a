// Between the vertices of a flat polyline, in the plane with the given normal, and chains in the world.
#pragma once

#include "geometry/Chain.h"

#include <host/Polylines.h>

namespace host {

// A single vertex gives one segment without length.
Chain chainOf(const FlatPath& path, const AcGeVector3d& normal = {0, 0, 1});

// In the path's own plane, positive when it runs counter-clockwise. An open path counts as closed by a line. Every
// bulge counts, even one too flat for its segment to be an arc.
double signedAreaOf(const FlatPath& path);

// Without widths. A whole circle becomes two halves, and an elliptical arc many short circular ones.
FlatPath pathOf(const Chain& chain, const AcGeVector3d& normal = {0, 0, 1});

// Without properties.
std::unique_ptr<AcDbPolyline> makePolyline(const Chain& chain, const AcGeVector3d& normal = {0, 0, 1});

// The width of a path that has the same one all along.
std::optional<double> constantWidthOf(const FlatPath& path);

} // namespace host
