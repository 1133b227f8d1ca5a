// A command's cost should not grow with the drawing around it: each command here runs on a small plan among 0,
// 200,000 and 2,000,000 other lines far from the work, at constant density, and the row reports the time at each size
// and the ratio of the time among the most to the time alone (aim: within 1.5x; 200 floor rectangles and their table
// under 0.2 s among 2,000,000 lines). A run of walls with its clean-up should cost as much a point at 20,000 points as
// at 200, and COPY of every line within ten times a bare clone of them.
#include "ModuleBench.h"
#include "resources/hatch/resource.h"
#include "resources/wall/resource.h"

#include "database/Access.h"

#include <host/Blocks.h>
#include <host/Curves.h>
#include <host/Database.h>
#include <host/Hatch.h>
#include <host/Selection.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

namespace {

using namespace support;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kCrowds[] = {0, 200'000, 2'000'000};
constexpr int kRepeats = 5;
constexpr const char* kOthersLayer = "他";

// Lines 200 long, 400 apart, in rows of 2,000 that grow downwards, left of x = -1,000,000.
void addOtherLines(std::size_t count)
{
    constexpr std::size_t kRow = 2000;
    for (std::size_t i = 0; i < count; ++i) {
        const double x = -1'000'000.0 - static_cast<double>(i % kRow) * 400, y = -static_cast<double>(i / kRow) * 400;
        add(Line{{x, y}, {x + 200, y}}, kOthersLayer);
    }
}

struct Stage : ModuleBench {
    using ModuleTest::reloadModule;
    using ModuleTest::run;
    using ModuleTest::setUpDrawing;

    // The index and the catalogue of a drawing are built when first asked about, once: no part of a command.
    void warmUp()
    {
        host::entityAt(AcGePoint3d::kOrigin);
        resbuf application{};
        application.restype = 1001;
        application.resval.rstring = const_cast<ACHAR*>(L"VORN_AREA");
        ads_name set;
        if (acedSSGet(L"X", nullptr, nullptr, &application, set) == RTNORM)
            acedSSFree(set);
    }

    // The seconds that the steps take, or a negative number when they leave the drawing other than it should be.
    double seconds(const Steps& steps, const std::function<bool()>& isRight)
    {
        warmUp();
        const Clock::time_point start = Clock::now();
        play(steps);
        const double taken = std::chrono::duration<double>(Clock::now() - start).count();
        return isRight() ? taken : -1;
    }
};

// Prepares a fresh host and drawing with `crowd` other lines, and gives the seconds of its command.
using Scenario = std::function<double(Stage&, std::size_t crowd)>;

// One row: the fastest of a few runs at each size of the crowd, which on a busy machine varies least, and the ratio
// of the time among the largest crowd to the time alone.
void acrossCrowds(benchmark::State& state, const Scenario& scenario)
{
    for ([[maybe_unused]] const auto round : state) {
        std::vector<double> fastest;
        for (const std::size_t crowd : kCrowds) {
            std::vector<double> runs;
            for (int i = 0; i < kRepeats; ++i) {
                const double taken = scenario(*std::make_unique<Stage>(), crowd);
                if (taken < 0)
                    return state.SkipWithError("the drawing is not what it should be");
                runs.push_back(taken);
            }
            fastest.push_back(std::ranges::min(runs));
            state.counters[crowd == 0 ? "alone_ms" : std::to_string(crowd / 1000) + "k_ms"] = fastest.back() * 1e3;
        }
        state.counters["ratio"] = fastest.back() / fastest.front();
        state.SetIterationTime(fastest.back());
    }
}

void floorRectangles(benchmark::State& state)
{
    constexpr int kRectangles = 200;
    Steps steps{"VORNDEFYUKAREC"};
    for (int i = 0; i < kRectangles; ++i) {
        const double x = (i % 20) * 5000.0, y = (i / 20) * 5000.0;
        steps = {steps, Point{x, y}, Point{x + 3640, y}, Point{x + 3640, y + 2730}, enter};
    }
    steps = {steps, enter, "VORNADDYUKAAREA", enter, enter, Point{0, -50000}};
    acrossCrowds(state, [&](Stage& stage, std::size_t crowd) {
        stage.setUpDrawing(100);
        for (const char* layer : {"面積", "面積記号", "面積表"})
            addLayer(layer);
        stage.writeSetting("YukaAreaList", "TextStyle", "Standard");
        stage.writeSetting("YukaAreaSet", "ListStyle", "Standard");
        stage.writeSetting("YukaAreaSet", "KigouStyle", "Standard");
        stage.reloadModule();
        addOtherLines(crowd);
        return stage.seconds(steps, [] { return tableCells().size() == kRectangles + 3; });
    });
}

void triangulatedPlot(benchmark::State& state)
{
    constexpr int kCorners = 200;
    std::vector<Point> outline{{0, 0}, {(kCorners - 3) * 500.0, 0}};
    for (int i = kCorners - 3; i >= 0; --i)
        outline.push_back({i * 500.0, i % 2 ? 4000.0 : 3000.0});
    acrossCrowds(state, [&](Stage& stage, std::size_t crowd) {
        stage.setUpDrawing(100);
        for (const char* section : {"SetAreaSansya", "SetSansya"})
            stage.writeSetting(section, "TextStyle", "Standard");
        stage.reloadModule();
        add(Polyline{outline, true}, "敷地");
        addOtherLines(crowd);
        const std::size_t before = entities().size();
        return stage.seconds({"VORNADDSANSYAAUTO", Point{1000, 0}},
                             [&] { return entities().size() >= before + kCorners - 2; });
    });
}

// The four lines of a wall along the centre line.
void addWall(Point from, Point to, double thickness)
{
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    const double lx = -(to.y - from.y) / length * thickness / 2, ly = (to.x - from.x) / length * thickness / 2;
    const Point corners[] = {
        {from.x + lx, from.y + ly}, {to.x + lx, to.y + ly}, {to.x - lx, to.y - ly}, {from.x - lx, from.y - ly}};
    for (int i = 0; i < 4; ++i)
        add(Line{corners[i], corners[(i + 1) % 4]}, "壁");
}

// 100 T junctions; the window lies over one.
void envelopeWindow(benchmark::State& state)
{
    static constexpr int kEachWay = 10;
    constexpr double kSpacing = 4000;
    acrossCrowds(state, [&](Stage& stage, std::size_t crowd) {
        for (int i = 0; i < kEachWay; ++i) {
            for (int j = 0; j < kEachWay; ++j) {
                const Point at{i * kSpacing, j * kSpacing};
                addWall(at, {at.x + 3000, at.y}, 100);
                addWall({at.x + 1500, at.y - 1500}, {at.x + 1500, at.y - 50}, 100);
            }
        }
        addOtherLines(crowd);
        return stage.seconds({"VORNERECT", Point{1350, -150}, Point{1650, 150}, enter},
                             [] { return lines("壁").size() == std::size_t{8} * kEachWay * kEachWay; });
    });
}

// 2,000 short lines over a square of 20,000; the window covers 5% of it, in its middle.
void addCutPlan()
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> place(0, 20'000);
    std::uniform_real_distribution<double> reach(-600, 600);
    for (int i = 0; i < 2000; ++i) {
        const Point from{place(random), place(random)};
        add(Line{from, {from.x + reach(random), from.y + reach(random)}});
    }
}

const Steps kCutWindow{Point{7764, 7764}, Point{12236, 12236}};

void deleteInside(benchmark::State& state)
{
    acrossCrowds(state, [&](Stage& stage, std::size_t crowd) {
        addCutPlan();
        addOtherLines(crowd);
        const std::size_t before = entities().size();
        return stage.seconds({"VORNDELINAREA", kCutWindow}, [&] { return entities().size() < before; });
    });
}

void cutCopy(benchmark::State& state)
{
    acrossCrowds(state, [&](Stage& stage, std::size_t crowd) {
        addCutPlan();
        addOtherLines(crowd);
        const std::size_t before = entities().size();
        return stage.seconds({"VORNCUTCOPY", kCutWindow, Point{40'000, 0}}, [&] { return entities().size() > before; });
    });
}

// 20 rooms in a row, each of four lines, and a hatch at a point in each, one command a hatch: the module's double
// lines, or the host's own solid fill.
void hatchRooms(benchmark::State& state, const std::function<Steps(Point)>& hatchAt)
{
    static constexpr std::size_t kRooms = 20;
    Steps steps;
    for (std::size_t i = 0; i < kRooms; ++i)
        steps = {steps, hatchAt(Point{static_cast<double>(i) * 5000 + 1500, 1500})};
    acrossCrowds(state, [&](Stage& stage, std::size_t crowd) {
        for (std::size_t i = 0; i < kRooms; ++i) {
            const double left = static_cast<double>(i) * 5000;
            for (const Line& side : sidesOf(Box{left, 0, left + 3640, 2730}.corners()))
                add(side);
        }
        addOtherLines(crowd);
        return stage.seconds(steps, [] { return entitiesOf(AcDbHatch::desc()).size() == kRooms; });
    });
}

void moduleHatches(benchmark::State& state)
{
    hatchRooms(state, [](Point inside) -> Steps {
        return {"VORNADDHATDBL", set(IDC_LINE_SIZE1, 50), set(IDC_LINE_SIZE2, 300), click(IDC_LINE_AT_POINT), ok,
                inside};
    });
}

void hostHatches(benchmark::State& state)
{
    hatchRooms(state, [](Point inside) -> Steps { return {"-BHATCH", "P", "S", inside, enter}; });
}

// The argument is the number of points of one run of walls with its junction clean-up, zigzagging to the right: a
// wall between each two points when continuous, one wall for each two points when straight. The row gives the time a
// point.
void wallRun(benchmark::State& state, int kindButton)
{
    const auto count = static_cast<int>(state.range());
    Steps steps{"VORNADDWALL", tab(0), click(kindButton), ok};
    for (int i = 0; i < count; ++i)
        steps = {steps, Point{i * 1000.0, (i % 2) * 1000.0}};
    steps = {steps, enter};
    for ([[maybe_unused]] const auto round : state) {
        Stage stage;
        addLayer("壁");
        stage.writeSetting("KabeSet", "EnvFlg", 1);
        stage.reloadModule();
        const double taken = stage.seconds(steps, [] { return !entities().empty(); });
        state.SetIterationTime(taken);
        state.counters["us_a_point"] = taken * 1e6 / count;
    }
}

void continuousWall(benchmark::State& state)
{
    wallRun(state, IDC_KABESET_CONTINUOUS);
}

void straightWalls(benchmark::State& state)
{
    wallRun(state, IDC_KABESET_STRAIGHT);
}

// COPY of every one of 200,000 lines, and VORNCUTCOPY of a window round them all, against a bare clone of the same
// lines (cloned and moved, in no drawing) and against that clone appended to the drawing one by one; the ratios are
// those of the commands to the bare clone.
void copyAll(benchmark::State& state)
{
    constexpr std::size_t kLines = 200'000;
    const AcGeMatrix3d offset = AcGeMatrix3d::translation(AcGeVector3d(0, 100'000, 0));
    const auto cloneOf = [&](AcDbObjectId id) {
        std::unique_ptr<AcDbEntity> copy(AcDbEntity::cast(host::peek<AcDbEntity>(id)->clone()));
        copy->transformBy(offset);
        return copy;
    };
    for ([[maybe_unused]] const auto round : state) {
        Stage stage;
        addOtherLines(kLines);
        stage.warmUp();
        const std::vector<AcDbObjectId> ids = entities();

        Clock::time_point start = Clock::now();
        std::vector<std::unique_ptr<AcDbEntity>> copies;
        copies.reserve(ids.size());
        for (const AcDbObjectId id : ids)
            copies.push_back(cloneOf(id));
        const double cloning = std::chrono::duration<double>(Clock::now() - start).count();
        copies.clear();

        start = Clock::now();
        stage.run([&] {
            AcDbBlockTableRecord* space = nullptr;
            acdbOpenObject(space, acdbHostApplicationServices()->workingDatabase()->currentSpaceId(), AcDb::kForWrite);
            for (const AcDbObjectId id : ids) {
                AcDbEntity* copy = cloneOf(id).release();
                space->appendAcDbEntity(copy);
                copy->close();
            }
            space->close();
        });
        const double appending = std::chrono::duration<double>(Clock::now() - start).count();
        stage.play("_U");

        const double copying = stage.seconds({"COPY", "ALL", enter, Point{0, 0}, Point{0, 100'000}, enter},
                                             [] { return entities().size() == 2 * kLines; });
        stage.play("_U");
        // A window round all the lines, and the copy placed above them.
        const double cutCopying =
            stage.seconds({"VORNCUTCOPY", Point{-2'000'000, -50'000}, Point{-900'000, 1000}, Point{-2'000'000, 50'000}},
                          [] { return entities().size() == 2 * kLines; });
        if (copying < 0 || cutCopying < 0)
            return state.SkipWithError("the drawing is not what it should be");
        state.SetIterationTime(copying);
        state.counters["clone_ms"] = cloning * 1e3;
        state.counters["append_ms"] = appending * 1e3;
        state.counters["cutcopy_ms"] = cutCopying * 1e3;
        state.counters["ratio"] = copying / cloning;
        state.counters["cutcopy_ratio"] = cutCopying / cloning;
    }
}

constexpr benchmark::TimeUnit kMs = benchmark::kMillisecond;

} // namespace

BENCHMARK(floorRectangles)->Iterations(1)->UseManualTime()->Unit(kMs);
BENCHMARK(triangulatedPlot)->Iterations(1)->UseManualTime()->Unit(kMs);
BENCHMARK(moduleHatches)->Iterations(1)->UseManualTime()->Unit(kMs);
BENCHMARK(hostHatches)->Iterations(1)->UseManualTime()->Unit(kMs);
BENCHMARK(envelopeWindow)->Iterations(1)->UseManualTime()->Unit(kMs);
BENCHMARK(deleteInside)->Iterations(1)->UseManualTime()->Unit(kMs);
BENCHMARK(cutCopy)->Iterations(1)->UseManualTime()->Unit(kMs);
BENCHMARK(continuousWall)->Arg(200)->Arg(2000)->Arg(20'000)->Iterations(1)->UseManualTime()->Unit(kMs);
BENCHMARK(straightWalls)->Arg(200)->Arg(2000)->Arg(20'000)->Iterations(1)->UseManualTime()->Unit(kMs);
BENCHMARK(copyAll)->Iterations(1)->UseManualTime()->Unit(kMs);
