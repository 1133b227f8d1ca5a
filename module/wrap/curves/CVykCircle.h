// A circle. Its values are cached: create() builds from them, attach() fills them.
#pragma once

#include "wrap/curves/CVykCurve.h"

class CVykCircle : public CVykCurve {
public:
    void setCenter(const AcGePoint3d& center) { m_center = center; }
    void setRadius(double radius) { m_radius = radius; }
    void getCenter(AcGePoint3d& center) const { center = m_center; }
    void getRadius(double& radius) const { radius = m_radius; }

    /// The circle takes the drawing's current layer, colour, linetype and lineweight.
    VykResultCode create() override;
    /// Failed, with nothing changed, for any other class.
    VykResultCode attach(AcDbObjectId id);
    VykResultCode attachEntity(const CVykEntity& other) { return attach(other.id()); }

private:
    double m_radius = 0;
    AcGePoint3d m_center;
};
