#include "editor/Selecting.h"

#include "database/DatabaseParts.h"
#include "database/EntityCatalogue.h"
#include "editor/CommandLine.h"
#include "editor/Picking.h"
#include "editor/Screen.h"
#include "editor/SelectionSets.h"
#include "editor/Values.h"
#include "system/Text.h"

#include <host/Database.h>
#include <host/Selection.h>

namespace host {
namespace {

using Ids = std::vector<AcDbObjectId>;

Ids takePickFirst()
{
    return std::exchange(overlay().selected, {});
}

/// Shows a selection while it is being made, and afterwards again what was shown before.
class SelectionDisplay {
public:
    SelectionDisplay() = default;
    ~SelectionDisplay() { overlay().selected = std::move(m_before); }
    SelectionDisplay(const SelectionDisplay&) = delete;
    SelectionDisplay& operator=(const SelectionDisplay&) = delete;

    void show(const Ids& ids) const { overlay().selected = ids; }

private:
    Ids m_before = takePickFirst();
};

Ids listOf(std::optional<AcDbObjectId> id)
{
    return id ? Ids{*id} : Ids();
}

Question oppositeCorner(const AcGePoint3d& corner)
{
    return Question(PromptKind::Point, L"\nもう一方のコーナーを指定: ")
        .from(corner, RubberBand::SelectionBox)
        .required();
}

Task<Ids> askForWindow(bool crossing)
{
    const Reply first = co_await Question(PromptKind::Point, L"\n最初のコーナーを指定: ").required();
    const Reply second = co_await oppositeCorner(first.point);
    co_return entitiesIn(Outline::rectangle(first.point, second.point), crossing);
}

/// A click on nothing opens a window, which is a crossing one when it is drawn to the left.
Task<Ids> pickOrOpenWindow(Reply pick)
{
    const auto picked = entityAt(pick.point);
    if (picked || !pick.clicked)
        co_return listOf(picked);
    const Reply second = co_await oppositeCorner(pick.point);
    co_return entitiesIn(Outline::rectangle(pick.point, second.point), second.point.x < pick.point.x);
}

Task<Ids> entitiesMeantBy(Reply step)
{
    if (step.kind == Reply::Kind::Entities)
        co_return std::move(step.entities);
    if (step.is(L"ALL"))
        co_return thawedEntities();
    if (step.is(L"Last"))
        co_return listOf(lastShownEntity());
    if (step.kind == Reply::Kind::Point)
        co_return withTheirGroups(co_await pickOrOpenWindow(step));
    co_return withTheirGroups(co_await askForWindow(step.is(L"Crossing")));
}

Task<> selectInto(Ids& ids, const SelectionRequest& request)
{
    ids = co_await selectEntities(request);
}

/// Nothing when the user cancels.
std::optional<Ids> selectWithUser(const ACHAR* const* prompts, const Filter& filter)
{
    acedInitGet(0, nullptr);
    SelectionRequest request;
    request.filter = filter;
    request.takesPickFirst = true;
    if (prompts && prompts[0])
        request.addPrompt = prompts[0];
    if (prompts && prompts[1])
        request.removePrompt = prompts[1];

    Ids ids;
    if (!Conversation(selectInto(ids, request)).finishWithUser())
        return std::nullopt;
    return ids;
}

std::vector<AcGePoint3d> pointsOf(const void* chain)
{
    std::vector<AcGePoint3d> points;
    for (const auto* item = static_cast<const resbuf*>(chain); item; item = item->rbnext) {
        if (const auto point = pointIn(*item))
            points.push_back(*point);
    }
    return points;
}

/// Everything that the filter lets through, in the order of creation. The drawing's catalogue names the few entities
/// to look at when the filter asks for an application, a layer or a type.
Ids selectEverything(const Filter& filter)
{
    AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
    std::optional<Ids> candidates = working ? filter.candidates(working->parts().catalogue) : std::nullopt;
    if (!candidates)
        return filter.apply(allEntities());
    sortInChainOrder(*candidates);
    return filter.apply(std::move(*candidates));
}

/// Empty for a mode that is unknown, or lacks its points.
Ids selectByMode(std::wstring_view mode, const void* first, const void* second)
{
    if (mode == L"A")
        return thawedEntities();
    if (mode == L"I")
        return takePickFirst();
    if ((mode == L"W" || mode == L"C") && first && second) {
        const auto corner = [](const void* point) { return toPoint(static_cast<const double*>(point)); };
        return entitiesIn(Outline::rectangle(corner(first), corner(second)), mode == L"C");
    }
    if (mode != L"WP" && mode != L"CP" && mode != L"F")
        return {};
    const std::vector<AcGePoint3d> points = pointsOf(first);
    if (points.empty())
        return {};
    return entitiesIn(mode == L"F" ? Outline::fence(points) : Outline::polygon(points), mode != L"WP");
}

} // namespace

Task<Ids> selectEntities(const SelectionRequest& request)
{
    if (request.takesPickFirst) {
        if (Ids picked = request.filter.apply(takePickFirst()); !picked.empty())
            co_return picked;
    }

    const SelectionDisplay display;
    SelectionSet set;
    bool removing = false;
    do {
        Question question(PromptKind::Selection, removing ? request.removePrompt : request.addPrompt);
        const Reply step = co_await question.orKeywords(L"Window Crossing ALL Last Add Remove");
        if (step.isEnter())
            break;
        if (step.is(L"Add") || step.is(L"Remove")) {
            removing = step.is(L"Remove");
            continue;
        }
        const Ids meant = request.filter.apply(co_await entitiesMeantBy(step));
        if (removing)
            set.remove(meant);
        else
            set.add(meant);
        display.show(set.ids());
    } while (!request.endsAfterOneStep);
    co_return set.ids();
}

Task<Ids> selectEntities()
{
    SelectionRequest request;
    request.takesPickFirst = !isCommandDriven();
    co_return co_await selectEntities(request);
}

} // namespace host

int acedSSGet(const ACHAR* mode, const void* first, const void* second, const resbuf* filter, ads_name set)
{
    using namespace host;
    const std::wstring name = upperCase(trimmed(mode ? mode : L"", L"_"));
    const bool hasPrompts = name == L":$";
    const Filter test(filter);

    std::optional<Ids> ids;
    if (name.empty() || hasPrompts)
        ids = selectWithUser(hasPrompts ? static_cast<const ACHAR* const*>(first) : nullptr, test);
    else if (name == L"X")
        ids = selectEverything(test);
    else
        ids = test.apply(selectByMode(name, first, second));

    if (!ids)
        return RTCAN;
    if (ids->empty())
        return RTERROR;
    nameSelectionSet(SelectionSet(std::move(*ids)), set);
    return RTNORM;
}
