#include "common/jigs/ArcJigs.h"

#include "base/StringUtil.h"
#include "base/Tolerance.h"
#include "common/geometry/Directions.h"
#include "common/geometry/Shapes.h"
#include "wrap/geometry/Comparisons.h"

#include <algorithm>

namespace {

bool isUnchanged(const std::optional<double>& last, double value)
{
    return last && isEqualTol(*last, value, g_dTolerance);
}

// Positive when the point lies to the left of the way from `start` to `end`.
double sideOfChord(const AcGePoint3d& start, const AcGePoint3d& end, const AcGePoint3d& point)
{
    return (end - start).convert2d().crossProduct((point - end).convert2d());
}

} // namespace

bool CclsJigArc::getMidPoint(AcGePoint3d& point) const
{
    double from = 0, to = 0;
    return m_hasArc && m_pArc->getStartParam(from) == Acad::eOk && m_pArc->getEndParam(to) == Acad::eOk &&
           m_pArc->getPointAtParam((from + to) / 2, point) == Acad::eOk;
}

bool CclsJigArc::setArcFromThreePoints(const AcGePoint3d& start, const AcGePoint3d& end, const AcGePoint3d& through)
{
    return show(makeArcThroughPoint(start, end, through));
}

bool CclsJigArc::setArcFromBulge(const AcGePoint3d& start, const AcGePoint3d& end, double bulge)
{
    return show(makeArcFromBulge(start, end, bulge));
}

bool CclsJigArc::show(std::unique_ptr<AcDbArc> pArc)
{
    if (!pArc)
        return false;
    m_pArc = std::move(pArc);
    m_hasArc = true;
    return true;
}

AcEdJig::DragStatus CclsJigArc::sampleLength(double& length, AcGePoint3d& cursor)
{
    setUserInputControls(kAcceptOtherInputString);
    ACHAR typed[2049] = {};
    DragStatus status = acquirePoint(cursor, m_end);
    if (status == kNormal)
        status = acquireString(typed);
    if (status != kNormal)
        return status;

    length = cursor.distanceTo(m_end);
    const CString number = CString(typed).Trim();
    return number.IsEmpty() || (succeeded(parseDouble(number, length)) && std::isfinite(length)) ? kNormal : kCancel;
}

CclsJigArcThreePoint::CclsJigArcThreePoint(const AcGePoint3d& start, const AcGePoint3d& second)
    : CclsJigArc(start, second, L"\n円弧の終点を指定して下さい")
{}

AcEdJig::DragStatus CclsJigArcThreePoint::sampler()
{
    return samplePoint(m_draggedEnd, m_end);
}

bool CclsJigArcThreePoint::update()
{
    return setArcFromThreePoints(m_start, getEndPoint(), m_end);
}

CclsJigArcBulge::CclsJigArcBulge(const AcGePoint3d& start, const AcGePoint3d& end)
    : CclsJigArc(start, end, L"\n円弧の膨らみを入力して下さい")
{}

AcEdJig::DragStatus CclsJigArcBulge::sampler()
{
    double height = 0;
    AcGePoint3d cursor;
    if (const DragStatus status = sampleLength(height, cursor); status != kNormal)
        return status;
    if (isZeroTol(height, g_dTolerance)) {
        m_height.reset();
        return kCancel;
    }
    if (isNegativeTol(sideOfChord(m_start, m_end, cursor), g_dTolerance))
        height = -height;
    if (isUnchanged(m_height, height))
        return kNoChange;
    m_height = height;
    return kNormal;
}

bool CclsJigArcBulge::update()
{
    // An arc that bulges to the left runs clockwise.
    return m_height && setArcFromBulge(m_start, m_end, -2 * *m_height / m_start.distanceTo(m_end));
}

CclsJigArcDir::CclsJigArcDir(const AcGePoint3d& start, const AcGePoint3d& end)
    : CclsJigArc(start, end, L"\n円弧の方向を入力して下さい")
{}

AcEdJig::DragStatus CclsJigArcDir::sampler()
{
    return samplePoint(m_directionPoint, m_start);
}

bool CclsJigArcDir::update()
{
    const AcGePoint3d cursor = m_directionPoint.value_or(m_start);
    const AcGeVector3d normal = perpendicularDirection(m_start, cursor);
    const AcGeVector3d chord = m_end - m_start;
    const double across = chord.dotProduct(normal);
    if (isZeroTol(across, kGeoTolerance))
        return false;

    // The centre lies on the normal at the start, as far from the end as from the start.
    const double toCenter = chord.lengthSqrd() / (2 * across);
    const AcGePoint3d center = m_start + normal * toCenter;
    return setArcFromThreePoints(m_start, m_end, center + (cursor - center).normal() * std::abs(toCenter));
}

CclsJigArcRadius::CclsJigArcRadius(const AcGePoint3d& start, const AcGePoint3d& end)
    : CclsJigArc(start, end, L"\n円弧の半径を入力して下さい")
{}

AcEdJig::DragStatus CclsJigArcRadius::sampler()
{
    double radius = 0;
    AcGePoint3d cursor;
    if (const DragStatus status = sampleLength(radius, cursor); status != kNormal)
        return status;
    m_radiusTooSmall = radius < m_start.distanceTo(m_end) / 2 - kGeoTolerance;
    if (m_radiusTooSmall) {
        m_radius.reset();
        return kCancel;
    }
    const bool longWayRound = isPositiveTol(sideOfChord(m_start, m_end, cursor), g_dTolerance);
    if (isUnchanged(m_radius, radius) && longWayRound == m_longWayRound)
        return kNoChange;
    m_radius = radius;
    m_longWayRound = longWayRound;
    return kNormal;
}

bool CclsJigArcRadius::update()
{
    if (!m_radius)
        return false;
    const double halfAngle = std::asin(std::min(1.0, m_start.distanceTo(m_end) / (2 * *m_radius)));
    const double shortBulge = std::tan(halfAngle / 2);
    return shortBulge > 0 && setArcFromBulge(m_start, m_end, m_longWayRound ? -1 / shortBulge : shortBulge);
}
