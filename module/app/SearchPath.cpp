#include "app/SearchPath.h"

#include "base/StringUtil.h"
#include "settings/ProgramFolders.h"
#include "wrap/CVykUtil.h"

#include <host/Files.h>

#include <algorithm>

namespace {

bool contains(const CStringArray& entries, const CString& entry)
{
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

CStringArray ownFolders()
{
    const CString program = programFolder(false);
    CStringArray folders{program + L"\\Support\\ICON", program + L"\\Support\\HATCH"};
    if (const CString user = getUserDataFolder(); !user.IsEmpty()) {
        const CString hatches = user + L"\\Support\\HATCH";
        createUserFolderChain();
        CreateDirectoryW(hatches);
        folders.Append({user + L"\\Support", hatches});
    }
    return folders;
}

} // namespace

void addSupportSearchPaths()
{
    const CStringArray listed = splitList(CVykUtil::getSupportPath(), L";");
    CStringArray missing;
    for (const CString& folder : ownFolders()) {
        if (!contains(listed, folder))
            missing.Add(folder);
    }
    CVykUtil::appendSupportPaths(missing);
}

CString removePathEntries(const CString& list, const CString& removeString)
{
    const CStringArray unwanted = splitList(removeString, L";");
    CString remaining;
    for (const CString& entry : splitList(list, L";")) {
        if (!entry.IsEmpty() && !contains(unwanted, entry))
            remaining += entry + L';';
    }
    return remaining;
}
