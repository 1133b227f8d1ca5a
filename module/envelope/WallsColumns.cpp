/*
 * Recognises columns and walls among selected curves and cuts the two against each other. Lines
 * and arcs are chained into closed loops of four, or arcs are grouped round a common centre, and
 * CclsColumn or CclsCurve then has to accept the group. The pick functions wrap this in one user
 * selection and carry the ids already used from step to step, so that an entity is not taken
 * twice. envelopeWallsColumns gathers the columns first, then asks for walls again and again,
 * cutting those of each round before the next.
 */
#include "envelope/WallsColumns.h"

#include "base/Tolerance.h"
#include "common/geometry/Directions.h"
#include "common/input/Selecting.h"
#include "envelope/CcmdEnve.h"
#include "walls/model/CurveQueries.h"
#include "wrap/curves/CVykArc.h"
#include "wrap/geometry/CVykGeo.h"

#include <host/Curves.h>
#include <host/Input.h>

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace {

constexpr const ACHAR* kColumnPrompt = L"\n柱を選択して下さい(未選択でEnter=選択終了/ESC=キャンセル)";
constexpr const ACHAR* kWallPrompt =
    L"\n壁を選択、もしくは壁のラインを2本選択して下さい(未選択でEnter=選択終了/ライン選択でEnter=実行)";
constexpr const ACHAR* kNoColumn = L"\n柱が特定できません。";

// A column's four edges, or a wall's two sides and two caps.
constexpr int kLoopSize = 4;

// Grows a closed chain of four curves from curve `first`, end to end; the ids of the chain, or none.
AcDbObjectIdArray closedChainFrom(const AcDbObjectIdArray& ids, int first, const std::vector<bool>& used)
{
    // The two open ends of the chain; each curve that joins moves one of them outward.
    AcGePoint3d a = startOf(CVykCurve(ids[first])), b = endOf(CVykCurve(ids[first]));
    AcDbObjectIdArray chain;
    const auto same = CVykGeo::isEqualPoint;
    for (int j = first + 1; j < ids.length(); ++j) {
        if (used[j] || chain.contains(ids[j]))
            continue;
        const CVykCurve curve(ids[j]);
        const AcGePoint3d start = startOf(curve), end = endOf(curve);
        // The first curve is not in the chain yet, so two ids here mean three joined curves. With
        // a first line from (0,0) to (10,0), a line to (10,5) moves b there and a line from (0,0)
        // to (0,5) moves a; then only a curve between (0,5) and (10,5), drawn either way, is
        // accepted.
        if (chain.length() == kLoopSize - 2) { // only a curve that closes the loop will do
            if ((same(start, a, false) && same(end, b, false)) || (same(start, b, false) && same(end, a, false))) {
                chain.append(ids[j]);
                break;
            }
            continue;
        }
        AcGePoint3d* pMatched = nullptr;
        AcGePoint3d next;
        if (same(start, a, false))
            pMatched = &a, next = end;
        else if (same(start, b, false))
            pMatched = &b, next = end;
        else if (same(end, a, false))
            pMatched = &a, next = start;
        else if (same(end, b, false))
            pMatched = &b, next = start;
        if (pMatched) {
            *pMatched = next;
            chain.append(ids[j]);
            // A curve passed over before may touch the end that has just moved. The increment
            // makes the next index first + 1, and as members of the chain are skipped, this
            // happens at most twice.
            j = first; // the scan starts again after the first curve
        }
    }
    if (chain.length() != kLoopSize - 1)
        return {};
    chain.insertAt(0, ids[first]);
    return chain;
}

// Where each id stands in the list, so that marking what a chain took costs the chain's length, not the list's.
class UsedIds {
public:
    explicit UsedIds(const AcDbObjectIdArray& ids) : flags(ids.length(), false)
    {
        for (int i = 0; i < ids.length(); ++i)
            m_indexOf.emplace(ids[i], i);
    }

    // Flags the ids for the running scan and also reports them to the caller through `useIds`.
    void mark(const AcDbObjectIdArray& taken, AcDbObjectIdArray& useIds)
    {
        for (const AcDbObjectId id : taken) {
            if (const auto found = m_indexOf.find(id); found != m_indexOf.end())
                flags[found->second] = true;
        }
        useIds.append(taken);
    }

    // Sized once and never resized; the collectors hold a reference to it and so see at once what
    // mark() sets.
    std::vector<bool> flags;

private:
    std::unordered_map<AcDbObjectId, int> m_indexOf;
};

bool touches(const CVykCurve& curve, const CVykCurve& first)
{
    for (const AcGePoint3d& point : {startOf(curve), endOf(curve)}) {
        if (hasEndPointAt(first, point))
            return true;
    }
    return false;
}

// False on ESC. Enter on an empty selection ends the column selection.
bool selectColumnIds(AcDbObjectIdArray& ids, bool& bIsSelectEnd)
{
    CVykSS set;
    const VykUiResult result = selectColumnCurves(kColumnPrompt, set);
    if (result == VykUiResult::Cancelled)
        return false;
    // Whatever is neither a cancel nor a normal selection ends the picking.
    bIsSelectEnd = result != VykUiResult::Normal;
    ids = set.ids();
    return true;
}

double lengthOf(const CVykCurve& curve)
{
    double length = 0;
    curve.getLength(length);
    return length;
}

} // namespace

bool collectColumns(const AcDbObjectIdArray& ids, Columns& columns, AcDbObjectIdArray& useIds)
{
    AcDbObjectIdArray lineIds, arcIds;
    bool found = false;
    for (const AcDbObjectId id : ids) {
        const CVykEntity entity(id);
        // Kinds not named here are left out of `useIds`, so pickColumns can still try them
        // together as one outline.
        if (entity.isExactly<AcDbLine>()) {
            lineIds.append(id);
        } else if (entity.isExactly<AcDbArc>()) {
            arcIds.append(id);
        } else if (entity.isExactly<AcDbCircle>()) {
            if (CclsColumn column; column.setFromEntities({id})) {
                columns.push_back(column);
                useIds.append(id);
                found = true;
            }
        }
    }
    // The call stands before the `||`, since after it a column found earlier would keep the lines
    // from being searched at all. The same holds for the arcs below.
    found = collectRectColumns(lineIds, columns, useIds) || found;
    return collectRoundColumns(arcIds, columns, useIds) || found;
}

bool collectRectColumns(const AcDbObjectIdArray& lineIds, Columns& columns, AcDbObjectIdArray& useIds)
{
    UsedIds marks(lineIds);
    const std::vector<bool>& used = marks.flags;
    bool found = false;
    for (int i = 0; i < lineIds.length(); ++i) {
        if (used[i])
            continue;
        const AcDbObjectIdArray chain = closedChainFrom(lineIds, i, used);
        // The lines of a refused chain are not marked, so a later start can still use them.
        if (CclsColumn column; !chain.isEmpty() && column.setFromEntities(chain)) {
            columns.push_back(column);
            marks.mark(chain, useIds);
            found = true;
        }
    }
    return found;
}

bool collectRoundColumns(const AcDbObjectIdArray& arcIds, Columns& columns, AcDbObjectIdArray& useIds)
{
    UsedIds marks(arcIds);
    const std::vector<bool>& used = marks.flags;
    bool found = false;
    for (int i = 0; i < arcIds.length(); ++i) {
        CVykArc arc;
        if (used[i] || failed(arc.attach(arcIds[i])))
            continue;
        AcDbObjectIdArray group{arcIds[i]};
        for (int j = i + 1; j < arcIds.length(); ++j) {
            // Arcs of one circle share centre and radius: two halves of a round column make a
            // group of two. Whether the arcs really form a column is left to setFromEntities.
            if (CVykArc other; !used[j] && succeeded(other.attach(arcIds[j])) &&
                               CVykGeo::isEqualPoint(other.center(), arc.center()) &&
                               isEqualTol(other.radius(), arc.radius(), g_dTolerance))
                group.append(arcIds[j]);
        }
        // A lone arc is never offered as a column, unlike a lone circle.
        if (CclsColumn column; group.length() > 1 && column.setFromEntities(group)) {
            columns.push_back(column);
            marks.mark(group, useIds);
            found = true;
        }
    }
    return found;
}

namespace {

// Only end points are added, which gives the full box for straight lines, the one kind that
// partnerOf pairs.
AcDbExtents boxOfLoop(const AcDbObjectIdArray& loop)
{
    AcDbExtents box;
    for (const CVykCurve& curve : liveCurves(loop)) {
        box.addPoint(startOf(curve));
        box.addPoint(endOf(curve));
    }
    return box;
}

bool holds(const AcDbExtents& outer, const AcDbExtents& inner)
{
    const AcGePoint3d low = inner.minPoint(), high = inner.maxPoint();
    // The comparison is strict and in plan only: a box from 2 to 8 lies in one from 0 to 10, but
    // one from 0 to 8 shares an edge and does not.
    return outer.minPoint().x < low.x && outer.minPoint().y < low.y && outer.maxPoint().x > high.x &&
           outer.maxPoint().y > high.y;
}

// Of the inner loop's lines, the one that runs alongside the outer line nearest to it; null when none is parallel.
const CVykCurve* partnerOf(const CVykCurve& outer, const std::vector<CVykCurve>& inner)
{
    AcGeVector3d along;
    if (!outer.isExactly<AcDbLine>() || failed(outer.getFirstDerivAtPoint(startOf(outer), along)))
        return nullptr;
    const CVykCurve* pBest = nullptr;
    double best = 0;
    for (const CVykCurve& candidate : inner) {
        AcGeVector3d direction;
        AcGePoint3d foot;
        if (!candidate.isExactly<AcDbLine>() || failed(candidate.getFirstDerivAtPoint(startOf(candidate), direction)) ||
            !direction.isParallelTo(along) ||
            failed(outer.getClosestPointTo(middleOf(candidate), foot, /*extend=*/true)))
            continue;
        if (const double apart = foot.distanceTo(middleOf(candidate)); !pBest || apart < best) {
            pBest = &candidate;
            best = apart;
        }
    }
    return pBest;
}

// Two closed loops of four lines, one inside the other, are the two faces of a ring of walls round a room, not two
// walls: each wall is a line of the outer loop with the inner line alongside it.
bool ringWalls(const AcDbObjectIdArray& outer, const AcDbObjectIdArray& inner, CclsCurve::Pieces& walls)
{
    const std::vector<CVykCurve> outerLines = liveCurves(outer), innerLines = liveCurves(inner);
    // Gathered apart, so that a line without a partner leaves the caller's list untouched.
    CclsCurve::Pieces ring;
    for (const CVykCurve& line : outerLines) {
        const CVykCurve* pPartner = partnerOf(line, innerLines);
        if (CclsCurve wall; !pPartner || !wall.setCurves({line.id(), pPartner->id()}, {}, /*requireApart=*/true))
            return false;
        else
            ring.push_back(wall);
    }
    walls.insert(walls.end(), ring.begin(), ring.end());
    return true;
}

} // namespace

bool collectWalls(const AcDbObjectIdArray& ids, CclsCurve::Pieces& walls, AcDbObjectIdArray& useIds)
{
    AcDbObjectIdArray curveIds;
    for (const AcDbObjectId id : ids) {
        if (const CVykEntity entity(id); entity.isExactly<AcDbLine>() || entity.isExactly<AcDbArc>())
            curveIds.append(id);
    }
    UsedIds marks(curveIds);
    const std::vector<bool>& used = marks.flags;
    std::vector<AcDbObjectIdArray> loops;
    for (int i = 0; i < curveIds.length(); ++i) {
        if (used[i])
            continue;
        if (const AcDbObjectIdArray chain = closedChainFrom(curveIds, i, used); !chain.isEmpty()) {
            loops.push_back(chain);
            // Marked before it is known whether the loop makes a wall, so that no two loops share
            // a curve. The last pass of this function takes back the ids of those that made none.
            marks.mark(chain, useIds);
        }
    }
    // One box for each loop, at the same index.
    std::vector<AcDbExtents> boxes;
    for (const AcDbObjectIdArray& loop : loops)
        boxes.push_back(boxOfLoop(loop));
    std::vector<bool> inRing(loops.size(), false);
    for (std::size_t i = 0; i < loops.size(); ++i) {
        for (std::size_t j = 0; j < loops.size(); ++j) {
            // ringWalls comes last because it appends to `walls` when it succeeds. A loop joins
            // one ring at most: of three nested loops listed from the outside in, the outer two
            // pair up and the innermost is left to be split as a wall of its own.
            if (i != j && !inRing[i] && !inRing[j] && holds(boxes[i], boxes[j]) && ringWalls(loops[i], loops[j], walls))
                inRing[i] = inRing[j] = true;
        }
    }

    bool found = std::find(inRing.begin(), inRing.end(), true) != inRing.end();
    for (std::size_t i = 0; i < loops.size(); ++i) {
        AcDbObjectIdArray sides, ends;
        // The loops of a ring already gave their walls, and splitting them again would add their
        // lines a second time.
        if (inRing[i] || !splitLoopSides(loops[i], sides, ends))
            continue;
        if (CclsCurve wall; wall.setCurves(sides, ends, /*requireApart=*/true)) {
            walls.push_back(wall);
            found = true;
        }
    }
    // What makes no wall is not used.
    std::unordered_set<AcDbObjectId> taken;
    // The list may hold walls from before this call; their ids count as taken too.
    for (const CclsCurve& wall : walls) {
        AcDbObjectIdArray wallIds;
        wall.getSideIds(wallIds);
        wallIds.append(wall.getEndIds());
        taken.insert(wallIds.begin(), wallIds.end());
    }
    const std::unordered_set<AcDbObjectId> curves(curveIds.begin(), curveIds.end());
    AcDbObjectIdArray kept;
    for (const AcDbObjectId id : useIds) {
        // Ids that the caller had in the list and that are not among the curves of this call stay
        // as they are.
        if (!curves.contains(id) || taken.contains(id))
            kept.append(id);
    }
    useIds = kept;
    return found;
}

bool splitLoopSides(const AcDbObjectIdArray& loopIds, AcDbObjectIdArray& sideIds, AcDbObjectIdArray& otherIds)
{
    const std::vector<CVykCurve> curves = liveCurves(loopIds);
    // Both counts are checked, as a curve that liveCurves leaves out would break the loop.
    if (loopIds.length() != kLoopSize || curves.size() != kLoopSize)
        return false;
    AcDbObjectIdArray arcs, others;
    for (const CVykCurve& curve : curves)
        (curve.isExactly<AcDbArc>() ? arcs : others).append(curve.id());
    if (arcs.length() == 2) {
        sideIds = arcs;
        otherIds = others;
        return true;
    }

    // In a loop of four, the two neighbours of the first curve touch it and the opposite one does
    // not, which splits the loop into two opposite pairs.
    AcDbObjectIdArray withFirst{curves[0].id()}, touching;
    double firstTotal = lengthOf(curves[0]), otherTotal = 0;
    for (std::size_t i = 1; i < curves.size(); ++i) {
        if (touches(curves[i], curves[0])) {
            touching.append(curves[i].id());
            otherTotal += lengthOf(curves[i]);
        } else {
            withFirst.append(curves[i].id());
            firstTotal += lengthOf(curves[i]);
        }
    }
    // Anything but two and two is no simple four-sided loop.
    if (withFirst.length() != 2 || touching.length() != 2)
        return false;
    // With curves of 3000, 120, 3000 and 120 the totals are 6000 and 240, so the first curve and
    // its opposite are the sides. In a square the totals are equal and the first curve's pair is
    // chosen as well.
    const bool firstAreSides = isGreaterOrEqualTol(firstTotal, otherTotal, g_dTolerance);
    sideIds = firstAreSides ? withFirst : touching;
    otherIds = firstAreSides ? touching : withFirst;
    return true;
}

// Keeps the order of what remains, on which the chaining of curves depends.
void removeIdsIn(AcDbObjectIdArray& ids, const AcDbObjectIdArray& other)
{
    AcDbObjectIdArray kept;
    for (const AcDbObjectId id : ids) {
        if (!other.contains(id))
            kept.append(id);
    }
    ids = kept;
}

bool pickColumns(Columns& columns, AcDbObjectIdArray& selectedColumnIds, bool& bIsSelectEnd)
{
    AcDbObjectIdArray ids;
    if (!selectColumnIds(ids, bIsSelectEnd))
        return false;
    if (bIsSelectEnd)
        return true;
    // A column selected a second time would otherwise be added twice.
    removeIdsIn(ids, selectedColumnIds);
    AcDbObjectIdArray usedIds;
    bool found = collectColumns(ids, columns, usedIds);
    selectedColumnIds.append(usedIds);
    removeIdsIn(ids, usedIds);
    // What was not recognised piece by piece is tried as a single column made of everything left
    // over.
    if (CclsColumn column; !ids.isEmpty() && column.setFromEntities(ids)) {
        columns.push_back(column);
        selectedColumnIds.append(ids);
        found = true;
    }
    // Finding nothing is no cancel: the result stays true, and pickAll asks again.
    if (!found)
        acutPrintf(L"%ls", kNoColumn);
    return true;
}

bool pickWalls(CclsCurve::Pieces& cCurves, AcDbObjectIdArray& selectedIds)
{
    CVykSS set;
    if (!selectWallCurves(kWallPrompt, set))
        return false;
    AcDbObjectIdArray ids = set.ids();
    removeIdsIn(ids, selectedIds);
    AcDbObjectIdArray usedIds;
    collectWalls(ids, cCurves, usedIds);
    selectedIds.append(usedIds);
    removeIdsIn(ids, usedIds);
    // Exactly two curves left over are taken as the sides of one wall. Of six selected curves,
    // four may close into a wall and the other two make a second one.
    if (ids.length() == 2) {
        if (CclsCurve wall; wall.setCurves(ids, {}, /*requireApart=*/false)) {
            // No end curves were given to setCurves, so they are looked for here.
            wall.findEndCurves();
            cCurves.push_back(wall);
        }
        selectedIds.append(ids);
    }
    return true;
}

bool pickOneColumn(CclsColumn& column, bool& bIsSelectEnd)
{
    AcDbObjectIdArray ids;
    if (!selectColumnIds(ids, bIsSelectEnd))
        return false;
    if (bIsSelectEnd)
        return true;
    // The whole selection must be one column; it is not searched for several. True says only that
    // the user did not cancel, even when no column was made.
    if (!column.setFromEntities(ids))
        acutPrintf(L"%ls", kNoColumn);
    return true;
}

bool pickWallPair(CclsCurve& wall)
{
    AcDbObjectId first, second;
    if (!CcmdEnve::selectEnvelopeLines(first, second, CcmdEnve::WallPair))
        return false;
    // A pair that is refused still gives true, so the result does not tell whether the wall was
    // set.
    if (wall.setCurves({first, second}, {}, /*requireApart=*/false))
        wall.findEndCurves();
    return true;
}

namespace {

// The columns that the user picks, highlighted, with their outlines and the boxes round them, in the same order.
struct PickedColumns {
    // The three lists go by the same index, which cutAgainst relies on; an entry must be added to
    // or removed from all of them together.
    Columns columns;
    std::vector<CclsColumn::OutlinePtr> loops;
    std::vector<AcDbExtents> boxes;

    // One selection after another, until an empty one; false on ESC.
    bool pickAll()
    {
        // Kept over all rounds, so that pickColumns can drop what an earlier round took.
        AcDbObjectIdArray selectedColumnIds;
        for (bool bIsSelectEnd = false; !bIsSelectEnd;) {
            const std::size_t known = columns.size();
            if (!pickColumns(columns, selectedColumnIds, bIsSelectEnd))
                return false;
            // Only the columns of this round still need an outline. The index moves on only after
            // a success, because erasing brings the next column to the same place: if the one at 3
            // goes, the former 4 is looked at as 3.
            for (std::size_t i = known; i < columns.size();) {
                if (CclsColumn::OutlinePtr pOutline = columns[i].createOutline()) {
                    columns[i].highlight(true);
                    pOutline->getGeomExtents(boxes.emplace_back());
                    loops.push_back(std::move(pOutline));
                    ++i;
                } else {
                    columns.erase(columns.begin() + static_cast<std::ptrdiff_t>(i));
                }
            }
        }
        return true;
    }

    // The wall loses what lies inside the columns near it, and they what lies inside it.
    void cutAgainst(CclsCurve& wall)
    {
        // Taken before anything is cut, so that the columns are trimmed by the whole wall and not
        // by what is left of it.
        const CclsCurve::OutlinePtr pWallPoly = wall.createOutline();
        if (!pWallPoly)
            return;
        AcDbExtents wallBox;
        pWallPoly->getGeomExtents(wallBox);
        std::vector<std::size_t> near;
        std::vector<const AcDbCurve*> boundaries;
        // A column that the wall's outline does not meet lies clear of it, or wholly inside it: it stays.
        for (std::size_t i = 0; i < columns.size(); ++i) {
            // The boxes are compared first, which spares the intersection for columns far away.
            if (extentsOverlap(wallBox, boxes[i], /*touching=*/true) && !crossingsOf(*pWallPoly, *loops[i]).isEmpty()) {
                near.push_back(i);
                // The outlines stay owned by `loops`; these pointers serve only for the call
                // below. The outlines are not renewed after a trim, so a later wall is cut against
                // the column as it was picked.
                boundaries.push_back(loops[i].get());
            }
        }
        wall.cutByBoundaries(boundaries);
        for (const std::size_t i : near) {
            columns[i].trimByBoundary(pWallPoly.get());
            columns[i].highlight(true); // its pieces are new entities
        }
    }

    // Runs on every way out of the command, a cancel during picking included, so no column stays
    // highlighted.
    ~PickedColumns()
    {
        for (const CclsColumn& column : columns)
            column.highlight(false);
    }
};

} // namespace

bool envelopeWallsColumns(CcmdEnve& /*command*/)
{
    PickedColumns picked;
    if (!picked.pickAll())
        return false;
    // Ends only when pickWalls returns false. The walls and ids are new in each round, so a later
    // round may select the same curves again, while the columns stay picked throughout.
    for (;;) {
        CclsCurve::Pieces walls;
        AcDbObjectIdArray selectedIds;
        if (!pickWalls(walls, selectedIds))
            return false;
        for (CclsCurve& wall : walls)
            picked.cutAgainst(wall);
    }
}
