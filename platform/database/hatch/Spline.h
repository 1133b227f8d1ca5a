// The splines that other programs draw, or use as edges of a hatch, as points along them.
#pragma once

#include <host/Geometry.h>

#include <vector>

namespace host {

struct Spline {
    int degree = 0;
    std::vector<double> knots;
    std::vector<AcGePoint3d> controlPoints;
    std::vector<double> weights; ///< empty if all are 1

    /// From start to end. A spline whose numbers do not fit together gives its control points.
    std::vector<AcGePoint3d> flattened() const;
};

} // namespace host
