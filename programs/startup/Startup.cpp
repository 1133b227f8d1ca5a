#include "startup/Startup.h"

#include "commands/HostCommands.h"
#include "editor/Host.h"
#include "script/Player.h"
#include "startup/BlockExplorer.h"
#include "system/Encoding.h"
#include "system/Paths.h"
#include "system/RegistryDefaults.h"

namespace startup {

void equipHost()
{
    host::addHostCommands();
    addBlockExplorer();
    host::setRegistryDefault(HKEY_LOCAL_MACHINE, L"Software\\Brenlow\\QVN26", L"InstallDir",
                             host::modulePath(host::programFolder()));
}

void loadQuorvin(host::Host& host)
{
    host.loadModule(host::fromUtf8(host::programFolder() + "/VORN.brx"));
}

void start(host::Host& host, const Arguments& arguments)
{
    equipHost();
    loadQuorvin(host);
    if (arguments.drawing)
        host.openDrawing(*arguments.drawing);
}

Outcome play(host::Host& host, script::Player& player, const Arguments& arguments)
{
    host::Frontend* const previous = host::setFrontend(&player);
    const host::Host::End end = host.run();
    host::setFrontend(previous);
    player.finishOutput();

    if (end == host::Host::End::Abandoned)
        player.fail(L"入力が終わった後もコマンドが入力を求め続けました");
    if (player.failure())
        return {ExitStatus::Misfit, *player.failure()};
    if (arguments.out)
        host.writeDrawing(*arguments.out);
    return {.hasQuit = end == host::Host::End::Quit};
}

} // namespace startup
