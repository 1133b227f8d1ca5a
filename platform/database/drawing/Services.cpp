/*
 * Provides the host application services object, with one layout manager and one table of
 * environment variables that all callers share.
 */
#include "system/Text.h"

#include <host/Database.h>
#include <host/Layouts.h>

#include <map>

namespace {

// By upper-cased name. It outlives the module's static objects.
std::map<std::wstring, std::wstring>& environment()
{
    static auto* const values = new std::map<std::wstring, std::wstring>;
    return *values;
}

} // namespace

AcDbLayoutManager* AcDbHostApplicationServices::layoutManager() const
{
    static AcDbLayoutManager manager;
    return &manager;
}

const ACHAR* AcDbHostApplicationServices::getEnv(const ACHAR* name) const
{
    // The pointer leads into the map, so it holds only until this variable is set again or
    // clearEnv runs.
    const auto found = environment().find(host::upperCase(name ? name : L""));
    return found == environment().end() ? L"" : found->second.c_str();
}

void AcDbHostApplicationServices::setEnv(const ACHAR* name, const ACHAR* value)
{
    // A null value is stored as an empty one, which getEnv reports just like an unset variable.
    if (name)
        environment()[host::upperCase(name)] = value ? value : L"";
}

void AcDbHostApplicationServices::clearEnv()
{
    environment().clear();
}

AcDbHostApplicationServices* acdbHostApplicationServices()
{
    static AcDbHostApplicationServices services;
    return &services;
}
