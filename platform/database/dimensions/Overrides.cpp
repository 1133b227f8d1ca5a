/*
 * Keeps overrides as a flat list inside a dimension's extended data: the name DSTYLE, an opening
 * brace, pairs of variable code and value, and a closing brace. findList locates the pairs and
 * PairList::find searches them. Both writers edit a copy of the application's data and store it
 * whole, which preserves the groups outside the list. The indices are valid only until that copy
 * is edited.
 */
#include "database/dimensions/Overrides.h"

#include "database/Access.h"
#include "database/DatabaseParts.h"
#include "database/ObjectExtras.h"
#include "database/dimensions/DimVarTable.h"

#include <algorithm>

namespace host {
namespace {

constexpr std::wstring_view kApplication = L"ACAD";
constexpr const wchar_t* kListName = L"DSTYLE";
constexpr int kText = 1000;
constexpr int kBrace = 1002;
constexpr int kHandle = 1005;
constexpr int kReal = 1040;
constexpr int kInteger = 1070;
constexpr std::size_t kHeadLength = 2; // the list's name and its opening brace

// The pairs of a variable's code and its value, as indices into the application's data.
struct PairList {
    // Index of the first pair's code, while end is that of the closing brace. In DSTYLE, {, 140,
    // 2.5, } they are 2 and 4.
    std::size_t begin;
    std::size_t end;

    // The index of the variable's value.
    std::optional<std::size_t> find(GroupList data, DimVar which) const
    {
        // Steps by pairs so that an integer value is not mistaken for a code. A code without a
        // value at the end is passed over.
        for (std::size_t i = begin; i + 1 < end; i += 2) {
            if (data[i].integer() == static_cast<int>(which))
                return i + 1;
        }
        return std::nullopt;
    }
};

std::optional<PairList> findList(GroupList data)
{
    const auto name = std::ranges::find(data, kListName, &Group::text);
    // Also covers a missing name, where the distance is 0. At least one group must follow the
    // opening brace.
    if (data.end() - name <= std::ptrdiff_t{kHeadLength})
        return std::nullopt;
    // The first brace after the opening one ends the list; a list without one counts as absent.
    const auto end = std::ranges::find(name + kHeadLength, data.end(), kBrace, &Group::code);
    if (end == data.end())
        return std::nullopt;
    return PairList{static_cast<std::size_t>(name - data.begin()) + kHeadLength,
                    static_cast<std::size_t>(end - data.begin())};
}

Group groupOf(const DimValue& value)
{
    if (const auto* number = std::get_if<int>(&value))
        return {kInteger, std::int64_t{*number}};
    if (const auto* size = std::get_if<double>(&value))
        return {kReal, *size};
    if (const auto* text = std::get_if<std::wstring>(&value))
        return {kText, *text};
    // An id is stored as the text of its handle, which overrideOf turns back into an id.
    ACHAR digits[AcDbHandle::kStrSiz];
    std::get<AcDbObjectId>(value).handle().getIntoAsciiBuffer(digits);
    return {kHandle, std::wstring(digits)};
}

Groups dataOf(const AcDbObject& dimension)
{
    const GroupList data = extendedDataOf(dimension, kApplication);
    return {data.begin(), data.end()};
}

} // namespace

std::optional<DimValue> overrideOf(const AcDbObject& dimension, DimVar which)
{
    const GroupList data = extendedDataOf(dimension, kApplication);
    const std::optional<PairList> list = findList(data);
    const std::optional<std::size_t> index = list ? list->find(data, which) : std::nullopt;
    if (!index)
        return std::nullopt;
    Group group = data[*index];
    // The table's conversion is given an id, not a handle's text, so the handle is looked up
    // first. This is why the group is a copy.
    if (const AcDbDatabase* database = databaseOrWorking(dimension); database && group.code == kHandle)
        group.value = database->parts().objects.find(AcDbHandle(group.text().c_str()));
    return infoOf(which).valueOf(group);
}

Acad::ErrorStatus setOverride(AcDbObject& dimension, DimVar which, const DimValue& value)
{
    Groups data = dataOf(dimension);
    // An empty list is appended after whatever else the application has stored.
    if (!findList(data))
        data.insert(data.end(), {groupOf(kListName), {kBrace, std::wstring(L"{")}, {kBrace, std::wstring(L"}")}});
    // Searched anew, because the list may only just have been added.
    const PairList list = *findList(data);
    // An existing value is replaced in place, so a variable gets no second pair. A new pair goes
    // in front of the closing brace, which moves from index 4 to 6 in a list with one pair.
    if (const std::optional<std::size_t> index = list.find(data, which))
        data[*index] = groupOf(value);
    else
        data.insert(data.begin() + list.end, {groupOf(static_cast<int>(which)), groupOf(value)});
    return setExtendedData(dimension, kApplication, data);
}

Acad::ErrorStatus clearOverrides(AcDbObject& dimension)
{
    Groups data = dataOf(dimension);
    const std::optional<PairList> list = findList(data);
    if (!list)
        return Acad::eOk;
    // Starts at the list's name and takes in the closing brace, hence the 2 before and the 1
    // after.
    data.erase(data.begin() + list->begin - kHeadLength, data.begin() + list->end + 1);
    return setExtendedData(dimension, kApplication, data);
}

} // namespace host
