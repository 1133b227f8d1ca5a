#include "dxf/Classes.h"

#include <algorithm>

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

bool declares(GroupList classes, std::wstring_view recordType)
{
    return std::any_of(classes.begin(), classes.end(),
                       [&](const Group& group) { return group.code == kRecordType && group.text() == recordType; });
}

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

} // namespace

Groups currentClasses(GroupList kept)
{
    Groups classes;
    for (const Group& group : kept) {
        if (group.code == kWasProxy && !classes.empty() && classes.back().code == kProxyRights)
            classes.push_back({kInstanceCount, std::int64_t{0}}); // files before R2004 lack it
        classes.push_back(group);
    }
    for (const Declaration& declaration : kHostClasses) {
        if (!declares(kept, declaration.recordType))
            append(classes, declaration);
    }
    return classes;
}

} // namespace host::dxf
