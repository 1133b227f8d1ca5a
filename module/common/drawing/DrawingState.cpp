/*
 * Reads and switches orthogonal mode, and compares the Z axis of the user coordinate system with
 * the world's.
 */
#include "common/drawing/DrawingState.h"

#include "wrap/CVykUtil.h"
#include "wrap/geometry/Comparisons.h"

#include <host/Graphics.h>

bool isOrthoModeOn()
{
    VykSwitchState state = VykSwitchState::Off;
    CVykUtil::getOrthoMode(state);
    return state == VykSwitchState::On;
}

bool setOrthoMode(bool on)
{
    const bool wasOn = isOrthoModeOn();
    CVykUtil::setOrthoMode(on ? VykSwitchState::On : VykSwitchState::Off);
    return wasOn;
}

bool isUcsParallelToWorld()
{
    AcGeMatrix3d ucs;
    acdbUcsMatrix(ucs);
    const AcGeVector3d zAxis = ucs * AcGeVector3d::kZAxis;
    // The test of z is needed as well: a system turned upside down has the axis (0, 0, -1), with X
    // and Y also 0.
    return isZeroTol(zAxis.x, kGeoTolerance) && isZeroTol(zAxis.y, kGeoTolerance) &&
           isEqualTol(zAxis.z, 1, kGeoTolerance);
}
