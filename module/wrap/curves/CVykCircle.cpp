#include "wrap/curves/CVykCircle.h"

#include <host/Curves.h>

VykResultCode CVykCircle::create()
{
    return appendAndBind(std::make_unique<AcDbCircle>(m_center, AcGeVector3d::kZAxis, m_radius));
}

VykResultCode CVykCircle::attach(AcDbObjectId id)
{
    return attachExactly<AcDbCircle>(id, [this](const AcDbCircle& circle) {
        m_center = circle.center();
        m_radius = circle.radius();
    });
}
