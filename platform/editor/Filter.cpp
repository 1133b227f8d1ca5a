#include "editor/Filter.h"

#include "database/Access.h"
#include "database/EntityCatalogue.h"
#include "database/GroupCodes.h"
#include "database/ObjectExtras.h"
#include "system/Text.h"

#include <algorithm>

namespace host {
namespace {

using Test = Filter::Test;
using Ids = std::vector<AcDbObjectId>;
// The entities that a part of a filter may let through, and no others; null when that could be any.
using Narrowing = std::function<std::optional<Ids>(EntityCatalogue&)>;

struct Part {
    Test test;
    Narrowing narrowing;
};

constexpr int kOperatorCode = -4;
constexpr int kExtendedDataCode = -3;

bool isAmong(std::wstring_view name, const std::vector<std::wstring>& names)
{
    return std::ranges::any_of(names, [name](const std::wstring& each) { return equalsNoCase(each, name); });
}

template <class Ask>
Narrowing anyOf(std::vector<std::wstring> names, Ask ask)
{
    return [names = std::move(names), ask](EntityCatalogue& catalogue) -> std::optional<Ids> {
        Ids found;
        for (const std::wstring& name : names) {
            const Ids ids = (catalogue.*ask)(name);
            found.insert(found.end(), ids.begin(), ids.end());
        }
        // A name given twice would give its entities twice.
        if (names.size() > 1) {
            std::ranges::sort(found);
            found.erase(std::unique(found.begin(), found.end()), found.end());
        }
        return found;
    };
}

Part partOf(const Group& wanted)
{
    const auto pieces = split(wanted.text(), L',');
    const std::vector<std::wstring> names(pieces.begin(), pieces.end());
    switch (wanted.code) {
    case code::kType:
        return {[names](const AcDbEntity& entity) { return isAmong(entity.dxfName(), names); },
                anyOf(names, &EntityCatalogue::ofType)};
    case code::kLayer:
        return {[names](const AcDbEntity& entity) { return isAmong(entity.layer(), names); },
                anyOf(names, &EntityCatalogue::onLayer)};
    case code::kApplication:
        return {[names](const AcDbEntity& entity) {
                    return std::ranges::any_of(names,
                                               [&](const std::wstring& name) { return hasExtendedData(entity, name); });
                },
                anyOf(names, &EntityCatalogue::withApplication)};
    default:
        return {[wanted](const AcDbEntity& entity) {
                    return std::ranges::any_of(groupsOf(entity), [&](const Group& group) {
                        const bool isText = !wanted.text().empty();
                        return group.code == wanted.code &&
                               (isText ? equalsNoCase(group.text(), wanted.text()) : group.value == wanted.value);
                    });
                },
                nullptr};
    }
}

// All of the parts must let an entity through: the narrowest of them serves. Any of them may: each must narrow.
Narrowing narrowingOf(bool needsOnlyOne, bool negates, std::vector<Narrowing> narrowings)
{
    std::erase_if(narrowings, [needsOnlyOne](const Narrowing& narrowing) { return !narrowing && !needsOnlyOne; });
    const bool isAny = std::ranges::any_of(narrowings, [](const Narrowing& narrowing) { return !narrowing; });
    if (negates || narrowings.empty() || isAny)
        return nullptr;
    return [needsOnlyOne, narrowings = std::move(narrowings)](EntityCatalogue& catalogue) -> std::optional<Ids> {
        std::optional<Ids> result;
        for (const Narrowing& narrowing : narrowings) {
            std::optional<Ids> ids = narrowing(catalogue);
            if (!needsOnlyOne) {
                if (!result || ids->size() < result->size())
                    result = std::move(ids);
                continue;
            }
            if (!result)
                result.emplace();
            result->insert(result->end(), ids->begin(), ids->end());
        }
        if (needsOnlyOne) {
            std::ranges::sort(*result);
            result->erase(std::unique(result->begin(), result->end()), result->end());
        }
        return result;
    };
}

Part combine(std::wstring_view opening, std::vector<Part> parts)
{
    const bool needsOnlyOne = equalsNoCase(opening, L"<or");
    const bool negates = equalsNoCase(opening, L"<not");
    std::vector<Test> tests;
    std::vector<Narrowing> narrowings;
    for (Part& part : parts) {
        tests.push_back(std::move(part.test));
        narrowings.push_back(std::move(part.narrowing));
    }
    Test test = [=, tests = std::move(tests)](const AcDbEntity& entity) {
        const auto holds = [&](const Test& each) { return each(entity); };
        return needsOnlyOne ? std::ranges::any_of(tests, holds) : std::ranges::all_of(tests, holds) != negates;
    };
    return {std::move(test), narrowingOf(needsOnlyOne, negates, std::move(narrowings))};
}

/// Takes items from the front, up to the one that closes the group.
Part readGroup(std::wstring_view opening, std::span<const Group>& items)
{
    std::vector<Part> tests;
    while (!items.empty()) {
        const Group& item = items.front();
        items = items.subspan(1);
        if (item.code == kOperatorCode && item.text().ends_with(L'>'))
            break;
        if (item.code == kOperatorCode)
            tests.push_back(readGroup(item.text(), items));
        else if (item.code != kExtendedDataCode)
            tests.push_back(partOf(item));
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
    Part whole = readGroup(L"<and", items);
    m_test = std::move(whole.test);
    m_narrowing = std::move(whole.narrowing);
}

std::optional<std::vector<AcDbObjectId>> Filter::candidates(EntityCatalogue& catalogue) const
{
    if (!m_narrowing)
        return std::nullopt;
    return m_narrowing(catalogue);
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
