// How long the console takes to start, load the module and exit. The aim is under 50 ms. Also two dialogs opened and
// confirmed over a settings file of 10 MB, whose every value the module reads and writes again: aim under 0.5 s.

#include "support/Places.h"
#include "support/UserFolder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void runConsole(benchmark::State& state, const std::string& input = "/dev/null")
{
    const std::string command = "exec '" + places::binFolder() + "/quorvin-console' <'" + input + "' >/dev/null";
    if (std::system(command.c_str()) != 0)
        state.SkipWithError("the console failed");
}

// The first start also copies the Support folder for the user.
void firstStart(benchmark::State& state)
{
    for ([[maybe_unused]] const auto round : state) {
        const support::UserFolder folder;
        runConsole(state);
    }
}

void laterStart(benchmark::State& state)
{
    const support::UserFolder folder;
    runConsole(state);
    for ([[maybe_unused]] const auto round : state)
        runConsole(state);
}

// The shipped settings, then a section that no command reads, of about 10 MB.
void twoDialogsOverLargeSettings(benchmark::State& state)
{
    const support::UserFolder folder;
    runConsole(state);
    const std::string settings = folder.path("Brenlow/QVN26/Support/INI/dlginfo.ini");
    std::string bytes = support::readFile(settings).value_or("");
    bytes += "[Notes]\r\n";
    for (int line = 0; bytes.size() < 10'000'000; ++line)
        bytes += "Note" + std::to_string(line) + "=a note that no dialog reads, of some length\r\n";
    support::writeFile(settings, bytes);
    const std::string steps = folder.path("steps.scr");
    support::writeFile(steps, "VORNADDWALL\n:ok\n\nVORNADDCOLUMN\n:ok\n\n");
    for ([[maybe_unused]] const auto round : state)
        runConsole(state, steps);
}

} // namespace

BENCHMARK(twoDialogsOverLargeSettings)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(firstStart)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(laterStart)->UseRealTime()->Unit(benchmark::kMillisecond);
