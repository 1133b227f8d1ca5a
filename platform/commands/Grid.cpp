/*
 * Sets the grid spacing, as one number for both axes or, with Aspect, one for each, and then turns
 * the grid on through GRIDMODE. Enter at the first prompt changes neither variable.
 */
#include "commands/Bodies.h"

#include "editor/SystemVariables.h"

namespace host::commands {
namespace {

Task<double> askForSpacing(const wchar_t* axis, double present)
{
    const std::wstring prompt = format(L"\n%s 方向の間隔を指定 <%g>: ", axis, present);
    const Reply reply = co_await Question(PromptKind::Real, prompt).withFlags(RSG_NONEG);
    co_return reply.numberOr(present);
}

} // namespace

Task<> grid()
{
    AcGePoint3d spacing = pointVariable(L"GRIDUNIT");
    const Reply reply = co_await Question(PromptKind::Real, L"\nグリッド間隔を指定 または [縦横比(A)]: ")
                            .orKeywords(L"Aspect")
                            .withFlags(RSG_NONEG);
    if (reply.isEnter())
        co_return;
    if (reply.is(L"Aspect")) {
        // Enter keeps an axis at its present value, and z stays as read from GRIDUNIT; a single
        // number such as 10 stores (10, 10, 0) instead.
        spacing.x = co_await askForSpacing(L"X", spacing.x);
        spacing.y = co_await askForSpacing(L"Y", spacing.y);
    } else {
        spacing.set(reply.number, reply.number, 0);
    }
    setPointVariable(L"GRIDUNIT", spacing);
    setIntegerVariable(L"GRIDMODE", 1);
}

} // namespace host::commands
