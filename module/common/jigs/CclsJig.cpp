#include "common/jigs/CclsJig.h"

#include "wrap/geometry/CVykGeo.h"

AcEdJig::DragStatus CclsJig::start()
{
    setDispPrompt(m_prompt);
    m_status = drag();
    return m_status;
}

AcEdJig::DragStatus CclsJig::samplePoint(std::optional<AcGePoint3d>& point, const AcGePoint3d& base)
{
    AcGePoint3d cursor;
    if (const DragStatus status = acquirePoint(cursor, base); status != kNormal)
        return status;
    if (point && CVykGeo::isEqualPoint(*point, cursor))
        return kNoChange;
    point = cursor;
    return kNormal;
}
