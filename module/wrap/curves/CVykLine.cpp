#include "wrap/curves/CVykLine.h"

#include "wrap/geometry/CVykGeo.h"

#include <host/Curves.h>

AcDbObjectId createLineOnLayer(const AcGePoint3d& from, const AcGePoint3d& to, const CString& layer)
{
    CVykLine line;
    line.setStartPoint(from);
    line.setEndPoint(to);
    if (failed(line.create()))
        return {};
    line.setLayer(layer);
    return line.id();
}

void CVykLine::calcMidPoint(AcGePoint3d& point) const
{
    point = CVykGeo::midPoint(m_start, m_end, false);
}

VykResultCode CVykLine::create()
{
    return appendAndBind(std::make_unique<AcDbLine>(m_start, m_end));
}

VykResultCode CVykLine::attach(AcDbObjectId id)
{
    const VykResultCode result = CVykEntity::attach(id);
    return failed(result) ? result : attachEntity(*this);
}

VykResultCode CVykLine::attachEntity(const CVykEntity& other)
{
    return attachExactly<AcDbLine>(other.id(), [this](const AcDbLine& line) {
        m_start = line.startPoint();
        m_end = line.endPoint();
        m_thickness = line.thickness();
    });
}

VykResultCode CVykLine::setEntityStartPoint(const AcGePoint3d& point)
{
    return writeObject<AcDbLine>(id(), [&](AcDbLine& line) { return line.setStartPoint(point); });
}

VykResultCode CVykLine::setEntityEndPoint(const AcGePoint3d& point)
{
    return writeObject<AcDbLine>(id(), [&](AcDbLine& line) { return line.setEndPoint(point); });
}

VykResultCode CVykLine::transformBy(const AcGeMatrix3d& matrix)
{
    if (const VykResultCode result = CVykEntity::transformBy(matrix); failed(result))
        return result;
    return readObject<AcDbLine>(id(), [this](const AcDbLine& line) {
        m_start = line.startPoint();
        m_end = line.endPoint();
    });
}
