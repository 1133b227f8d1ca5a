#include "common/drawing/EntityMarks.h"
#include "common/geometry/CurveEnds.h"
#include "common/geometry/Directions.h"
#include "tools/edit/offset/CcmdOFF.h"
#include "wrap/curves/CVykCurve.h"
#include "wrap/editor/SysVarGuard.h"

#include <host/Commands.h>

namespace {

constexpr double kNear = 1e-6;

} // namespace

AcDbObjectId offsetTowards(AcDbObjectId id, double distance, const AcGePoint3d& towards)
{
    ads_name name;
    if (failed(CVykEntity(id).getAdsName(name)) || !markLastEntity())
        return {};
    {
        const QuietCommands quiet;
        acedCommand(RTSTR, L"._OFFSET", RTREAL, distance, RTENAME, name, RTPOINT, towards, RTSTR, L"E", RTNONE);
    }
    AcDbObjectIdArray made;
    collectEntitiesSinceMark(made);
    return made.isEmpty() ? AcDbObjectId() : made.last();
}

bool isCornerAtEnd(AcDbObjectId curveId, const AcGePoint3d& corner, const AcGePoint3d* pReference)
{
    const CVykCurve curve(curveId);
    AcGePoint3d start, end;
    if (failed(curve.getStartPoint(start)) || failed(curve.getEndPoint(end)))
        return false;
    const AcGePoint3d k = flat(corner), s = flat(start), e = flat(end);
    if (k.distanceTo(s) <= kNear)
        return false;
    if (k.distanceTo(e) <= kNear)
        return true;
    if ((s - k).dotProduct(e - k) < -kNear && pReference)
        return (flat(*pReference) - k).dotProduct(s - k) >= -kNear;
    return e.distanceTo(k) < s.distanceTo(k);
}

bool trimOffsetCorner(AcDbObjectId previousId, AcDbObjectId newId, const AcGePoint3d& previousReference,
                      const AcGePoint3d& newReference)
{
    CVykCurve previous, next;
    if (failed(previous.attach(previousId)) || failed(next.attach(newId)))
        return false;
    AcGePoint3dArray meetings;
    previous.intersectWith(next, meetings, AcDb::kExtendBoth);
    if (meetings.isEmpty())
        return true;
    AcGePoint3d corner = meetings.first();
    for (const AcGePoint3d& meeting : meetings) {
        if (flat(meeting).distanceTo(flat(newReference)) < flat(corner).distanceTo(flat(newReference)))
            corner = meeting;
    }
    for (const auto& [id, reference] : {std::pair{previousId, previousReference}, {newId, newReference}}) {
        const CurveEnd end = isCornerAtEnd(id, corner, &reference) ? CurveEnd::End : CurveEnd::Start;
        moveCurveEnd(CVykEntity(id), corner, end);
    }
    return true;
}
