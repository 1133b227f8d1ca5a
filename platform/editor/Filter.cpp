/*
 * Turns a filter list into two functions: a test for a single entity and, where possible, a
 * narrowing that fetches candidates from the catalogue and spares a walk through the whole
 * drawing. readGroup() reads the list recursively, partOf() makes both functions for one item, and
 * combine() joins those of a group. A narrowing may offer entities that the test rejects but must
 * not miss one that it accepts, so candidates still have to go through apply().
 */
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
using Property = EntityCatalogue::Property;

// The entities that a part of a filter may let through, and no others, and how many they are; both null when that
// could be any.
struct Narrowing {
    // Only used to compare narrowings by size, so too high a number costs time but does not change
    // the result.
    std::function<std::size_t(EntityCatalogue&)> count;
    std::function<Ids(EntityCatalogue&)> ids;

    explicit operator bool() const { return static_cast<bool>(ids); }
};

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

Ids withoutRepeats(Ids ids)
{
    std::ranges::sort(ids);
    // std::unique() removes equal neighbours only, hence the sort before it.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

// Counting may count an entity twice, when a name is given twice.
Narrowing anyOf(const std::vector<std::wstring>& names, Property property)
{
    // Both functions copy the names, because they outlive the group that these came from.
    return {[=](EntityCatalogue& catalogue) {
                std::size_t count = 0;
                for (const std::wstring& name : names)
                    count += catalogue.count(property, name);
                return count;
            },
            [=](EntityCatalogue& catalogue) {
                Ids found;
                for (const std::wstring& name : names) {
                    const Ids ids = catalogue.find(property, name);
                    found.insert(found.end(), ids.begin(), ids.end());
                }
                // Several names can bring the same entity twice, as when it has extended data of
                // two applications.
                return names.size() > 1 ? withoutRepeats(std::move(found)) : found;
            }};
}

Part partOf(const Group& wanted)
{
    // Commas separate alternatives: "LINE,CIRCLE" lets both types through.
    const auto pieces = split(wanted.text(), L',');
    const std::vector<std::wstring> names(pieces.begin(), pieces.end());
    switch (wanted.code) {
    case code::kType:
        return {[names](const AcDbEntity& entity) { return isAmong(entity.dxfName(), names); },
                anyOf(names, Property::Type)};
    case code::kLayer:
        return {[names](const AcDbEntity& entity) { return isAmong(entity.layer(), names); },
                anyOf(names, Property::Layer)};
    case code::kApplication:
        return {[names](const AcDbEntity& entity) {
                    return std::ranges::any_of(names,
                                               [&](const std::wstring& name) { return hasExtendedData(entity, name); });
                },
                anyOf(names, Property::Application)};
    default:
        // For other codes, one matching group in the entity is enough. Text is compared as a
        // whole, without splitting at commas, and anything else, an empty text included, by value.
        // The catalogue is not asked about these codes, so the narrowing stays empty.
        return {[wanted](const AcDbEntity& entity) {
                    return std::ranges::any_of(groupsOf(entity), [&](const Group& group) {
                        const bool isText = !wanted.text().empty();
                        return group.code == wanted.code &&
                               (isText ? equalsNoCase(group.text(), wanted.text()) : group.value == wanted.value);
                    });
                },
                {}};
    }
}

// All of the parts must let an entity through: the narrowest of them serves. Any of them may: each must narrow.
Narrowing narrowingOf(bool needsOnlyOne, bool negates, std::vector<Narrowing> narrowings)
{
    // When all parts must hold, one that cannot narrow is dropped, since the others still bound
    // the result: "type LINE and some colour" can start from the lines. In an "or" it has to stay,
    // because it could let through entities that no other part offers.
    if (!needsOnlyOne)
        std::erase_if(narrowings, [](const Narrowing& narrowing) { return !narrowing; });
    const bool couldBeAny = std::ranges::any_of(narrowings, [](const Narrowing& narrowing) { return !narrowing; });
    // A negated group accepts what lies outside its parts' candidates, so these are of no use to
    // it.
    if (negates || narrowings.empty() || couldBeAny)
        return {};
    if (narrowings.size() == 1)
        return narrowings.front();
    if (!needsOnlyOne) {
        // The choice is made at each call, as the counts depend on the catalogue's contents then.
        // Given 5000 lines and 12 entities on a layer, the 12 are fetched and the test sorts out
        // the rest.
        const auto narrowest = [narrowings](EntityCatalogue& catalogue) {
            return std::ranges::min(narrowings, {}, [&](const Narrowing& each) { return each.count(catalogue); });
        };
        return {[narrowest](EntityCatalogue& catalogue) { return narrowest(catalogue).count(catalogue); },
                [narrowest](EntityCatalogue& catalogue) { return narrowest(catalogue).ids(catalogue); }};
    }
    return {[narrowings](EntityCatalogue& catalogue) {
                std::size_t count = 0;
                for (const Narrowing& each : narrowings)
                    count += each.count(catalogue);
                return count;
            },
            [narrowings](EntityCatalogue& catalogue) {
                Ids found;
                for (const Narrowing& each : narrowings) {
                    const Ids ids = each.ids(catalogue);
                    found.insert(found.end(), ids.begin(), ids.end());
                }
                // An entity may satisfy several alternatives, for instance by its type and by its
                // layer.
                return withoutRepeats(std::move(found));
            }};
}

// Any opening other than "<or" and "<not" counts as "and". A "not" around several parts lets an
// entity through unless all of them hold: true and false give false, which differs from negates,
// so it passes. With no parts, "and" accepts everything, while "or" and "not" accept nothing.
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
    // The span is shared by reference with the nested calls, so after one returns, reading goes on
    // behind its group.
    std::vector<Part> tests;
    while (!items.empty()) {
        const Group& item = items.front();
        items = items.subspan(1);
        // Any operator that ends in ">" closes the innermost group; it is not compared with the
        // opening. The end of the list closes what is still open.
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
        // Functions that build a list from arguments take 0 as its end, so RTDXF0 stands in for
        // the type's code there. Both must reach the same case in partOf().
        if (group.code == RTDXF0)
            group.code = code::kType;
    }
    std::span<const Group> items = groups;
    // The list as a whole is read as an "and", so without any items it accepts each entity and has
    // no narrowing.
    Part whole = readGroup(L"<and", items);
    m_test = std::move(whole.test);
    m_candidates = std::move(whole.narrowing.ids);
}

std::optional<std::vector<AcDbObjectId>> Filter::candidates(EntityCatalogue& catalogue) const
{
    // Nothing means that the caller has to look through all entities, whereas an empty list means
    // that none can match.
    if (!m_candidates)
        return std::nullopt;
    return m_candidates(catalogue);
}

std::vector<AcDbObjectId> Filter::apply(std::vector<AcDbObjectId> ids) const
{
    // Keeps the order of the ids. One that yields no entity is dropped before the test could
    // dereference it.
    std::erase_if(ids, [this](AcDbObjectId id) {
        const auto* const entity = peek<AcDbEntity>(id);
        return !entity || !m_test(*entity);
    });
    return ids;
}

} // namespace host
