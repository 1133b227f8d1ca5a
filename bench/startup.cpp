// How long the console takes to start, load the module and exit. The aim is under 50 ms. Also two dialogs opened and
// confirmed over a settings file of 10 MB, whose every value the module reads and writes again: aim under 0.5 s. And
// the wall dialog's OK over settings files of odd shapes, each within twice the time over a plain file of 2 MB. A
// plain file as large as the one of many sections shows what its size alone costs, the shape aside.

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

enum class Shape { Plain, ManySections, LongHeader, UnendedHeader, PlainAsLargeAsManySections };

/// What comes after the shipped settings.
std::string settingsOfShape(Shape shape)
{
    std::string bytes;
    const auto plainOfSize = [&bytes](std::size_t size) {
        bytes += "[Notes]\r\n";
        for (int line = 0; bytes.size() < size; ++line)
            bytes += "Note" + std::to_string(line) + "=a note that no dialog reads, of some length\r\n";
    };
    switch (shape) {
    case Shape::Plain:
        plainOfSize(2'000'000);
        break;
    case Shape::PlainAsLargeAsManySections:
        plainOfSize(settingsOfShape(Shape::ManySections).size());
        break;
    case Shape::ManySections:
        for (int section = 0; section < 300'000; ++section)
            bytes += "[Section" + std::to_string(section) + "]\r\nKey=1\r\n";
        break;
    case Shape::LongHeader:
        bytes += "[" + std::string(1'000'000, 'x') + "]\r\nKey=1\r\n";
        break;
    case Shape::UnendedHeader:
        bytes += "[" + std::string(20'000'000, 'x');
        break;
    }
    return bytes;
}

void wallDialogOverSettings(benchmark::State& state, Shape shape)
{
    const support::UserFolder folder;
    runConsole(state);
    const std::string settings = folder.path("Brenlow/QVN26/Support/INI/dlginfo.ini");
    const std::string shipped = support::readFile(settings).value_or("");
    const std::string steps = folder.path("steps.scr");
    support::writeFile(steps, "VORNADDWALL\n:ok\n\n");
    const std::string odd = settingsOfShape(shape);
    for ([[maybe_unused]] const auto round : state) {
        state.PauseTiming();
        support::writeFile(settings, shipped + odd);
        state.ResumeTiming();
        runConsole(state, steps);
    }
}

} // namespace

BENCHMARK_CAPTURE(wallDialogOverSettings, plain, Shape::Plain)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wallDialogOverSettings, manySections, Shape::ManySections)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wallDialogOverSettings, plainAsLargeAsManySections, Shape::PlainAsLargeAsManySections)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wallDialogOverSettings, longHeader, Shape::LongHeader)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wallDialogOverSettings, unendedHeader, Shape::UnendedHeader)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(twoDialogsOverLargeSettings)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(firstStart)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(laterStart)->UseRealTime()->Unit(benchmark::kMillisecond);
