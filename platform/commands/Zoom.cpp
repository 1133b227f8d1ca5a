/*
 * Changes the view by a window, a factor or one of the ready-made zooms. zoom() reads a point or a
 * keyword and passes it on; the window and the factor need further answers, so it awaits helpers
 * for them.
 */
#include "commands/Bodies.h"

#include "editor/Screen.h"
#include "editor/SystemVariables.h"

namespace host::commands {
namespace {

Task<> zoomToWindowFrom(AcGePoint3d corner)
{
    const Reply opposite = co_await Question(PromptKind::Point, L"\nもう一方のコーナーを指定: ")
                               .from(corner, RubberBand::SelectionBox)
                               .required();
    zoomTo(view().fittedTo(corner, opposite.point));
}

/// At a factor of 1 the view is as large as the drawing's limits.
Task<> zoomByFactor()
{
    const Reply factor =
        co_await Question(PromptKind::Real, L"\n倍率を入力: ").withFlags(RSG_NOZERO | RSG_NONEG).required();
    View next = view();
    // Only the height changes in the copied view. If the limits fit at a height of 300, a factor
    // of 2 gives 150, which shows things twice as large; RSG_NOZERO keeps the divisor from being
    // 0.
    next.height = view().fittedTo(pointVariable(L"LIMMIN"), pointVariable(L"LIMMAX")).height / factor.number;
    zoomTo(next);
}

} // namespace

Task<> zoom()
{
    Reply reply =
        co_await Question(PromptKind::Point,
                          L"\n窓のコーナーを指定 または [図面全体(A)/オブジェクト範囲(E)/前画面(P)/倍率(S)/窓(W)]: ")
            .orKeywords(L"All Extents Previous Scale Window");
    // The point replaces the keyword, so the window option joins the path of a corner picked at
    // once.
    if (reply.is(L"Window"))
        reply = co_await Question(PromptKind::Point, L"\n最初のコーナーを指定: ").required();

    if (reply.kind == Reply::Kind::Point)
        co_await zoomToWindowFrom(reply.point);
    else if (reply.is(L"Scale"))
        co_await zoomByFactor();
    else if (reply.is(L"All"))
        zoomToAll();
    else if (reply.is(L"Extents"))
        zoomToExtents();
    else if (reply.is(L"Previous") && !zoomToPrevious())
        acedPrompt(L"\n前の画面はありません");
}

} // namespace host::commands
