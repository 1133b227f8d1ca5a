// How long the console takes to start, load the module and exit. The aim is under 50 ms.

#include "support/Places.h"
#include "support/UserFolder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void runConsole(benchmark::State& state)
{
    const std::string command = "exec '" + places::binFolder() + "/quorvin-console' </dev/null >/dev/null";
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

} // namespace

BENCHMARK(firstStart)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(laterStart)->UseRealTime()->Unit(benchmark::kMillisecond);
