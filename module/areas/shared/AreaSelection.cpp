/*
 * Asks for figures that carry an application's data and turns the answer into lists of ids. Both
 * public functions go through askForTagged, which keeps giving up apart from picking nothing. For
 * the figures to list, an empty answer means all visible ones; for those to subtract, it means
 * none.
 */
#include "areas/shared/AreaSelection.h"

#include "areas/shared/AreaTag.h"
#include "wrap/ResbufPtr.h"
#include "wrap/editor/CVykUI.h"

#include <host/DxfCodes.h>

#include <unordered_set>

namespace {

constexpr const wchar_t* kAskFigures = L"\nオブジェクトを選択して下さい(Enter=全選択):";
constexpr const wchar_t* kAskSubtracted = L"\n減算する領域があれば選択してください:";

// False when the user gives up; selecting nothing is an answer.
bool askForTagged(const CString& appName, const wchar_t* prompt, AcDbObjectIdArray& ids)
{
    ids = {};
    const ResbufPtr pFilter(acutBuildList(AcDb::kDxfRegAppName, appName.GetString()));
    const VykUiResult result = CVykUI::selectWithPrompt(prompt, ids, pFilter.get());
    // A keyword counts as giving up too. Any other result is an answer, and `ids` may then be
    // empty.
    return result != VykUiResult::Cancelled && result != VykUiResult::Keyword;
}

} // namespace

AreaSelectionResult selectTaggedOrAll(const CString& appName, AcDbObjectIdArray& ids, const wchar_t* prompt)
{
    if (!askForTagged(appName, prompt ? prompt : kAskFigures, ids))
        return AreaSelectionResult::Cancelled;
    // Reached by Enter alone. When the drawing has no visible tagged figure either, the result is
    // NothingToList.
    if (ids.isEmpty())
        ids = selectTaggedEntities(appName);
    return ids.isEmpty() ? AreaSelectionResult::NothingToList : AreaSelectionResult::Selected;
}

AreaSelectionResult selectAreaFigures(const CString& appName, AcDbObjectIdArray& addIds, AcDbObjectIdArray& subtractIds,
                                      const wchar_t* addPrompt, const wchar_t* subtractPrompt)
{
    addIds = subtractIds = {};
    AcDbObjectIdArray selected;
    if (const auto result = selectTaggedOrAll(appName, selected, addPrompt); result != AreaSelectionResult::Selected)
        return result;
    // Cancelling here gives up the whole selection, with `addIds` still empty.
    if (!askForTagged(appName, subtractPrompt ? subtractPrompt : kAskSubtracted, subtractIds))
        return AreaSelectionResult::Cancelled;

    // The set serves the lookup only, and `addIds` keeps the order of the first selection. Picking
    // 1, 2, 3 and then 2, 5 gives 1, 3 to add and 2, 5 to subtract. The result is Selected even if
    // nothing is left to add.
    const std::unordered_set<AcDbObjectId> subtracted(subtractIds.begin(), subtractIds.end());
    for (const AcDbObjectId id : selected) {
        if (!subtracted.contains(id))
            addIds.append(id);
    }
    return AreaSelectionResult::Selected;
}
