#include "database/Access.h"
#include "database/ObjectExtras.h"
#include "database/SymbolKind.h"
#include "system/Text.h"

namespace host {
namespace {

bool isApplicationName(const Group& group)
{
    return group.code == code::kApplication;
}

// The application whose name is the list's first group, with its data.
GroupList firstApplication(GroupList data)
{
    const auto end = std::find_if(data.begin() + 1, data.end(), isApplicationName);
    return data.first(static_cast<std::size_t>(end - data.begin()));
}

// With its name; empty, at the end of the data, when there is none.
GroupList findApplication(GroupList data, std::wstring_view application)
{
    while (!data.empty()) {
        const GroupList first = firstApplication(data);
        if (equalsNoCase(first.front().text(), application))
            return first;
        data = data.subspan(first.size());
    }
    return data;
}

Acad::ErrorStatus checkExtendedData(GroupList data, const AcDbDatabase* database)
{
    if (data.empty() || !isApplicationName(data.front()))
        return Acad::eBadDxfSequence;
    for (const Group& group : data) {
        if (group.code < code::kFirstExtended || group.code >= RTNONE || kindOfCode(group.code) == ValueKind::None)
            return Acad::eBadDxfSequence;
        if (isApplicationName(group) && database &&
            findSymbol(*database, SymbolKind::Application, group.text().c_str()).isNull())
            return Acad::eRegappIdNotFound;
    }
    return Acad::eOk;
}

} // namespace

GroupList extendedDataOf(const AcDbObject& object, std::wstring_view application)
{
    const GroupList found = findApplication(object.extras().extendedData, application);
    return found.subspan(found.empty() ? 0 : 1);
}

bool hasExtendedData(const AcDbObject& object, std::wstring_view application)
{
    return !findApplication(object.extras().extendedData, application).empty();
}

Acad::ErrorStatus setExtendedData(AcDbObject& object, std::wstring_view application, GroupList data)
{
    if (const Acad::ErrorStatus status = object.beginChange())
        return status;
    // Copied first, since the arguments may be views of the data that they replace.
    Groups replacement(data.begin(), data.end());
    if (!replacement.empty())
        replacement.insert(replacement.begin(), {code::kApplication, std::wstring(application)});

    Groups& all = object.editExtras().extendedData;
    const GroupList old = findApplication(all, application);
    const auto first = all.begin() + (old.data() - all.data());
    all.insert(all.erase(first, first + std::ssize(old)), replacement.begin(), replacement.end());
    registerApplications(object);
    return Acad::eOk;
}

void registerApplications(const AcDbObject& object)
{
    for (const Group& group : object.extras().extendedData) {
        if (isApplicationName(group) && !group.text().empty() && object.database())
            ensureSymbol(*object.database(), SymbolKind::Application, group.text().c_str());
    }
}

} // namespace host

resbuf* AcDbObject::xData(const ACHAR* application) const
{
    const host::GroupList all = extras().extendedData;
    return host::toChain(application ? host::findApplication(all, application) : all);
}

Acad::ErrorStatus AcDbObject::setXData(const resbuf* chain)
{
    const host::Groups groups = host::fromChain(chain);
    Acad::ErrorStatus status = host::checkExtendedData(groups, host::databaseOrWorking(*this));
    for (host::GroupList rest = groups; status == Acad::eOk && !rest.empty();) {
        const host::GroupList application = host::firstApplication(rest);
        status = host::setExtendedData(*this, application.front().text(), application.subspan(1));
        rest = rest.subspan(application.size());
    }
    return status;
}
