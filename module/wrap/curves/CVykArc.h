// An arc, counter-clockwise from its start angle. Its values are cached: create() builds from them, attach() fills
// them.
#pragma once

#include "wrap/curves/CVykCurve.h"

class CVykArc : public CVykCurve {
public:
    void setCenter(const AcGePoint3d& center) { m_center = center; }
    void setRadius(double radius) { m_radius = radius; }
    void setStartAngle(double angle) { m_startAngle = angle; }
    void setEndAngle(double angle) { m_endAngle = angle; }
    AcGePoint3d center() const { return m_center; }
    double radius() const { return m_radius; }
    double startAngle() const { return m_startAngle; }
    double endAngle() const { return m_endAngle; }

    /// The arc takes the drawing's current layer, colour, linetype and lineweight.
    VykResultCode create() override;
    /// Failed for any other class; the wrapper is then bound to that entity all the same, with its former cache.
    VykResultCode attach(AcDbObjectId id);
    /// Failed, with nothing changed, for any other class.
    VykResultCode attachEntity(const CVykEntity& other);

private:
    double m_radius = 0;
    AcGePoint3d m_center;
    double m_startAngle = 0;
    double m_endAngle = 0;
};
