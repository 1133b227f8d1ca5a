#include "envelope/WindowGroups.h"

#include "base/Tolerance.h"
#include "common/geometry/Directions.h"
#include "common/input/Selecting.h"
#include "walls/model/CurveQueries.h"
#include "wrap/curves/CVykArc.h"
#include "wrap/database/CVykDatabase.h"
#include "wrap/geometry/CVykGeo.h"

#include <host/Blocks.h>
#include <host/Curves.h>
#include <host/Polylines.h>

#include <algorithm>
#include <cmath>

namespace {

// The sides of the two walls that meet in a junction.
constexpr int kJunctionLineCount = 4;
const ACHAR* const kWallLineTypes = L"LINE,ARC,LWPOLYLINE,ELLIPSE";

AcDbExtents extentsOf(AcDbObjectId id)
{
    AcDbExtents extents;
    if (const Opened<AcDbEntity> pEntity(id); pEntity)
        pEntity->getGeomExtents(extents);
    return extents;
}

// The members of a group with their boxes, on a grid, so that only the members near one are intersected with it.
class GroupIndex {
public:
    explicit GroupIndex(const AcDbObjectIdArray& ids) : m_ids(ids), m_alive(ids.length(), true), m_seen(ids.length())
    {
        AcDbExtents all;
        for (const AcDbObjectId id : ids) {
            m_boxes.push_back(extentsOf(id));
            if (!m_boxes.back().isEmpty())
                all.addExt(m_boxes.back());
        }
        if (all.isEmpty())
            return;
        m_origin = all.minPoint();
        const double span = std::max(all.maxPoint().x - m_origin.x, all.maxPoint().y - m_origin.y);
        // About one member a cell, and a cell no smaller than the tolerance.
        m_columns = std::clamp(static_cast<int>(std::sqrt(static_cast<double>(ids.length()))), 1, kMostColumns);
        m_cell = std::max(span / m_columns, g_dTolerance);
        m_cells.resize(static_cast<std::size_t>(m_columns) * m_columns);
        for (int i = 0; i < ids.length(); ++i)
            forCellsOf(m_boxes[i], [&](std::vector<int>& cell) { cell.push_back(i); });
    }

    int size() const { return m_ids.length(); }
    AcDbObjectId id(int index) const { return m_ids[index]; }
    bool isAlive(int index) const { return m_alive[index]; }
    void remove(int index) { m_alive[index] = false; }

    // The other live members whose boxes meet this one's, in list order.
    std::vector<int> neighboursOf(int index)
    {
        ++m_stamp;
        std::vector<int> found;
        forCellsOf(m_boxes[index], [&](std::vector<int>& cell) {
            for (const int other : cell) {
                if (other != index && m_alive[other] && m_seen[other] != m_stamp &&
                    extentsOverlap(m_boxes[index], m_boxes[other], /*touching=*/true)) {
                    m_seen[other] = m_stamp;
                    found.push_back(other);
                }
            }
        });
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    // So that the cells of a very large group stay few enough to hold.
    static constexpr int kMostColumns = 512;

    template <class Visit>
    void forCellsOf(const AcDbExtents& box, Visit&& visit)
    {
        if (box.isEmpty() || m_cells.empty())
            return;
        const auto cellOf = [&](double value, double origin) {
            return std::clamp(static_cast<int>(std::floor((value - origin) / m_cell)), 0, m_columns - 1);
        };
        // A margin, so that boxes that only touch across a cell border still meet.
        constexpr double kMargin = 1e-5;
        const int x0 = cellOf(box.minPoint().x - kMargin, m_origin.x),
                  x1 = cellOf(box.maxPoint().x + kMargin, m_origin.x);
        const int y0 = cellOf(box.minPoint().y - kMargin, m_origin.y),
                  y1 = cellOf(box.maxPoint().y + kMargin, m_origin.y);
        for (int x = x0; x <= x1; ++x) {
            for (int y = y0; y <= y1; ++y)
                visit(m_cells[static_cast<std::size_t>(y) * m_columns + x]);
        }
    }

    AcDbObjectIdArray m_ids;
    std::vector<AcDbExtents> m_boxes;
    std::vector<bool> m_alive;
    std::vector<unsigned> m_seen;
    unsigned m_stamp = 0;
    AcGePoint3d m_origin;
    double m_cell = 1;
    int m_columns = 0;
    std::vector<std::vector<int>> m_cells;
};

bool meet(AcDbObjectId a, AcDbObjectId b, AcDb::Intersect mode)
{
    AcGePoint3dArray points;
    CVykCurve(a).intersectWithId(b, points, mode);
    return !points.isEmpty();
}

// The members of the group other than those listed that the curve meets away from its own ends; with `along`, only
// those that run the way of that vector.
std::vector<int> crossedBy(GroupIndex& group, int index, const std::vector<int>& besides,
                           const AcGeVector3d* along = nullptr)
{
    std::vector<int> crossed;
    CVykCurve curve;
    if (failed(curve.attach(group.id(index))))
        return crossed;
    for (const int other : group.neighboursOf(index)) {
        if (std::find(besides.begin(), besides.end(), other) != besides.end())
            continue;
        CVykCurve line;
        if (along && (failed(line.attach(group.id(other))) || !(endOf(line) - startOf(line)).isParallelTo(*along)))
            continue;
        AcGePoint3dArray points;
        curve.intersectWithId(group.id(other), points, AcDb::kOnBothOperands);
        if (std::any_of(points.begin(), points.end(),
                        [&](const AcGePoint3d& point) { return !hasEndPointAt(curve, point); }))
            crossed.push_back(other);
    }
    return crossed;
}

// A curve that joins an end of each of two other members that run away from it the same way. The caps of a closed
// wall are normally its shorter lines, unless they lie further apart than any wall is thick: the faces of a room.
// Where a line of another wall runs across it, the lines that it crosses are the sides whatever their length: so a
// wall wider than long keeps its sides.
bool isCapIn(GroupIndex& group, int index)
{
    CVykCurve curve;
    double length = 0;
    if (failed(curve.attach(group.id(index))) || failed(curve.getLength(length)))
        return false;
    const AcGePoint3d start = startOf(curve), end = endOf(curve);
    struct Side {
        int index;
        double length;
        AcGeVector3d away;
    };
    std::vector<Side> sides;
    for (const int other : group.neighboursOf(index)) {
        AcGePoint3dArray points;
        curve.intersectWithId(group.id(other), points, AcDb::kOnBothOperands);
        CVykCurve side;
        double sideLength = 0;
        if (points.length() == 1 &&
            (CVykGeo::isEqualPoint(points[0], start) || CVykGeo::isEqualPoint(points[0], end)) &&
            succeeded(side.attach(group.id(other))) && hasEndPointAt(side, points[0]) &&
            succeeded(side.getLength(sideLength))) {
            const bool fromStart = CVykGeo::isEqualPoint(startOf(side), points[0]);
            sides.push_back({other, sideLength, fromStart ? endOf(side) - startOf(side) : startOf(side) - endOf(side)});
        }
    }
    if (sides.size() != 2 || sides[0].away.dotProduct(sides[1].away) <= 0)
        return false;
    const std::vector<int> besides{sides[0].index, sides[1].index};
    if (length <= kMostWallThickness && std::none_of(sides.begin(), sides.end(), [length](const Side& side) {
            return isGreaterTol(length, side.length, kGeoTolerance);
        })) {
        // Unless a line along it crosses it while its sides cross nothing: then it is a side of a wall wider than long.
        return crossedBy(group, index, besides, &sides[0].away).empty() ||
               !crossedBy(group, sides[0].index, {index}).empty() || !crossedBy(group, sides[1].index, {index}).empty();
    }
    // A longer one closes a wall wider than long, when a line of another wall runs across both its sides and it meets
    // nothing itself.
    const std::vector<int> acrossFirst = crossedBy(group, sides[0].index, {index});
    const std::vector<int> acrossSecond = crossedBy(group, sides[1].index, {index});
    return std::any_of(acrossFirst.begin(), acrossFirst.end(),
                       [&](int other) {
                           return std::find(acrossSecond.begin(), acrossSecond.end(), other) != acrossSecond.end();
                       }) &&
           crossedBy(group, index, besides).empty();
}

// For each live member, in order, the live members that meet it as drawn.
std::vector<std::vector<int>> crossingsInGroup(GroupIndex& group)
{
    std::vector<std::vector<int>> crossings(group.size());
    for (int i = 0; i < group.size(); ++i) {
        if (!group.isAlive(i))
            continue;
        for (const int other : group.neighboursOf(i)) {
            if (other > i && meet(group.id(i), group.id(other), AcDb::kOnBothOperands)) {
                crossings[i].push_back(other);
                crossings[other].push_back(i);
            }
        }
        std::sort(crossings[i].begin(), crossings[i].end());
    }
    return crossings;
}

bool isWallLineKind(const AcDbCurve& curve)
{
    const AcRxClass* kind = curve.isA();
    return kind == AcDbPolyline::desc() || kind == AcDbLine::desc() || kind == AcDbArc::desc() ||
           kind == AcDbEllipse::desc();
}

// A line's box is that of its ends; other curves are asked.
bool boxOf(const AcDbCurve& curve, AcDbExtents& box)
{
    if (const AcDbLine* pLine = AcDbLine::cast(&curve)) {
        box.set(pLine->startPoint(), pLine->endPoint());
        return true;
    }
    return curve.getGeomExtents(box) == Acad::eOk;
}

// Everything of testWindowEntity on a curve that is open already.
bool testOpenCurve(const AcDbEntity* pOutline, const AcDbCurve& curve, const AcDbExtents& window,
                   EntityPropertyKey& key)
{
    // What lies clear of the window's box can neither cross it nor start in it.
    AcDbExtents box;
    AcGePoint3d start;
    if (!pOutline || !isWallLineKind(curve) || !boxOf(curve, box) || !extentsOverlap(box, window, /*touching=*/true) ||
        curve.getStartPoint(start) != Acad::eOk)
        return false;
    if (crossingsOf(curve, *pOutline).isEmpty() && !CVykGeo::isPointInside(AcDbCurve::cast(pOutline), start))
        return false;
    key.layer = curve.layer();
    key.linetype = curve.linetype();
    key.color = curve.color();
    return true;
}

// Paper space is no plan: only model space is cleaned, in the order in which it was drawn. The lines that only touch
// the window count too, so the box asked for is a little larger.
AcDbObjectIdArray wallLinesNear(const AcDbExtents& window)
{
    constexpr double kMargin = 1e-3;
    AcDbObjectIdArray ids;
    for (const AcDbObjectId id : selectModelSpaceNear(window, kWallLineTypes, kMargin)) {
        if (const Opened<AcDbCurve> pCurve(id); pCurve && isWallLineKind(*pCurve))
            ids.append(id);
    }
    return ids;
}

bool hasWallLines()
{
    const Opened<AcDbBlockTableRecord> pSpace(modelSpaceId());
    return pSpace && std::ranges::any_of(pSpace->allEntityIds(), [](AcDbObjectId id) {
               const Opened<AcDbCurve> pCurve(id);
               return pCurve && isWallLineKind(*pCurve);
           });
}

} // namespace

bool collectWindowEntities(AcGePoint3d corner, AcGePoint3d opposite, PropertyGroups& groups)
{
    WindowOutline pOutline;
    if (!makeWindowRectangle(corner, opposite, pOutline))
        return false;
    AcDbExtents window;
    pOutline->getGeomExtents(window);

    std::vector<EntityPropertyKey> keys;
    const AcDbObjectIdArray near = wallLinesNear(window);
    for (const AcDbObjectId id : near) {
        const Opened<AcDbCurve> pCurve(id);
        EntityPropertyKey key;
        if (!pCurve || !testOpenCurve(pOutline.get(), *pCurve, window, key))
            continue;
        const auto known = std::find(keys.begin(), keys.end(), key);
        if (known != keys.end()) {
            groups[static_cast<std::size_t>(known - keys.begin())].append(id);
        } else {
            keys.push_back(key);
            groups.push_back({id});
        }
    }
    return !near.isEmpty() || hasWallLines();
}

bool testWindowEntity(const AcDbEntity* pOutline, AcDbObjectId id, EntityPropertyKey& key)
{
    const Opened<AcDbCurve> pCurve(id);
    AcDbExtents window;
    return pOutline && pCurve && pOutline->getGeomExtents(window) == Acad::eOk &&
           testOpenCurve(pOutline, *pCurve, window, key);
}

bool makeWindowRectangle(const AcGePoint3d& corner, const AcGePoint3d& opposite, WindowOutline& pOutline)
{
    const double minX = std::min(corner.x, opposite.x), maxX = std::max(corner.x, opposite.x);
    const double minY = std::min(corner.y, opposite.y), maxY = std::max(corner.y, opposite.y);
    const auto given = [&](double x, double y) {
        for (const AcGePoint3d& point : {corner, opposite}) {
            if (point.x == x && point.y == y)
                return point;
        }
        return AcGePoint3d(x, y, 0);
    };
    const AcGePoint3dArray corners{given(minX, minY), given(maxX, minY), given(maxX, maxY), given(minX, maxY)};
    return succeeded(CVykPolyline::buildPolylineFromPoints(pOutline, corners, /*closed=*/true)) && pOutline;
}

bool splitIntoWalls(AcDbObjectIdArray& group, LinePair& first, LinePair& second)
{
    if (group.length() < kJunctionLineCount)
        return false;
    GroupIndex index(group);
    for (int i = 0; i < index.size(); ++i) {
        if (isCapIn(index, i))
            index.remove(i);
    }
    AcDbObjectIdArray members;
    for (int i = 0; i < index.size(); ++i) {
        if (index.isAlive(i))
            members.append(index.id(i));
    }
    group = members;
    if (members.length() == kJunctionLineCount)
        return pairWallLines(members, first, second, AcDb::kOnBothOperands) ||
               pairWallLines(members, first, second, AcDb::kExtendBoth);

    const std::vector<std::vector<int>> crossings = crossingsInGroup(index);
    AcDbObjectIdArray candidates;
    for (int i = 0; i < index.size(); ++i) {
        for (const int other : crossings[i]) {
            if (!candidates.contains(index.id(other)))
                candidates.append(index.id(other));
        }
        if (candidates.length() > kJunctionLineCount)
            break; // too many to be two walls
    }
    if (pairWallLines(candidates, first, second, AcDb::kOnBothOperands))
        return true;
    candidates.removeAll();
    for (int i = 0; i < index.size() && candidates.length() <= kJunctionLineCount; ++i) {
        if (crossings[i].size() >= 2)
            candidates.append(index.id(i));
    }
    return pairWallLines(candidates, first, second, AcDb::kOnBothOperands);
}

bool findCrossingLines(const AcDbObjectIdArray& ids, int index, AcDbObjectIdArray& crossingIds, AcDb::Intersect mode)
{
    CVykCurve curve;
    if (index < 0 || index >= ids.length() || failed(curve.attach(ids[index])))
        return false;
    for (int i = 0; i < ids.length(); ++i) {
        if (i != index && meet(ids[index], ids[i], mode))
            crossingIds.append(ids[i]);
    }
    return true;
}

bool pairWallLines(const AcDbObjectIdArray& ids, LinePair& first, LinePair& second, AcDb::Intersect mode)
{
    if (ids.length() != kJunctionLineCount)
        return false;
    AcDbObjectIdArray cross[kJunctionLineCount];
    for (int i = 0; i < kJunctionLineCount; ++i)
        findCrossingLines(ids, i, cross[i], mode);

    // The first line's partner, and the two others.
    struct Split {
        int partner, rest1, rest2;
    };
    constexpr Split kSplits[] = {{1, 2, 3}, {2, 1, 3}, {3, 1, 2}};
    const auto take = [&](const Split& split) {
        first = {ids[0], ids[split.partner]};
        second = {ids[split.rest1], ids[split.rest2]};
        return true;
    };
    for (const Split& split : kSplits) {
        if (isWallPair(ids[0], ids[split.partner]) && isWallPair(ids[split.rest1], ids[split.rest2]))
            return take(split);
    }
    // Failing that, the two lines that cross the same lines.
    for (const Split& split : kSplits) {
        if (isSameIdSet(cross[0], cross[split.partner]) && !isSameIdSet(cross[0], cross[split.rest1]) &&
            !isSameIdSet(cross[0], cross[split.rest2]))
            return take(split);
    }
    return false;
}

bool isSameIdSet(const AcDbObjectIdArray& ids1, const AcDbObjectIdArray& ids2)
{
    return ids1.length() == ids2.length() &&
           std::all_of(ids1.begin(), ids1.end(), [&](AcDbObjectId id) { return ids2.contains(id); });
}

bool isCapCurve(AcDbObjectId id, const AcDbObjectIdArray& ids)
{
    AcDbObjectIdArray all = ids;
    if (!all.contains(id))
        all.append(id);
    GroupIndex index(all);
    return isCapIn(index, all.find(id));
}

bool isWallPair(AcDbObjectId id1, AcDbObjectId id2)
{
    CVykCurve curve1, curve2;
    if (failed(curve1.attach(id1)) || failed(curve2.attach(id2)) || meet(id1, id2, AcDb::kExtendBoth))
        return false;
    CVykArc arc1, arc2;
    const bool isArc1 = succeeded(arc1.attach(id1)), isArc2 = succeeded(arc2.attach(id2));
    if (!isArc1 && !isArc2)
        return true;
    return isArc1 && isArc2 && CVykGeo::isEqualPoint(arc1.center(), arc2.center());
}

bool isOneSideInPieces(const LinePair& pair)
{
    if (pair.length() != 2)
        return false;
    if (const Opened<AcDbLine> pLine1(pair[0]), pLine2(pair[1]); pLine1 && pLine2) {
        const AcGePoint3d a = pLine1->startPoint(), b = pLine1->endPoint();
        return distanceToLine(pLine2->startPoint(), a, b) <= kGeoTolerance &&
               distanceToLine(pLine2->endPoint(), a, b) <= kGeoTolerance;
    }
    CVykArc arc1, arc2;
    return succeeded(arc1.attach(pair[0])) && succeeded(arc2.attach(pair[1])) &&
           CVykGeo::isEqualPoint(arc1.center(), arc2.center()) &&
           isEqualTol(arc1.radius(), arc2.radius(), kGeoTolerance);
}

void highlightGroups(const PropertyGroups& groups, bool on)
{
    for (const AcDbObjectIdArray& group : groups)
        highlightEntities(group, on);
}
