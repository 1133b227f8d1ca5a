#include "startup/BlockExplorer.h"

#include "commands/Bodies.h"
#include "editor/CommandStack.h"
#include "system/Frontend.h"

#include <host/Profile.h>
#include <host/Registry.h>

namespace startup {
namespace {

constexpr const wchar_t* kProductKey = L"Software\\Brenlow\\QVN26";

// Where the module keeps the symbol folder for the explorer: section DWGOPERATE of its settings file, which the
// registry names. Empty when there is none.
std::wstring symbolFolder()
{
    CString settingsFile;
    if (RegGetValueW(HKEY_CURRENT_USER, kProductKey, L"INIPath", settingsFile) != ERROR_SUCCESS)
        return {};
    wchar_t folder[1024] = {};
    GetPrivateProfileStringW(L"DWGOPERATE", L"PATH", L"", folder, 1024, settingsFile);
    return folder;
}

host::Task<> exploreBlocks()
{
    const host::FileChoice choice{.kind = host::FileChoice::Kind::Open,
                                  .title = L"シンボルの挿入",
                                  .folder = symbolFolder(),
                                  .filters = {{L"図面 (*.dwg)", L"*.dwg"}}};
    const std::optional<std::wstring> chosen = host::frontend().chooseFile(choice);
    if (chosen)
        co_await host::commands::insertNamed(*chosen);
}

} // namespace

void addBlockExplorer()
{
    host::commandStack().add({L"EXPBLOCKS", exploreBlocks});
}

} // namespace startup
