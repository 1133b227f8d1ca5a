/*
 * Builds the groups of the CLASSES section from the records that were kept and the host's own
 * declarations. The kept groups are cut into records at each type group, and a record type seen
 * before is dropped. One set of record types serves both passes, so a declaration that was read
 * wins over the host's own for the same type.
 */
#include "dxf/Classes.h"

#include <algorithm>
#include <set>

namespace host::dxf {
namespace {

constexpr int kRecordType = 1;
constexpr int kClassName = 2;
constexpr int kApplicationName = 3;
constexpr int kProxyRights = 90;
constexpr int kInstanceCount = 91;
constexpr int kWasProxy = 280;
constexpr int kIsEntity = 281;

struct Declaration {
    const wchar_t* recordType;
    const wchar_t* className;
    std::int64_t proxyRights = 0;
    bool isEntity = false;
};

constexpr Declaration kHostClasses[] = {
    {L"ACDBDICTIONARYWDFLT", L"AcDbDictionaryWithDefault"},
    {L"ACDBPLACEHOLDER", L"AcDbPlaceHolder"},
    {L"LAYOUT", L"AcDbLayout"},
    {L"SORTENTSTABLE", L"AcDbSortentsTable"},
    {L"TABLESTYLE", L"AcDbTableStyle", 4095},
    {L"ACAD_TABLE", L"AcDbTable", 1025, true},
};

void append(Groups& classes, const Declaration& declaration)
{
    classes.insert(classes.end(), {{code::kType, std::wstring(L"CLASS")},
                                   {kRecordType, std::wstring(declaration.recordType)},
                                   {kClassName, std::wstring(declaration.className)},
                                   {kApplicationName, std::wstring(L"ObjectDBX Classes")},
                                   {kProxyRights, declaration.proxyRights},
                                   {kInstanceCount, std::int64_t{0}},
                                   {kWasProxy, std::int64_t{0}},
                                   {kIsEntity, std::int64_t{declaration.isEntity}}});
}

// Files before R2004 lack the count of instances.
void append(Groups& classes, GroupList record)
{
    for (const Group& group : record) {
        classes.push_back(group);
        // The count goes straight after the rights: codes 90, 280, 281 become 90, 91, 280, 281. A
        // record that has its count is copied as it is.
        if (group.code == kProxyRights && !record.find(kInstanceCount))
            classes.push_back({kInstanceCount, std::int64_t{0}});
    }
}

} // namespace

Groups currentClasses(GroupList kept)
{
    Groups classes;
    std::set<std::wstring> declared;
    for (auto first = kept.begin(); first != kept.end();) {
        // The search starts after the record's own type group, which it would otherwise find at
        // once, leaving an empty record and a loop that never moves on. The last record ends with
        // the list.
        const auto end =
            std::find_if(first + 1, kept.end(), [](const Group& group) { return group.code == code::kType; });
        if (const GroupList record(first, end); declared.insert(record.text(kRecordType)).second)
            append(classes, record);
        first = end;
    }
    for (const Declaration& declaration : kHostClasses) {
        // After a kept LAYOUT record, for example, the host's LAYOUT is not added.
        if (!declared.contains(declaration.recordType))
            append(classes, declaration);
    }
    return classes;
}

} // namespace host::dxf
