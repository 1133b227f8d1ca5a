// Bulges: the tangent of a quarter of a polyline segment's included angle, positive when it turns counter-clockwise.
#pragma once

#include "wrap/VykResultCode.h"

#include <host/Geometry.h>

/// The bulge of the arc from `start` to `end` by way of `through`, in X and Y. It is 0 when the three are in line;
/// Failed, with 0, when the ends coincide.
VykResultCode computeBulgeFromThreePoints(const AcGePoint3d& start, const AcGePoint3d& end, const AcGePoint3d& through,
                                          double& bulge);

/// The bulge of a part of a segment, given as a fraction of its length.
double bulgeOfPart(double bulge, double fraction);
