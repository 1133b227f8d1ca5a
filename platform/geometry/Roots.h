// The equation to which every question about an ellipse comes down, solved numerically.
#pragma once

#include <host/Geometry.h>

#include <vector>

namespace host {

// The function |offset + a cos t + b sin t|^2 of an angle t: the squared distance of a conic's points from the origin.
struct SquaredDistance {
    AcGeVector3d offset;
    AcGeVector3d a;
    AcGeVector3d b;

    // The angles in [0, 2 pi], ascending, at which it has a minimum or a maximum.
    std::vector<double> turningAngles() const;
    // The angles at which it passes through the level. They may exceed 2 pi.
    std::vector<double> anglesAt(double level) const;
};

} // namespace host
