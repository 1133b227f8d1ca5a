#include "tools/edit/groups/CcmdGRP.h"

#include "common/input/Selecting.h"
#include "wrap/CVykUtil.h"
#include "wrap/database/CVykGroup.h"
#include "wrap/editor/CVykUI.h"

#include <host/Input.h>
#include <host/MessageBox.h>

#include <algorithm>
#include <set>

namespace {

const ACHAR* const kGroupObjectsPrompt = L"\nグループオブジェクトを選択して下さい";
const ACHAR* const kNewNamePrompt = L"\n新しいグループ名を入力して下さい";

bool select(const ACHAR* prompt, AcDbObjectIdArray& ids)
{
    return CVykUI::selectWithPrompt(prompt, ids) == VykUiResult::Normal;
}

// The names of the groups that hold any of the objects, each once and sorted.
std::set<CString> groupsHolding(const AcDbObjectIdArray& ids)
{
    std::set<CString> names;
    for (const AcDbObjectId id : ids) {
        CStringArray holding;
        CVykGroup::getGroupsContainingId(id, holding);
        names.insert(holding.begin(), holding.end());
    }
    return names;
}

CStringArray toArray(const std::set<CString>& names)
{
    CStringArray array;
    for (const CString& name : names)
        array.Add(name);
    return array;
}

bool takeSelection(AcDbObjectIdArray& ids)
{
    return selectWithPickFirst(ids, L"\nオブジェクトを選択して下さい:") == VykUiResult::Normal;
}

} // namespace

bool CcmdGRP::execute(int mode)
{
    switch (mode) {
    case AddGroup:
        return addGroup();
    case AddToGroups:
        return addToGroups();
    case RemoveFromGroups:
        return removeFromGroups();
    case DissolveGroups:
        return dissolveGroups();
    case RenameGroups:
        return renameGroups();
    default:
        return false;
    }
}

bool CcmdGRP::addGroup()
{
    CStringArray existing;
    CVykGroup::getNames(existing);
    CString name;
    bool redefine = false;
    for (;;) {
        if (CVykUI::getString(kNewNamePrompt, name) == VykUiResult::Cancelled)
            return true;
        if (name.IsEmpty())
            continue;
        // Group names ignore case in the drawing, so another spelling of one is the same group.
        redefine = std::ranges::any_of(existing, [&name](const CString& other) { return !other.CompareNoCase(name); });
        if (!redefine || AfxMessageBox(L"\n再定義しますか？ [Y/N]:", MB_YESNO) == IDYES)
            break;
    }
    AcDbObjectIdArray ids;
    if (!select(L"\nオブジェクトを選択して下さい:", ids))
        return true;
    if (redefine)
        CVykGroup::removeGroup(name);
    return succeeded(CVykGroup::create(name, ids));
}

CStringArray CcmdGRP::pickGroups(const ACHAR* prompt)
{
    AcDbObjectIdArray ids;
    if (!select(prompt ? prompt : kGroupObjectsPrompt, ids))
        return {};
    return toArray(groupsHolding(ids));
}

bool CcmdGRP::addToGroups()
{
    const CStringArray groups = pickGroups();
    AcDbObjectIdArray ids;
    if (groups.IsEmpty() || !select(L"\n追加オブジェクトを選択して下さい", ids))
        return true;
    for (const CString& group : groups) {
        for (const AcDbObjectId id : ids) {
            if (!CVykGroup::hasEntityId(group, id))
                CVykGroup::appendEntityId(group, id);
        }
    }
    return true;
}

bool CcmdGRP::removeFromGroups()
{
    const CStringArray groups = pickGroups();
    if (groups.IsEmpty())
        return true;
    AcDbObjectIdArray removed;
    for (AcDbObjectId id; CVykUI::pickObjectId(L"\n除外オブジェクトを選択して下さい", id) == VykUiResult::Normal;)
        removed.append(id);
    for (const CString& group : groups) {
        for (const AcDbObjectId id : removed) {
            if (CVykGroup::hasEntityId(group, id))
                CVykGroup::removeEntityId(group, id);
        }
    }
    return true;
}

bool CcmdGRP::dissolveGroups()
{
    AcDbObjectIdArray ids;
    if (!select(kGroupObjectsPrompt, ids))
        return true;
    for (const CString& group : groupsHolding(ids))
        CVykGroup::removeGroup(group);
    return true;
}

bool CcmdGRP::renameGroups()
{
    AcDbObjectIdArray ids;
    if (!select(kGroupObjectsPrompt, ids))
        return true;
    for (const CString& group : groupsHolding(ids)) {
        for (;;) {
            CString answer;
            const VykUiResult result = CVykUI::getString(CString(kNewNamePrompt) + L"<" + group + L">:", answer);
            if (result == VykUiResult::Cancelled)
                return true;
            if (result != VykUiResult::Normal || answer.IsEmpty() || succeeded(CVykGroup::rename(group, answer)))
                break;
            acutPrintf(L"\n指定のグループ名に変更できません。");
        }
    }
    return true;
}

bool CcmdGRPEx::execute(int mode)
{
    switch (mode) {
    case CreateAnonymous:
        return createAnonymousGroups();
    case RemoveGroupsOfSelection:
        return removeGroupsOfSelection();
    case GroupDialog:
        CVykUtil::cancelAndPostCommand(L"_GROUP");
        return true;
    default:
        return false;
    }
}

bool CcmdGRPEx::createAnonymousGroups()
{
    for (AcDbObjectIdArray ids; takeSelection(ids);) {
        AcDbObjectId groupId;
        CString name;
        if (succeeded(CVykGroup::createAndGetId(nullptr, ids, groupId)) &&
            succeeded(CVykGroup::getNameById(groupId, name)))
            acutPrintf(L"[%s] created.\n", name.GetString());
    }
    return true;
}

bool CcmdGRPEx::removeGroupsOfSelection()
{
    for (AcDbObjectIdArray ids; takeSelection(ids);) {
        for (const CString& group : groupsHolding(ids)) {
            if (succeeded(CVykGroup::removeGroup(group)))
                acutPrintf(L"[%s] removed.\n", group.GetString());
        }
    }
    return true;
}
