#include "envelope/WindowJunctions.h"

#include "base/Tolerance.h"
#include "common/geometry/BoxGrid.h"
#include "common/geometry/Directions.h"
#include "common/input/Selecting.h"
#include "envelope/WindowGroups.h"
#include "walls/model/CurveQueries.h"
#include "walls/model/JunctionShape.h"
#include "wrap/geometry/CVykGeo.h"

#include <host/Curves.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

AcDbExtents boxOf(const CVykCurve& curve, double margin)
{
    AcDbExtents box;
    if (const Opened<AcDbEntity> pEntity(curve.id()); pEntity)
        pEntity->getGeomExtents(box);
    if (!box.isEmpty()) {
        const AcGeVector3d grow(margin, margin, 0);
        box.set(box.minPoint() - grow, box.maxPoint() + grow);
    }
    return box;
}

// How far apart two curves run beside each other: from the middle of one to the other, where the other lies square
// to it there. Nothing when they do not run side by side.
std::optional<double> gapBeside(const CVykCurve& one, const CVykCurve& other)
{
    const AcGePoint3d middle = middleOf(one);
    AcGePoint3d onOther, onOtherExtended;
    if (failed(other.getClosestPointTo(middle, onOther)) ||
        failed(other.getClosestPointTo(middle, onOtherExtended, /*extend=*/true)) ||
        !CVykGeo::isEqualPoint(onOther, onOtherExtended))
        return std::nullopt;
    const double gap = onOther.distanceTo(middle);
    if (gap <= g_dTolerance || gap > kMostWallThickness)
        return std::nullopt;
    return gap;
}

// Two sides of one wall: lines whose ends lie equally far from each other's line, or concentric arcs.
bool runBeside(const CVykCurve& one, const CVykCurve& other)
{
    const Opened<AcDbLine> pOne(one.id()), pOther(other.id());
    if (!pOne || !pOther)
        return isWallPair(one.id(), other.id());
    const AcGePoint3d a = pOne->startPoint(), b = pOne->endPoint();
    const AcGeVector3d across = (b - a).perpVector().normal();
    const double fromStart = (pOther->startPoint() - a).dotProduct(across);
    const double fromEnd = (pOther->endPoint() - a).dotProduct(across);
    return std::abs(fromStart - fromEnd) <= g_dTolerance;
}

// The walls meet where a side of one meets a side of the other anywhere but at an end of both: sides that only join
// end to end belong to walls that a clean-up has joined already.
bool sidesMeet(const LinePair& one, const LinePair& other)
{
    for (const CVykCurve& side : liveCurves(one)) {
        for (const CVykCurve& line : liveCurves(other)) {
            for (const AcGePoint3d& point : crossingsOf(side, line)) {
                if (!hasEndPointAt(side, point) || !hasEndPointAt(line, point))
                    return true;
            }
        }
    }
    return false;
}

} // namespace

std::vector<LinePair> pairIntoWalls(const AcDbObjectIdArray& members)
{
    const std::vector<CVykCurve> curves = liveCurves(members);
    BoxGrid grid;
    std::vector<AcDbExtents> boxes;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        boxes.push_back(boxOf(curves[i], kMostWallThickness));
        grid.add(static_cast<int>(i), boxes.back());
    }
    // Each curve's nearest partner, judged from both curves' middles, and how far apart they are.
    constexpr int kNone = -1;
    std::vector<int> nearest(curves.size(), kNone);
    std::vector<double> gaps(curves.size(), std::numeric_limits<double>::max());
    for (std::size_t i = 0; i < curves.size(); ++i) {
        for (const int j : grid.near(boxes[i])) {
            if (j == static_cast<int>(i) || !runBeside(curves[i], curves[j]))
                continue;
            const std::optional<double> there = gapBeside(curves[i], curves[j]);
            const std::optional<double> back = gapBeside(curves[j], curves[i]);
            if (!there && !back)
                continue;
            if (const double gap = std::min(there.value_or(gaps[i]), back.value_or(gaps[i])); gap < gaps[i]) {
                gaps[i] = gap;
                nearest[i] = j;
            }
        }
    }
    // Each pair that are each other's nearest is a wall. So is each piece of a side that an earlier junction cut,
    // with the whole other side beside it, as far from it as the piece that the other side took.
    std::vector<LinePair> walls;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const int j = nearest[i];
        if (j == kNone)
            continue;
        const bool mutual = nearest[j] == static_cast<int>(i);
        if ((mutual && j > static_cast<int>(i)) ||
            (!mutual && gapBeside(curves[i], curves[j]) && std::abs(gaps[i] - gaps[j]) <= g_dTolerance))
            walls.push_back({curves[i].id(), curves[j].id()});
    }
    return walls;
}

std::vector<GroupJunction> junctionsOf(const std::vector<LinePair>& walls)
{
    BoxGrid grid;
    std::vector<AcDbExtents> boxes;
    for (std::size_t i = 0; i < walls.size(); ++i) {
        AcDbExtents box;
        for (const CVykCurve& side : liveCurves(walls[i])) {
            const AcDbExtents sideBox = boxOf(side, g_dTolerance);
            if (!sideBox.isEmpty())
                box.addExt(sideBox);
        }
        boxes.push_back(box);
        grid.add(static_cast<int>(i), box);
    }
    std::vector<GroupJunction> junctions;
    for (std::size_t i = 0; i < walls.size(); ++i) {
        for (const int j : grid.near(boxes[i])) {
            if (j <= static_cast<int>(i) || !sidesMeet(walls[i], walls[j]))
                continue;
            if (const std::optional<AcGePoint3d> centre = junctionCentreOf(walls[i], walls[j]))
                junctions.push_back({walls[i], walls[j], *centre});
        }
    }
    return junctions;
}

SidesAsDrawn::SidesAsDrawn(const std::vector<LinePair>& walls, const AcDbObjectIdArray& thereAtFirst)
    : m_thereAtFirst(thereAtFirst.begin(), thereAtFirst.end())
{
    for (const LinePair& wall : walls) {
        for (const AcDbObjectId side : wall) {
            if (const Opened<AcDbCurve> pCurve(side); pCurve) {
                std::unique_ptr<AcDbEntity> pCopy = pCurve->cloneEntity();
                if (AcDbCurve* pAsCurve = AcDbCurve::cast(pCopy.get())) {
                    pCopy.release();
                    m_sides.emplace(side, pAsCurve);
                }
            }
        }
    }
}

LinePair SidesAsDrawn::now(const LinePair& wall, const AcGePoint3d& near) const
{
    LinePair sides;
    for (const AcDbObjectId side : wall) {
        if (const AcDbObjectId piece = pieceNear(side, near); !piece.isNull())
            sides.append(piece);
    }
    return sides.length() == 2 ? sides : LinePair{};
}

AcDbObjectId SidesAsDrawn::pieceNear(AcDbObjectId side, const AcGePoint3d& near) const
{
    if (!side.isErased())
        return side;
    const auto known = m_sides.find(side);
    if (known == m_sides.end())
        return {};
    const AcDbCurve& asDrawn = *known->second;
    const auto liesOn = [&](const AcGePoint3d& point) {
        AcGePoint3d onIt;
        return asDrawn.getClosestPointTo(point, onIt, /*extend=*/true) == Acad::eOk &&
               CVykGeo::isEqualPoint(onIt, point);
    };
    AcDbExtents box;
    box.addPoint(near);
    AcDbObjectId best;
    double bestDistance = std::numeric_limits<double>::max();
    for (const AcDbObjectId id : selectModelSpaceNear(box, L"LINE,ARC,LWPOLYLINE,ELLIPSE", kMostWallThickness)) {
        CVykCurve piece;
        CString layer;
        if (m_thereAtFirst.contains(id) || failed(piece.attach(id)) || piece.isA() != asDrawn.isA() ||
            failed(piece.getLayer(layer)) || layer != CString(asDrawn.layer()) || !liesOn(startOf(piece)) ||
            !liesOn(endOf(piece)) || !liesOn(middleOf(piece)))
            continue;
        AcGePoint3d closest;
        if (failed(piece.getClosestPointTo(near, closest)))
            continue;
        if (const double distance = closest.distanceTo(near); distance < bestDistance) {
            bestDistance = distance;
            best = id;
        }
    }
    return best;
}
