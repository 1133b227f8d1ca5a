/*
 * Runs the prompts that the dimension commands share and appends their results. A new dimension
 * takes two origins, then a loop in which each cursor move passes through the caller's follower
 * and shows the dimension, not yet appended, as a preview. Chains keep a list of ids, the existing
 * dimension first, and derive the next dimension from its ends through nextInChain. Preview and
 * appended dimension both come from that function, so they follow the same rule.
 */
#include "commands/Dimensioning.h"

#include "commands/Bodies.h"
#include "database/Access.h"
#include "editor/Drawing.h"
#include "editor/Screen.h"

#include <host/Blocks.h>
#include <host/Database.h>

#include <algorithm>

namespace host::commands {
namespace {

// A dimension that only shows where the next one would go; it is never appended.
void showPreview(const LinearDimension& dimension)
{
    // Holds the address, not a copy: the dimension must stay alive while it is shown.
    overlay().preview.entity = &dimension;
}

std::unique_ptr<LinearDimension> copyOf(const LinearDimension& dimension)
{
    auto* const copy = static_cast<LinearDimension*>(dimension.clone());
    return std::unique_ptr<LinearDimension>(copy);
}

bool isChainable(AcDbObjectId id)
{
    return LinearDimension::of(peek(id)) != nullptr;
}

AcDbObjectId newestChainableDimension()
{
    const auto* const space = peek<AcDbBlockTableRecord>(drawing().currentSpaceId());
    if (!space)
        return {};
    const std::vector<AcDbObjectId> ids = space->entityIds();
    // Searched from the back, so the last match in the block's order wins.
    const auto newest = std::find_if(ids.rbegin(), ids.rend(), isChainable);
    return newest == ids.rend() ? AcDbObjectId() : *newest;
}

Task<AcDbObjectId> pickDimension()
{
    for (;;) {
        const Reply pick = co_await Question(PromptKind::Entity, L"\n継続する寸法を選択: ").required();
        if (!pick.entities.empty() && isChainable(pick.entities.front()))
            co_return pick.entities.front();
        // A wrong pick ends a command driven by a module, while a user is asked again.
        if (isCommandDriven())
            throw CommandFailure(L"長さ寸法を選択してください");
        acutPrintf(L"\n長さ寸法を選択してください");
    }
}

// The unit normal of the dimension line, on the side away from the extension-line origins.
AcGeVector3d outwards(const LinearDimension& dimension)
{
    AcGeVector3d normal = dimension.direction().perpVector();
    // The perpendicular may point to either side, so the way from the second origin to the
    // dimension line settles its sign. A line right on that origin gives zero and keeps the normal
    // as it is.
    if (normal.dotProduct(dimension.dimLinePoint() - dimension.xLine2Point()) < 0)
        normal = -normal;
    return normal;
}

// Baseline dimensions stack outwards by the style's spacing, continued ones keep the previous line.
std::unique_ptr<LinearDimension> nextInChain(const LinearDimension& previous, const LinearDimension& base,
                                             const AcGePoint3d& origin, ChainRule rule)
{
    auto next = copyOf(previous);
    const AcGePoint3d first = rule.fromFirstOrigin ? base.xLine1Point() : previous.xLine2Point();
    const AcGeVector3d offset = previous.dimLinePoint() - previous.xLine2Point();
    next->setXLine1Point(first);
    next->setXLine2Point(origin);
    AcGePoint3d linePoint = previous.dimLinePoint();
    // An aligned line keeps its offset from the second origin, so it moves with the new one; a
    // rotated line stays on the previous line's point.
    if (AcDbAlignedDimension::cast(next.get()))
        linePoint = origin + offset;
    // With a spacing of 4 and a scale of 2, each baseline dimension lies 8 further out than the
    // previous one.
    if (rule.fromFirstOrigin)
        linePoint += outwards(previous) * (previous.real(DimVar::Dli) * previous.dimscale());
    next->setDimLinePoint(linePoint);
    // The clone carries the previous dimension's text, which need not fit the new measurement.
    next->setDimensionText(L"");
    return next;
}

} // namespace

Task<Origins> askForOrigins()
{
    const Reply first = co_await Question(PromptKind::Point, L"\n1本目の寸法補助線の起点を指定: ").required();
    const Reply second =
        co_await Question(PromptKind::Point, L"\n2本目の寸法補助線の起点を指定: ").from(first.point).required();
    co_return Origins{first.point, second.point};
}

Task<> askForDimensionLine(LinearDimension& dimension, LineFollower& follow, std::wstring prompt, std::wstring others,
                           std::function<Task<>(const std::wstring& keyword)> handle)
{
    for (;;) {
        Question question(PromptKind::Point, prompt);
        question.orKeywords(others.empty() ? L"Text" : L"Text " + others)
            .required()
            .tracking([&](const AcGePoint3d& cursor) {
                follow(dimension, cursor);
                showPreview(dimension);
            });
        const Reply reply = co_await question;
        if (reply.kind == Reply::Kind::Point) {
            // Applied once more, since the dimension still stands where the last cursor move left
            // it, if there was one.
            follow(dimension, reply.point);
            co_return;
        }
        if (reply.is(L"Text")) {
            double measured = 0;
            dimension.measurement(measured);
            const Reply text =
                co_await Question(PromptKind::Text, format(L"\n寸法値を入力 <%g>: ", measured)).takingSpaces();
            dimension.setDimensionText(text.isEnter() ? L"" : text.text.c_str());
        } else if (handle) {
            co_await handle(reply.text);
        }
    }
}

AcDbObjectId appendDimension(std::unique_ptr<LinearDimension> dimension)
{
    dimension->setDatabaseDefaults(&drawing());
    double measured = 0;
    // Measured before the append, which takes the dimension away.
    dimension->measurement(measured);
    const AcDbObjectId id = appendEntity(drawing().currentSpaceId(), std::move(dimension));
    if (id.isNull())
        throw CommandFailure(L"寸法を作成できません");
    acutPrintf(L"\n寸法値 = %g", measured);
    return id;
}

Task<> chainDimensions(ChainRule rule)
{
    AcDbObjectId base = newestChainableDimension();
    if (base.isNull())
        base = co_await pickDimension();
    std::vector<AcDbObjectId> chain{base};
    for (;;) {
        // Looked up afresh each round, as the chain's ends change; an id that no longer yields a
        // linear dimension ends the command.
        const auto* const last = LinearDimension::of(peek(chain.back()));
        const auto* const first = LinearDimension::of(peek(rule.fromFirstOrigin ? chain.front() : chain.back()));
        if (!last || !first)
            co_return;
        std::unique_ptr<LinearDimension> preview;
        Question question(PromptKind::Point, L"\n2本目の寸法補助線の起点を指定 または [元に戻す(U)/選択(S)] <終了>: ");
        question.orKeywords(L"Undo Select").tracking([&, last, first](const AcGePoint3d& cursor) {
            preview = nextInChain(*last, *first, cursor, rule);
            showPreview(*preview);
        });
        const Reply reply = co_await question;
        if (reply.isEnter())
            co_return;
        if (reply.is(L"Select")) {
            const AcDbObjectId picked = co_await pickDimension();
            // Starts a new chain: dimensions appended before stay, but Undo no longer reaches
            // them.
            chain.assign(1, picked);
        } else if (reply.is(L"Undo")) {
            // The dimension that the chain started from was there before it, so Undo never erases
            // it.
            if (chain.size() > 1) {
                if (const Opened undone(chain.back(), AcDb::kForWrite); undone)
                    undone->erase();
                chain.pop_back();
            }
        } else if (reply.kind == Reply::Kind::Point) {
            chain.push_back(appendDimension(nextInChain(*last, *first, reply.point, rule)));
        }
    }
}

} // namespace host::commands
