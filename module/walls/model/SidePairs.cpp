/*
 * Reads a wall from its two side curves, finds the caps between their ends, and collects or erases
 * those at a given point. How the caps are searched for depends on shared state: the constructor
 * of CapCandidates puts the object in a file-wide pointer, wallOfPair looks there, and the
 * destructor puts the previous one back. Such objects must therefore be destroyed in the reverse
 * order of their making.
 */
#include "walls/model/SidePairs.h"

#include "base/Tolerance.h"
#include "common/drawing/EntityMarks.h"
#include "common/input/Selecting.h"
#include "walls/model/CurveQueries.h"
#include "wrap/entities/CVykEntity.h"

#include <unordered_set>

namespace {

// The innermost living object, not owned; null while there is none.
const CapCandidates* g_pCapCandidates = nullptr;

} // namespace

AcGePoint3d pointAtEnd(const CVykCurve& curve, CurveEnd end)
{
    return end == CurveEnd::Start ? startOf(curve) : endOf(curve);
}

bool bindPair(const LinePair& pair, CVykCurve& a, CVykCurve& b)
{
    // The length is tested before either id is read. On false, the first curve may be attached
    // already.
    return pair.length() == 2 && succeeded(a.attach(pair[0])) && succeeded(b.attach(pair[1]));
}

CclsCurve wallOfPair(const LinePair& pair)
{
    CclsCurve wall;
    wall.setCurves(pair, {}, /*requireApart=*/false);
    AcGePoint3d start1, start2, end1, end2;
    // A wall that gives no cap segments goes through the general search too, even with candidates
    // at hand.
    if (const CapCandidates* pCandidates = CapCandidates::current();
        pCandidates && wall.getCapSegments(start1, start2, end1, end2)) {
        AcDbObjectIdArray candidateIds;
        pCandidates->appendNear(start1, start2, candidateIds);
        pCandidates->appendNear(end1, end2, candidateIds);
        wall.findEndCurvesAmong(candidateIds);
    } else {
        wall.findEndCurves();
    }
    return wall;
}

CapCandidates::CapCandidates() : m_lastBefore(CVykEntity::getLastEntityId()), m_pPrevious(g_pCapCandidates)
{
    g_pCapCandidates = this;
}

CapCandidates::~CapCandidates()
{
    g_pCapCandidates = m_pPrevious;
}

const CapCandidates* CapCandidates::current()
{
    return g_pCapCandidates;
}

// Caps are lines and straight polylines.
void CapCandidates::appendNear(const AcGePoint3d& one, const AcGePoint3d& other, AcDbObjectIdArray& ids) const
{
    // Walks from the entity after the remembered one to the last, so the set grows with all that
    // was drawn in the meantime.
    std::unordered_set<AcDbObjectId> madeSince;
    for (AcDbObjectId id = entityAfter(m_lastBefore); !id.isNull(); id = entityAfter(id))
        madeSince.insert(id);
    AcDbExtents box;
    box.set(one, other);
    for (const AcDbObjectId id : selectModelSpaceNear(box, L"LINE,LWPOLYLINE", g_dTolerance)) {
        // The second test matters when one list is filled for both caps: on a short wall the same
        // line can lie near each.
        if (!madeSince.contains(id) && !ids.contains(id))
            ids.append(id);
    }
}

bool eraseCapCurvesAt(const AcGePoint3d& point, const CclsCurve& wall)
{
    CVykSS caps;
    collectCapCurvesAt(point, wall, caps);
    caps.eraseAll();
    return true;
}

bool collectCapCurvesAt(const AcGePoint3d& point, const CclsCurve& wall, CVykSS& set)
{
    AcDbObjectIdArray ids;
    // A point on both caps counts as on the start cap, and the end cap's curves are then left out.
    if (wall.isOnStartCap(point))
        wall.getStartCapCurves(ids);
    else if (wall.isOnEndCap(point))
        wall.getEndCapCurves(ids);
    if (!ids.isEmpty())
        set.setIds(ids);
    return true;
}
