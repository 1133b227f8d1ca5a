/*
 * Equips the host, loads the module and opens the drawing, then runs commands with the player as
 * frontend and turns the way they ended into an Outcome.
 */
#include "startup/Startup.h"

#include "commands/HostCommands.h"
#include "editor/Host.h"
#include "script/Player.h"
#include "startup/BlockExplorer.h"
#include "system/Encoding.h"
#include "system/Frontend.h"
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
    // Comes first so that the commands and the registry value are there when the module loads.
    equipHost();
    loadQuorvin(host);
    if (arguments.drawing)
        host.openDrawing(*arguments.drawing);
}

Outcome play(host::Host& host, script::Player& player, const Arguments& arguments)
{
    host::Host::End end = host::Host::End::InputEnded;
    try {
        const host::FrontendInUse answering(player);
        end = host.run();
    } catch (const host::OutOfMemory& error) {
        // Recorded as a failure of the script, so that it carries the script's name and line.
        player.fail(host::fromUtf8(error.what()), script::Player::Fault::File);
    }
    player.finishOutput();

    // fail() keeps the first reason, so a misfit that ended the script earlier is reported instead
    // of the endless asking that followed it.
    if (end == host::Host::End::Abandoned)
        player.fail(L"入力が終わった後もコマンドが入力を求め続けました");
    // Returns before the drawing is written: a script that failed produces no --out.
    if (player.failure()) {
        const bool onFile = player.fault() == script::Player::Fault::File;
        return {onFile ? ExitStatus::FileError : ExitStatus::Misfit, *player.failure()};
    }
    if (arguments.out)
        host.writeDrawing(*arguments.out);
    return {.hasQuit = end == host::Host::End::Quit};
}

} // namespace startup
