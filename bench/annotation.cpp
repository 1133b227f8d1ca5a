// Among 50,000 lines, a hatch at a point should take under 0.1 s; automatic layers, and moving every object of a
// layer, under 0.5 s each.
#include "resources/hatch/resource.h"
#include "resources/layer/resource.h"
#include "support/ModuleTest.h"

#include <host/Hatch.h>

#include <benchmark/benchmark.h>

namespace {

using namespace support;

constexpr int kCells = 158; // each way: 2 x 159 x 158 = 50,244 lines
constexpr double kCell = 1000;

// The constructor draws all that a round needs, so a benchmark only plays its command through
// time(). The timer must be stopped when time() is called, and is stopped again when it returns.
struct GridOfRooms : ModuleTest {
    // A grid of rooms whose every side is a line of its own.
    GridOfRooms()
    {
        addLayer("線");
        addLayer("移動先");
        // There are 159 grid lines each way, each cut into 158 sides, so neighbouring rooms share
        // one line instead of having two on top of each other.
        for (int i = 0; i <= kCells; ++i)
            for (int j = 0; j < kCells; ++j) {
                add(Line{{j * kCell, i * kCell}, {(j + 1) * kCell, i * kCell}}, "線");
                add(Line{{i * kCell, j * kCell}, {i * kCell, (j + 1) * kCell}}, "線");
            }
        // Lies outside the grid, so that its middle, (-4500, -5000), can be picked with no other
        // line near.
        add(Line{{-5000, -5000}, {-4000, -5000}}, "移動先");
    }
    void TestBody() override {}

    template <class Check>
    void time(benchmark::State& state, const Steps& steps, Check isDone)
    {
        state.ResumeTiming();
        play(steps);
        state.PauseTiming();
        if (!isDone())
            state.SkipWithError("the drawing is not what it should be");
    }
};

template <class Scenario>
void inFreshDrawings(benchmark::State& state, Scenario scenario)
{
    for ([[maybe_unused]] const auto round : state) {
        state.PauseTiming();
        // The grid is a temporary that dies at the end of this statement, so neither drawing nor
        // discarding it is timed.
        scenario(*std::make_unique<GridOfRooms>());
        state.ResumeTiming();
    }
}

void hatchAtAPoint(benchmark::State& state)
{
    inFreshDrawings(state, [&](GridOfRooms& grid) {
        constexpr int kMiddleCell = kCells / 2;
        // Cell 79 gives (79500, 79500), 500 from every side of its room.
        const Point middle{kMiddleCell * kCell + kCell / 2, kMiddleCell * kCell + kCell / 2};
        grid.time(
            state,
            {"VORNADDHATDBL", set(IDC_LINE_SIZE1, 50), set(IDC_LINE_SIZE2, 300), click(IDC_LINE_AT_POINT), ok, middle},
            [] { return entitiesOf(AcDbHatch::desc()).size() == 1; });
    });
}

void automaticLayers(benchmark::State& state)
{
    inFreshDrawings(state, [&](GridOfRooms& grid) {
        grid.time(state, {"VORNAUTOLAY", select(IDC_AUTOLAY_LINE, "移動先"), ok}, [] { return lines("線").empty(); });
    });
}

void everythingOnALayer(benchmark::State& state)
{
    inFreshDrawings(state, [&](GridOfRooms& grid) {
        // (500, 0) is the middle of the first side drawn, on the layer to be emptied.
        grid.time(state, {"VORNLAYSELOBJCHG", Point{500, 0}, enter, "Y", Point{-4500, -5000}},
                  [] { return lines("線").empty(); });
    });
}

} // namespace

// Left to itself, the library would choose the number of rounds from the timed part alone, however
// long the untimed drawing takes.
BENCHMARK(hatchAtAPoint)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(automaticLayers)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(everythingOnALayer)->Iterations(3)->Unit(benchmark::kMillisecond);
