#include "app/ModuleVersion.h"

#include "settings/ProgramFolders.h"

#include <host/Files.h>
#include <host/Modules.h>

CString getModuleFileVersion()
{
    FileVersionInfo info;
    if (!GetFileVersionInfoW(getModuleFilePath(), info))
        return {};
    return host::format(L"%d.%d.%d.%d", HIWORD(info.dwFileVersionMS), LOWORD(info.dwFileVersionMS),
                        HIWORD(info.dwFileVersionLS), LOWORD(info.dwFileVersionLS));
}

CString getModuleVersionString(const CString& name)
{
    CString text;
    if (FileVersionInfo info; GetFileVersionInfoW(getModuleFilePath(), info))
        info.strings.Lookup(name, text);
    return text;
}

CString getModuleFileDate()
{
    SYSTEMTIME created;
    if (!GetFileCreationTime(getModuleFilePath(), &created))
        return {};
    return host::format(L"%d年%d月%d日(%d:%d:%d)", created.wYear, created.wMonth, created.wDay, created.wHour,
                        created.wMinute, created.wSecond);
}
