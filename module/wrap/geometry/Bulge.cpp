#include "wrap/geometry/Bulge.h"

#include "wrap/geometry/Comparisons.h"

#include <cmath>

VykResultCode computeBulgeFromThreePoints(const AcGePoint3d& start, const AcGePoint3d& end, const AcGePoint3d& through,
                                          double& bulge)
{
    bulge = 0;
    if (isZeroTol((end - start).convert2d().length(), kGeoTolerance))
        return VykResultCode::Failed;

    const AcGeVector2d arriving = (through - start).convert2d();
    const AcGeVector2d leaving = (end - through).convert2d();
    const double cross = arriving.crossProduct(leaving);
    const bool atAnEnd = arriving.isZeroLength() || leaving.isZeroLength();
    if (atAnEnd || isZeroTol(cross / (arriving.length() * leaving.length()), kGeoTolerance))
        return VykResultCode::Ok;

    // The two chords turn by half the arc's included angle, wherever on the arc they meet.
    const double turn = std::atan2(cross, arriving.dotProduct(leaving));
    bulge = std::tan(turn / 2);
    return VykResultCode::Ok;
}

double bulgeOfPart(double bulge, double fraction)
{
    return std::tan(std::atan(bulge) * fraction);
}
