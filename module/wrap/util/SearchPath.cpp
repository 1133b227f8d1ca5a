// CVykUtil: the host's support search path, and the folder of a module.
#include "wrap/CVykUtil.h"

#include <host/Database.h>
#include <host/Modules.h>
#include <host/Variables.h>

namespace {

constexpr const ACHAR* kSearchPathName = L"ACAD";
constexpr ACHAR kSeparator = L';';

} // namespace

CString CVykUtil::getSupportPath()
{
    return acdbHostApplicationServices()->getEnv(kSearchPathName);
}

int CVykUtil::setSupportPath(const ACHAR* path)
{
    return acedSetEnv(kSearchPathName, path);
}

int CVykUtil::getSupportPaths(CStringArray& folders)
{
    folders.RemoveAll();
    const CString path = getSupportPath();
    for (int start = 0, end = 0; (end = path.Find(kSeparator, start)) >= 0; start = end + 1)
        folders.Add(path.Mid(start, end - start));
    return folders.GetSize();
}

void CVykUtil::appendSupportPaths(const CStringArray& folders)
{
    if (folders.IsEmpty())
        return;
    CString path = getSupportPath();
    if (!path.IsEmpty() && !path.view().ends_with(kSeparator))
        path += kSeparator;
    for (const CString& folder : folders)
        path += folder + kSeparator;
    setSupportPath(path);
}

CString CVykUtil::getModuleFolder(const ACHAR* moduleFileName)
{
    const std::unique_ptr<void, decltype(&FreeLibrary)> pModule(LoadLibraryW(moduleFileName), FreeLibrary);
    ACHAR buffer[MAX_PATH] = {};
    if (!pModule || GetModuleFileNameW(pModule.get(), buffer, MAX_PATH) == 0)
        return {};
    const CString path = buffer;
    return path.Left(path.ReverseFind(L'\\'));
}
