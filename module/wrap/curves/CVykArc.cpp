#include "wrap/curves/CVykArc.h"

#include <host/Curves.h>

VykResultCode CVykArc::create()
{
    return appendAndBind(std::make_unique<AcDbArc>(m_center, m_radius, m_startAngle, m_endAngle));
}

VykResultCode CVykArc::attach(AcDbObjectId id)
{
    const VykResultCode result = CVykEntity::attach(id);
    return failed(result) ? result : attachEntity(*this);
}

VykResultCode CVykArc::attachEntity(const CVykEntity& other)
{
    return attachExactly<AcDbArc>(other.id(), [this](const AcDbArc& arc) {
        m_center = arc.center();
        m_radius = arc.radius();
        m_startAngle = arc.startAngle();
        m_endAngle = arc.endAngle();
    });
}
