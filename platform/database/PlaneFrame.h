// The axes of a flat entity, which has a normal and a rotation about it, and what a matrix makes of them.
#pragma once

#include "database/GroupCodes.h"

#include <host/Geometry.h>

namespace host {

struct PlaneFrame {
    AcGeVector3d normal{0, 0, 1};
    double rotation = 0;

    /// The frame with this normal whose X axis looks like `xAxis` from there.
    static PlaneFrame along(const AcGeVector3d& xAxis, const AcGeVector3d& normal);

    AcGeVector3d xAxis() const;
    AcGeVector3d yAxis() const { return normal.crossProduct(xAxis()); }
    /// From the frame's own coordinates to the world's.
    AcGeMatrix3d at(const AcGePoint3d& origin) const;
};

struct MappedFrame {
    PlaneFrame frame;
    double xScale = 1;
    double yScale = 1; ///< square to the new X axis, and positive: mirroring turns the normal over
    double skew = 0;   ///< how far the image of the Y axis leans along the new X axis

    MappedFrame(const PlaneFrame& before, const AcGeMatrix3d& matrix);
};

/// Group 210. It is read ahead of the points that depend on it, and written after them.
void readNormal(GroupFiler& filer, AcGeVector3d& normal);
void writeNormal(GroupFiler& filer, const AcGeVector3d& normal);
/// A world point that files hold in the coordinates of the plane.
void describePlanePoint(GroupFiler& filer, int code, const AcGeVector3d& normal, AcGePoint3d& point);

} // namespace host
