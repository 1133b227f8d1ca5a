// From segments to entities and to display primitives.
#pragma once

#include "geometry/Chain.h"

#include <host/Curves.h>

namespace host {

// A line, ray, infinite line, arc, circle or ellipse without properties. An arc takes the side of its plane that faces
// `normal`, and so may run the other way than the segment.
std::unique_ptr<AcDbCurve> makeCurve(const Segment& segment, const AcGeVector3d& normal = {0, 0, 1});

void drawChain(const Chain& chain, Canvas& canvas);

// The normal of the image of a plane, on the side to which the matrix takes the old normal.
AcGeVector3d mappedNormal(const AcGeVector3d& normal, const AcGeMatrix3d& matrix);

} // namespace host
