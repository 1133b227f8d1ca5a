#include "editor/Filter.h"

#include "database/Access.h"
#include "database/GroupCodes.h"
#include "database/ObjectExtras.h"
#include "system/Text.h"

#include <algorithm>

namespace host {
namespace {

using Test = Filter::Test;

constexpr int kOperatorCode = -4;
constexpr int kExtendedDataCode = -3;

bool isAmong(std::wstring_view name, const std::vector<std::wstring>& names)
{
    return std::ranges::any_of(names, [name](const std::wstring& each) { return equalsNoCase(each, name); });
}

Test testOf(const Group& wanted)
{
    const auto pieces = split(wanted.text(), L',');
    const std::vector<std::wstring> names(pieces.begin(), pieces.end());
    switch (wanted.code) {
    case code::kType:
        return [names](const AcDbEntity& entity) { return isAmong(entity.dxfName(), names); };
    case code::kLayer:
        return [names](const AcDbEntity& entity) { return isAmong(entity.layer(), names); };
    case code::kApplication:
        return [names](const AcDbEntity& entity) {
            return std::ranges::any_of(names, [&](const std::wstring& name) { return hasExtendedData(entity, name); });
        };
    default:
        return [wanted](const AcDbEntity& entity) {
            return std::ranges::any_of(groupsOf(entity), [&](const Group& group) {
                const bool isText = !wanted.text().empty();
                return group.code == wanted.code &&
                       (isText ? equalsNoCase(group.text(), wanted.text()) : group.value == wanted.value);
            });
        };
    }
}

Test combine(std::wstring_view opening, std::vector<Test> tests)
{
    const bool needsOnlyOne = equalsNoCase(opening, L"<or");
    const bool negates = equalsNoCase(opening, L"<not");
    return [=, tests = std::move(tests)](const AcDbEntity& entity) {
        const auto holds = [&](const Test& test) { return test(entity); };
        return needsOnlyOne ? std::ranges::any_of(tests, holds) : std::ranges::all_of(tests, holds) != negates;
    };
}

/// Takes items from the front, up to the one that closes the group.
Test readGroup(std::wstring_view opening, std::span<const Group>& items)
{
    std::vector<Test> tests;
    while (!items.empty()) {
        const Group& item = items.front();
        items = items.subspan(1);
        if (item.code == kOperatorCode && item.text().ends_with(L'>'))
            break;
        if (item.code == kOperatorCode)
            tests.push_back(readGroup(item.text(), items));
        else if (item.code != kExtendedDataCode)
            tests.push_back(testOf(item));
    }
    return combine(opening, std::move(tests));
}

} // namespace

Filter::Filter(const resbuf* list)
{
    Groups groups = fromChain(list);
    for (Group& group : groups) {
        if (group.code == RTDXF0)
            group.code = code::kType;
    }
    std::span<const Group> items = groups;
    m_test = readGroup(L"<and", items);
}

std::vector<AcDbObjectId> Filter::apply(std::vector<AcDbObjectId> ids) const
{
    std::erase_if(ids, [this](AcDbObjectId id) {
        const auto* const entity = peek<AcDbEntity>(id);
        return !entity || !m_test(*entity);
    });
    return ids;
}

} // namespace host
