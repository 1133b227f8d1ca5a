/*
 * Draws loose curves one by one and keeps their ids as the members, undoing the whole set when one
 * is refused.
 */
#include "walls/model/CclsObject.h"

#include "common/input/Selecting.h"
#include "wrap/entities/CVykEntity.h"

bool CclsObject::erase()
{
    if (failed(CVykSS(memberIds).eraseAll()))
        return false;
    memberIds.removeAll();
    return true;
}

void CclsObject::highlight(bool on) const
{
    highlightEntities(memberIds, on);
}

bool CclsObject::createLines(const AcGePoint3dArray& points, bool closed, const CString& layer)
{
    return createFromCurves(linesThrough(points, closed), layer);
}

bool CclsObject::createFromCurves(LooseCurves curves, const CString& layer)
{
    if (curves.empty())
        return false;
    // The former members are only forgotten, not erased; they stay in the drawing.
    memberIds.removeAll();
    for (CurvePtr& pCurve : curves) {
        if (!addMember(std::move(pCurve), layer)) {
            // Takes back the curves added so far. The call is virtual, so a wall also clears its
            // side and end lists when this succeeds.
            erase();
            return false;
        }
    }
    return true;
}

bool CclsObject::addMember(CurvePtr pCurve, const CString& layer)
{
    // A null pointer fails both casts, so it is refused here before anything dereferences it.
    if (!AcDbLine::cast(pCurve.get()) && !AcDbCircularCurve::cast(pCurve.get()))
        return false;
    // Before it is added: on a locked current layer it could not be moved afterwards.
    if (!layer.IsEmpty())
        pCurve->setLayer(layer);
    AcDbObjectId id;
    if (failed(CVykEntity::appendToSpace(std::move(pCurve), id)))
        return false;
    memberIds.append(id);
    return true;
}
