// Among 50,000 other entities, a jagged plot of 1,000 corners should be divided into triangles and tabled in under
// 2 s, and so should 200 floor rectangles be defined and tabled. A rectangle should cost the same however many floor
// areas the drawing holds: of twenty runs of 200 rectangles each, the last within 1.5x of the first.
#include "support/ModuleTest.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace support;

constexpr int kOtherEntities = 50000;

struct Session : ModuleTest {
    Session()
    {
        setUpDrawing(100);
        for (const char* layer : {"面積", "面積記号", "面積表"})
            addLayer(layer);
        for (const char* section : {"SetAreaSansya", "SetSansya", "YukaAreaList"})
            writeSetting(section, "TextStyle", "Standard");
        writeSetting("YukaAreaSet", "ListStyle", "Standard");
        writeSetting("YukaAreaSet", "KigouStyle", "Standard");
        reloadModule();
        for (int i = 0; i < kOtherEntities; ++i) {
            const int column = i % 250, row = i / 250;
            add(Line{{-100000.0 - column * 400, row * 400.0}, {-99800.0 - column * 400, row * 400.0}}, "他");
        }
    }
    void TestBody() override {}

    double seconds(const Steps& steps)
    {
        const auto start = std::chrono::steady_clock::now();
        play(steps);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    void time(benchmark::State& state, const Steps& steps, std::size_t expectedRows)
    {
        state.ResumeTiming();
        play(steps);
        state.PauseTiming();
        if (tableCells().size() != expectedRows)
            state.SkipWithError("the table is not what it should be");
    }
};

template <class Scenario>
void inFreshSessions(benchmark::State& state, Scenario scenario)
{
    for ([[maybe_unused]] const auto round : state) {
        state.PauseTiming();
        scenario(*std::make_unique<Session>());
        state.ResumeTiming();
    }
}

// A saw-toothed top over a straight base: every other corner is reflex.
void jaggedPlot(benchmark::State& state)
{
    constexpr int kCorners = 1000;
    std::vector<Point> outline{{0, 0}, {(kCorners - 3) * 500.0, 0}};
    for (int i = kCorners - 3; i >= 0; --i)
        outline.push_back({i * 500.0, i % 2 ? 4000.0 : 3000.0});
    inFreshSessions(state, [&](Session& session) {
        add(Polyline{outline, true}, "敷地");
        session.time(state, {"VORNADDSANSYAAUTO", Point{1000, 0}, "VORNADDLISTSANSYA", enter, Point{0, -50000}},
                     kCorners - 2 + 5);
    });
}

void floorRectangles(benchmark::State& state)
{
    constexpr int kRectangles = 200;
    Steps rectangles{"VORNDEFYUKAREC"};
    for (int i = 0; i < kRectangles; ++i) {
        const int column = i % 20, row = i / 20;
        const double x = column * 5000.0, y = row * 5000.0;
        rectangles = {rectangles, Point{x, y}, Point{x + 3640, y}, Point{x + 3640, y + 2730}, enter};
    }
    inFreshSessions(state, [&](Session& session) {
        session.time(state, {rectangles, enter, "VORNADDYUKAAREA", enter, enter, Point{0, -50000}}, kRectangles + 3);
    });
}

// Twenty batches of 200 floor rectangles in one drawing, each batch one run of VORNDEFYUKAREC or one call for each
// rectangle: the time of each batch, its first and last as counters, and their ratio. Calls are how a person often
// draws them; each asks afresh for the next number, which a count kept for one run only would not help.
void floorRectangleBatches(benchmark::State& state, bool callEach)
{
    constexpr int kBatches = 20;
    constexpr int kRectangles = 200;
    for ([[maybe_unused]] const auto round : state) {
        state.PauseTiming();
        auto session = std::make_unique<Session>();
        std::vector<double> batches;
        for (int batch = 0; batch < kBatches; ++batch) {
            Steps steps;
            for (int i = 0; i < kRectangles; ++i) {
                const double x = (i % 20) * 5000.0, y = (batch * 10 + i / 20) * 5000.0;
                if (callEach || i == 0)
                    steps = {steps, "VORNDEFYUKAREC"};
                steps = {steps, Point{x, y}, Point{x + 3640, y}, Point{x + 3640, y + 2730}, enter};
                if (callEach || i + 1 == kRectangles)
                    steps = {steps, enter};
            }
            batches.push_back(session->seconds(steps));
        }
        state.counters["first_ms"] = batches.front() * 1e3;
        state.counters["last_ms"] = batches.back() * 1e3;
        state.counters["ratio"] = batches.back() / batches.front();
        state.SetIterationTime(batches.back());
        session.reset();
        state.ResumeTiming();
    }
}

void floorRectangleRuns(benchmark::State& state)
{
    floorRectangleBatches(state, false);
}

void floorRectangleCalls(benchmark::State& state)
{
    floorRectangleBatches(state, true);
}

} // namespace

BENCHMARK(jaggedPlot)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(floorRectangles)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(floorRectangleRuns)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(floorRectangleCalls)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
