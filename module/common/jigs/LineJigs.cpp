#include "common/jigs/LineJigs.h"

#include "base/Tolerance.h"
#include "wrap/geometry/CVykGeo.h"

CclsJigAlongLine::CclsJigAlongLine(const AcGePoint3d& base, const AcGeVector3d& direction, const CString& prompt)
    : CclsJig(prompt), m_base(base), m_direction(direction), m_pLine(std::make_unique<AcDbLine>(base, base))
{}

AcEdJig::DragStatus CclsJigDir2Pnt::sampler()
{
    AcGePoint3d cursor;
    if (const DragStatus status = acquirePoint(cursor); status != kNormal)
        return status;

    AcGePoint3d foot;
    double param = 0;
    if (CVykGeo::isEqualPoint(cursor, getPoint()) ||
        failed(CVykGeo::perpendicularFoot(m_base, m_base + m_direction, cursor, foot, param)))
        return kNoChange;
    m_pLine->setEndPoint(foot);
    return kNormal;
}

AcEdJig::DragStatus CclsJigDist2Pnt::sampler()
{
    setUserInputControls(kAcceptOtherInputString);
    double distance = 0;
    if (const DragStatus status = acquireDist(distance, m_base); status != kNormal)
        return status;
    if (isEqualTol(distance, m_distance, g_dTolerance))
        return kNoChange;
    m_distance = distance;
    m_pLine->setEndPoint(m_base + m_direction * distance);
    return kNormal;
}

CclsJigFence::CclsJigFence(const AcGePoint3dArray& points)
    : CclsJig(L"\n次の点を指定 または [Enter=指定終了/元に戻す(U)]:"), m_lastPoint(points.last())
{
    for (const AcGePoint3d& point : points)
        m_pFence->addVertexAt(m_pFence->numVerts(), point.convert2d());
}

AcEdJig::DragStatus CclsJigFence::sampler()
{
    setUserInputControls(kNullResponseAccepted);
    setKeywordList(L"U");
    return samplePoint(m_cursor, m_lastPoint);
}
