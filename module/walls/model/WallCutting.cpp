// The cutting operations of CclsCurve: a wall loses what it has inside another outline.
#include "walls/model/CclsCurve.h"

#include "base/Tolerance.h"
#include "common/geometry/BoundarySplit.h"
#include "common/geometry/Directions.h"
#include "walls/model/CurveQueries.h"
#include "wrap/geometry/CVykGeo.h"

#include <cmath>
#include <optional>

namespace {

// Far enough from an outline not to count as on it, and too near to pass through a wall.
constexpr double kSideStep = g_dTolerance / 10;

// Cuts the curves of one wall by one boundary.
class MemberCut {
public:
    MemberCut(const AcDbCurve& boundary, const AcDbCurve* pOwnOutline)
        : m_boundary(boundary), m_pOwnOutline(pOwnOutline)
    {
        boundary.getGeomExtents(m_extents);
        turnToTheBoundary();
    }

    void appendWhatRemains(AcDbObjectId id, AcDbObjectIdArray& keptIds) const
    {
        if (isClearOf(id) || !isChangeable(id)) {
            keptIds.append(id);
            return;
        }
        CVykCurve member(id);
        AcDbObjectIdArray pieceIds;
        if (!crossingsOf(member, m_boundary).isEmpty())
            splitCurveKeepingWhere(member, m_boundary, pieceIds, [this](const AcGePoint3d& at) { return keeps(at); });
        else if (Opened<AcDbCurve>(id) && keeps(middleOf(member)))
            pieceIds.append(id);

        if (!pieceIds.contains(id))
            member.erase();
        keptIds.append(pieceIds);
    }

private:
    bool isClearOf(AcDbObjectId id) const
    {
        const Opened<AcDbCurve> pCurve(id);
        AcDbExtents extents;
        if (!pCurve || pCurve->getGeomExtents(extents) != Acad::eOk)
            return false;
        return !extentsOverlap(extents, m_extents, /*touching=*/true) ||
               (m_turnedExtents && !extentsOverlap(turnedExtentsOf(*pCurve, extents), *m_turnedExtents, true));
    }

    // A wall that runs at an angle fills a box much larger than itself, so its box along its own first stretch is
    // tried as well. Turning about its start keeps the numbers small.
    void turnToTheBoundary()
    {
        double start = 0;
        AcGePoint3d origin;
        AcGeVector3d along;
        if (m_boundary.getStartParam(start) != Acad::eOk || m_boundary.getStartPoint(origin) != Acad::eOk ||
            m_boundary.getFirstDeriv(start, along) != Acad::eOk || along.convert2d().isZeroLength())
            return;
        m_toTurned = AcGeMatrix3d::rotation(-std::atan2(along.y, along.x), AcGeVector3d::kZAxis, origin);
        const std::unique_ptr<AcDbEntity> pTurned = m_boundary.cloneEntity();
        AcDbExtents turned;
        if (pTurned && pTurned->transformBy(m_toTurned) == Acad::eOk && pTurned->getGeomExtents(turned) == Acad::eOk)
            m_turnedExtents = turned;
    }

    // Of a line its ends, of any other curve the corners of its box.
    AcDbExtents turnedExtentsOf(const AcDbCurve& curve, const AcDbExtents& extents) const
    {
        AcGePoint3dArray corners;
        if (const AcDbLine* pLine = AcDbLine::cast(&curve)) {
            corners = {pLine->startPoint(), pLine->endPoint()};
        } else {
            const AcGePoint3d low = extents.minPoint();
            const AcGePoint3d high = extents.maxPoint();
            corners = {low, {high.x, low.y, 0}, high, {low.x, high.y, 0}};
        }
        AcDbExtents turned;
        for (const AcGePoint3d& corner : corners)
            turned.addPoint(m_toTurned * corner);
        return turned;
    }

    bool keeps(const AcGePoint3d& point) const
    {
        if (isPointOnCurve(m_boundary, point))
            return m_pOwnOutline && liesOnTheSameSideAt(point);
        return !CVykGeo::isPointInside(&m_boundary, point);
    }

    bool liesOnTheSameSideAt(const AcGePoint3d& shared) const
    {
        AcGePoint3d onBoundary;
        AcGeVector3d tangent;
        m_boundary.getClosestPointTo(shared, onBoundary);
        m_boundary.getFirstDeriv(onBoundary, tangent);
        const AcGePoint3d beside = onBoundary + tangent.perpVector() * kSideStep;
        return CVykGeo::isPointInside(&m_boundary, beside) == CVykGeo::isPointInside(m_pOwnOutline, beside);
    }

    const AcDbCurve& m_boundary;
    const AcDbCurve* m_pOwnOutline;
    AcDbExtents m_extents;
    AcGeMatrix3d m_toTurned;
    std::optional<AcDbExtents> m_turnedExtents;
};

} // namespace

void CclsCurve::cutByBoundaries(const std::vector<const AcDbCurve*>& boundaries, const AcDbCurve* pOwnOutline)
{
    for (const AcDbCurve* pBoundary : boundaries) {
        if (!pBoundary)
            continue;
        const MemberCut cut(*pBoundary, pOwnOutline);
        for (const AcDbObjectId id : std::exchange(memberIds, {}))
            cut.appendWhatRemains(id, memberIds);
    }
}

bool CclsCurve::cutByOutline(const AcDbCurve* pBoundary, Pieces& pieces, bool keepOnBoundary)
{
    if (CVykCurve side1, side2; !pBoundary || !getSideCurves(side1, side2))
        return false;

    const auto piecesOutside = [&](const AcDbObjectIdArray& ids, bool keepAlong) {
        AcDbObjectIdArray keptIds;
        for (const CVykCurve& curve : liveCurves(ids)) {
            if (!appendPiecesOutside(curve, *pBoundary, keepAlong, keptIds))
                memberIds.remove(curve.id());
        }
        return keptIds;
    };
    const AcDbObjectIdArray sidePieces = piecesOutside(sideIds, keepOnBoundary);
    const AcDbObjectIdArray endPieces = piecesOutside(endIds, false);

    // The end pieces are set apart from the sides: one that was cut need not lie on a cap of what remains.
    if (CclsCurve piece; piece.setCurves(sidePieces, {}, /*requireApart=*/true)) {
        piece.endIds = endPieces;
        piece.memberIds.append(endPieces);
        pieces.push_back(piece);
    }
    return true;
}

bool CclsCurve::cutByBoundary(const AcDbCurve* pBoundary)
{
    Pieces pieces;
    if (!cutByOutline(pBoundary, pieces, /*keepOnBoundary=*/false))
        return false;
    replaceByPieces(pieces);
    return true;
}

bool CclsCurve::cutAtJunction(CclsCurve& other, Pieces& piecesOfThis, Pieces& piecesOfOther)
{
    const OutlinePtr pOutline = createOutlineAgainst(other);
    const OutlinePtr pOtherOutline = other.createOutlineAgainst(*this);
    if (!pOutline || !pOtherOutline || crossingsOf(*pOutline, *pOtherOutline).isEmpty())
        return false;

    // Both are cut before either is erased, since they may share an end curve.
    Pieces ours, theirs;
    cutByOutline(pOtherOutline.get(), ours, /*keepOnBoundary=*/true);
    other.cutByOutline(pOutline.get(), theirs, /*keepOnBoundary=*/true);
    replaceByPieces(ours);
    other.replaceByPieces(theirs);
    piecesOfThis.insert(piecesOfThis.end(), ours.begin(), ours.end());
    piecesOfOther.insert(piecesOfOther.end(), theirs.begin(), theirs.end());
    return true;
}

void CclsCurve::replaceByPieces(const Pieces& pieces)
{
    erase();
    if (pieces.size() == 1)
        *this = pieces.front();
}
