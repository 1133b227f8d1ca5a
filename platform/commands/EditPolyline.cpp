/*
 * Turns a picked line or arc into a polyline if the user agrees, then joins selected curves to it,
 * round after round, until Enter. Each round collects the usable curves as Pieces, lets joinChains
 * put them in order, and writes the result back into the same polyline, so its id stays valid for
 * the next round. The curves that were taken in are erased only after the new path has been
 * accepted.
 */
#include "commands/Bodies.h"

#include "commands/Questions.h"
#include "database/Access.h"
#include "database/curves/FlatPath.h"
#include "editor/Selecting.h"
#include "geometry/Joining.h"

#include <algorithm>
#include <span>

namespace host::commands {
namespace {

bool isLineOrArc(const AcDbCurve& curve)
{
    return AcDbLine::cast(&curve) || AcDbArc::cast(&curve);
}

/// Null unless it is a line, an arc or a flat polyline that may be changed.
const AcDbCurve* editableCurve(AcDbObjectId id)
{
    // Null covers an id that is no curve, a curve of another kind and one on a locked layer, so
    // callers need a single test.
    const auto* const curve = peek<AcDbCurve>(id);
    const bool suits = curve && (isLineOrArc(*curve) || AcDbFlatPolyline::cast(curve));
    return suits && !isOnLockedLayer(*curve) ? curve : nullptr;
}

Task<AcDbObjectId> askForCurve()
{
    constexpr const wchar_t* kUnsuitable = L"編集できるポリライン、線分、円弧ではありません";
    for (;;) {
        const Reply pick = co_await Question(PromptKind::Entity, L"\nポリラインを選択: ");
        if (pick.isEnter())
            co_return AcDbObjectId();
        if (!pick.entities.empty() && editableCurve(pick.entities.front()))
            co_return pick.entities.front();
        // When the command is driven by other code, asking again could repeat the same unsuitable
        // answer, so the command fails instead.
        if (isCommandDriven())
            throw CommandFailure(kUnsuitable);
        acutPrintf(L"\n%s", kUnsuitable);
    }
}

/// The polyline is a new entity, and so the drawing's last.
AcDbObjectId replaceByPolyline(AcDbObjectId id)
{
    // The old curve is erased last, because its chain, its properties and its block are all read
    // from it first.
    const AcDbCurve& curve = *peek<AcDbCurve>(id);
    auto polyline = makePolyline(curve.chain());
    polyline->setPropertiesFrom(&curve);
    const AcDbObjectId made = appendEntity(curve.blockId(), std::move(polyline));
    eraseObject(id);
    return made;
}

// A point is level when its distance along the normal equals the elevation. With normal (0, 0, 1)
// and elevation 5, (3, 4, 5) gives 5 and passes, while (3, 4, 6) gives 6 and fails. The middle is
// tested too, since an arc can have both ends in the plane and still rise out of it.
bool liesInPlaneOf(const AcDbFlatPolyline& polyline, const Chain& piece)
{
    const double elevation = polyline.path().elevation;
    const auto isLevel = [&](const AcGePoint3d& point) {
        return std::abs(point.asVector().dotProduct(polyline.normal()) - elevation) <= kPointTolerance;
    };
    return std::ranges::all_of(piece.segments, [&](const Segment& segment) {
        return isLevel(segment.start()) && isLevel(segment.midPoint()) && isLevel(segment.end());
    });
}

// The two lists run in parallel: a JoinedChain member's index stands for the same piece in both,
// so entries must be added together.
struct Pieces {
    void add(AcDbObjectId id, Chain chain)
    {
        ids.push_back(id);
        chains.push_back(std::move(chain));
    }

    std::vector<AcDbObjectId> ids;
    std::vector<Chain> chains;
};

/// The polyline itself comes first.
Pieces piecesFor(const AcDbFlatPolyline& polyline, const std::vector<AcDbObjectId>& candidates)
{
    Pieces pieces;
    pieces.add(polyline.id(), polyline.chain());
    for (const AcDbObjectId id : candidates) {
        const AcDbCurve* const curve = editableCurve(id);
        // The polyline is already at index 0; if the user selects it as well, a second copy would
        // be joined to itself.
        if (curve && curve != &polyline && liesInPlaneOf(polyline, curve->chain()))
            pieces.add(id, curve->chain());
    }
    return pieces;
}

/// Gives the vertices, one for each segment, the widths of the polyline that they were made from.
void copyWidths(const AcDbFlatPolyline& source, bool reversed, std::span<FlatVertex> joined)
{
    const std::vector<FlatVertex> own = source.path().vertices;
    for (std::size_t index = 0; index < joined.size(); ++index) {
        // A reversed piece is read from its far end and each segment's widths change places. With
        // three segments, joined[0] comes from own[2], and its start width is own[2]'s end width.
        const FlatVertex& vertex = own[reversed ? joined.size() - 1 - index : index];
        joined[index].startWidth = reversed ? vertex.endWidth : vertex.startWidth;
        joined[index].endWidth = reversed ? vertex.startWidth : vertex.endWidth;
    }
}

/// Lines and arcs take the polyline's width, if it has just one.
FlatPath pathAlong(const JoinedChain& joined, const Pieces& pieces, const AcDbFlatPolyline& polyline)
{
    FlatPath path = pathOf(joined.chain, polyline.normal());
    // A polyline of varying width has no single value to pass on, so lines and arcs then get 0.
    const double width = constantWidthOf(polyline.path()).value_or(0);
    for (FlatVertex& vertex : path.vertices)
        vertex.startWidth = vertex.endWidth = width;

    // `rest` is the part of the path not yet given to a member. Members are taken in joined order,
    // each using one vertex per segment: pieces of 2 and 3 segments take the first two vertices,
    // then the next three.
    std::span<FlatVertex> rest = path.vertices;
    for (const JoinedChain::Member& member : joined.members) {
        // The limit keeps first() and subspan() within the span, where a larger count would be
        // undefined behaviour.
        const std::size_t count = std::min(pieces.chains[member.index].segments.size(), rest.size());
        // For a line or an arc this is null, and its vertices keep the width set above.
        if (const auto* const source = peek<AcDbFlatPolyline>(pieces.ids[member.index]))
            copyWidths(*source, member.reversed, rest.first(count));
        rest = rest.subspan(count);
    }
    return path;
}

void join(AcDbObjectId id, const std::vector<AcDbObjectId>& candidates)
{
    const Editing<AcDbFlatPolyline> polyline(id);
    const Pieces pieces = piecesFor(*polyline, candidates);
    const JoinedChain joined = joinChains(pieces.chains).front();
    // A single member means that nothing was joined. In that case, or when setPath refuses the
    // path, the function leaves before any source curve is erased.
    if (joined.members.size() == 1 || polyline->setPath(pathAlong(joined, pieces, *polyline)) != Acad::eOk)
        return;
    for (const JoinedChain::Member& member : joined.members) {
        // Index 0 is the polyline that now holds the whole path; the others would lie on top of it
        // if they stayed.
        if (member.index != 0)
            eraseObject(pieces.ids[member.index]);
    }
}

} // namespace

Task<> editPolyline()
{
    AcDbObjectId id = co_await askForCurve();
    if (id.isNull())
        co_return;
    if (isLineOrArc(*peek<AcDbCurve>(id))) {
        const bool converts = co_await askYesNo(L"ポリラインではありません。ポリラインに変更しますか?", true);
        if (!converts)
            co_return;
        // From here on the id must be the new polyline's, because the line or arc it named has
        // been erased.
        id = replaceByPolyline(id);
    }

    const SelectionRequest request;
    for (;;) {
        const Reply option =
            co_await Question(PromptKind::Keyword, L"\nオプションを入力 [結合(J)]: ").orKeywords(L"Join");
        if (option.isEnter())
            co_return;
        const std::vector<AcDbObjectId> candidates = co_await selectEntities(request);
        join(id, candidates);
    }
}

} // namespace host::commands
