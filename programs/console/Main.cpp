// quorvin-console: the host without a window, answered by a script or by a person at a terminal.

#include "editor/Host.h"
#include "script/Player.h"
#include "startup/Startup.h"
#include "system/Encoding.h"
#include "system/Text.h"

#include <csignal>
#include <cstdio>
#include <new>

namespace {

constexpr const char* kProgram = "quorvin-console";
constexpr const char* kPurpose = "ウィンドウのない Quorvin。--script がなければ標準入力からステップを読みます。";

void writeToStandardOutput(std::wstring_view text)
{
    const std::string bytes = host::toUtf8(text);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

void complain(const std::string& reason)
{
    std::fflush(stdout);
    std::fprintf(stderr, "%s: %s\n", kProgram, reason.c_str());
}

startup::ExitStatus run(const startup::Arguments& arguments)
try {
    script::Player player(writeToStandardOutput);
    player.start(arguments.script ? script::fileInput(*arguments.script) : script::standardInput());
    host::Host host(player);
    startup::start(host, arguments);

    const startup::Outcome outcome = startup::play(host, player, arguments);
    if (outcome.status != startup::ExitStatus::Success)
        complain(host::toUtf8(outcome.error));
    return outcome.status;
} catch (const host::HostError& error) {
    complain(error.what());
    return startup::ExitStatus::FileError;
} catch (const std::bad_alloc&) { // where no reader or command said what it was doing
    complain(host::toUtf8(host::kOutOfMemory));
    return startup::ExitStatus::FileError;
}

} // namespace

int main(int argc, char** argv)
{
    // A reader that stops early (| head), or a file-size limit, cuts only the transcript short: the input is still
    // played, and --out written or refused with a reason.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    const startup::Arguments arguments = startup::parseArguments(argc, argv, kProgram, kPurpose);
    if (arguments.exitAtOnce)
        return static_cast<int>(*arguments.exitAtOnce);
    if (startup::refuseOutThatNamesNoFile(arguments, kProgram))
        return static_cast<int>(startup::ExitStatus::FileError);
    return static_cast<int>(run(arguments));
}
