#include "editor/SelectionSets.h"

#include "editor/PerRun.h"
#include "editor/Values.h"

#include <host/Selection.h>

#include <algorithm>
#include <unordered_map>

namespace host {
namespace {

/// The second half of a set's name, so that no entity's name is taken for one.
constexpr std::int64_t kSetMark = -RTPICKS;

struct NamedSets {
    std::unordered_map<std::int64_t, SelectionSet> byNumber;
    std::int64_t lastNumber = 0;
};

} // namespace

void SelectionSet::add(AcDbObjectId id)
{
    if (m_members.empty())
        m_members.insert(m_ids.begin(), m_ids.end());
    if (m_members.insert(id).second)
        m_ids.push_back(id);
}

void SelectionSet::add(const std::vector<AcDbObjectId>& ids)
{
    for (const AcDbObjectId id : ids)
        add(id);
}

void SelectionSet::remove(const std::vector<AcDbObjectId>& ids)
{
    const std::unordered_set<AcDbObjectId> leaving(ids.begin(), ids.end());
    std::erase_if(m_ids, [&](AcDbObjectId id) { return leaving.contains(id); });
    m_members.clear();
}

void nameSelectionSet(SelectionSet set, ads_name name)
{
    NamedSets& sets = perRun<NamedSets>();
    name[0] = ++sets.lastNumber;
    name[1] = kSetMark;
    sets.byNumber.emplace(name[0], std::move(set));
}

SelectionSet* findSelectionSet(const ads_name name)
{
    if (!name || name[1] != kSetMark)
        return nullptr;
    auto& sets = perRun<NamedSets>().byNumber;
    const auto found = sets.find(name[0]);
    return found == sets.end() ? nullptr : &found->second;
}

int selectionSetCount()
{
    return static_cast<int>(perRun<NamedSets>().byNumber.size());
}

} // namespace host

using namespace host;

int acedSSAdd(const ads_name entity, const ads_name set, ads_name result)
{
    const AcDbObjectId id = entity ? idOf(entity) : AcDbObjectId();
    if ((entity && id.isNull()) || (set && !findSelectionSet(set)))
        return RTERROR;
    if (!set)
        nameSelectionSet({}, result);
    else if (set != result)
        std::copy_n(set, std::extent_v<ads_name>, result);
    if (entity)
        findSelectionSet(result)->add(id);
    return RTNORM;
}

int acedSSLength(const ads_name set, int* length)
{
    const SelectionSet* const found = findSelectionSet(set);
    if (!found)
        return RTERROR;
    *length = static_cast<int>(found->ids().size());
    return RTNORM;
}

int acedSSName(const ads_name set, int index, ads_name entity)
{
    const SelectionSet* const found = findSelectionSet(set);
    if (!found || index < 0 || index >= std::ssize(found->ids()))
        return RTERROR;
    return acdbGetAdsName(entity, found->ids()[index]) == Acad::eOk ? RTNORM : RTERROR;
}

int acedSSFree(const ads_name set)
{
    if (!findSelectionSet(set))
        return RTERROR;
    perRun<NamedSets>().byNumber.erase(set[0]);
    return RTNORM;
}
