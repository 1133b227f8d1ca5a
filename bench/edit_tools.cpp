// Among 50,000 lines, 2,000 texts, 500 references and 500 dimensions, deleting, cut-copying and scope-copying a window
// over 5% of the plan should each take under 0.5 s.
#include "support/ModuleTest.h"

#include "wrap/blocks/CVykBlock.h"

#include <host/Dimensions.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

using namespace support;

constexpr double kPlanSide = 100'000;
constexpr int kLines = 50'000;
constexpr int kTexts = 2'000;
constexpr int kReferences = 500;
constexpr int kDimensions = 500;

// The base class is a test, so its pure test body has to be defined before a benchmark can create
// the object; it stays empty because timeCommand calls drawPlan and time itself.
struct Plan : ModuleTest {
    void TestBody() override {}

    // Expects the clock to be stopped on entry and leaves it stopped again, so that just the
    // playing of the steps is measured. Success is judged by the entity count alone: a command
    // that leaves the same number of entities as before is reported as an error.
    void time(benchmark::State& state, const Steps& steps)
    {
        const std::size_t before = entities().size();
        state.ResumeTiming();
        play(steps);
        state.PauseTiming();
        if (entities().size() == before)
            state.SkipWithError("the command changed nothing");
    }

    // Short lines, texts, references to a small block and dimensions, scattered evenly over the plan.
    void drawPlan()
    {
        // The fixed seed gives the same plan in each round and for each of the three commands,
        // which keeps their times comparable.
        std::mt19937 random(7);
        std::uniform_real_distribution<double> place(0, kPlanSide);
        std::uniform_real_distribution<double> reach(-600, 600);
        for (int i = 0; i < kLines; ++i) {
            // Braces evaluate from left to right, so x is drawn before y. The end may lie up to
            // 600 outside the plan.
            const Point from{place(random), place(random)};
            add(Line{from, {from.x + reach(random), from.y + reach(random)}});
        }
        for (int i = 0; i < kTexts; ++i)
            add(Text{"居間", {place(random), place(random)}, 250});
        for (int i = 0; i < kDimensions; ++i) {
            const AcGePoint3d from(place(random), place(random), 0);
            auto dimension = std::make_unique<AcDbAlignedDimension>(from, from + AcGeVector3d(900, 0, 0),
                                                                    from + AcGeVector3d(450, 300, 0));
            dimension->setDatabaseDefaults();
            add(std::move(dimension));
        }
        std::vector<AcGePoint3d> places;
        places.reserve(kReferences);
        for (int i = 0; i < kReferences; ++i)
            places.emplace_back(place(random), place(random), 0);
        run([&] {
            const std::vector<AcDbObjectId> unit = add(sidesOf(Box{0, 0, 600, 400}.corners()));
            CVykBlockDef block;
            AcDbObjectIdArray unitIds;
            for (const AcDbObjectId id : unit)
                unitIds.append(id);
            block.create(L"UNIT", AcGePoint3d::kOrigin, unitIds);
            // The loose sides were needed just to make the block. They go now, so that the
            // references alone show it in the plan.
            for (const AcDbObjectId id : unit)
                CVykEntity(id).erase();
            for (const AcGePoint3d& at : places) {
                CVykBlock reference;
                reference.setBlockDef(block);
                reference.setPosition(at);
                reference.insert();
            }
        });
    }
};

// A square window of 5% of the plan, in its middle.
Steps window()
{
    // The area is the share, so the side takes its root: 100,000 * 0.2236 = about 22,361. The
    // window then runs from about 38,820 to 61,180 both ways and holds roughly 2,500 of the line
    // starts.
    const double side = kPlanSide * std::sqrt(0.05);
    const double low = (kPlanSide - side) / 2;
    return {Point{low, low}, Point{low + side, low + side}};
}

void timeCommand(benchmark::State& state, const Steps& steps)
{
    for ([[maybe_unused]] const auto round : state) {
        state.PauseTiming();
        auto plan = std::make_unique<Plan>();
        plan->drawPlan();
        plan->time(state, steps);
        // Destroyed while the clock is still stopped; left to the end of the scope, the teardown
        // would be timed.
        plan.reset();
        state.ResumeTiming();
    }
}

void deleteInside(benchmark::State& state)
{
    timeCommand(state, {"VORNDELINAREA", window()});
}

void cutCopy(benchmark::State& state)
{
    timeCommand(state, {"VORNCUTCOPY", window(), Point{kPlanSide * 2, 0}});
}

void scopeCopy(benchmark::State& state)
{
    timeCommand(state, {"VORNSCOPECOPY", window(), "2", Point{kPlanSide * 2, 0}});
}

} // namespace

// The round count is fixed because drawing the plan takes long but is not timed; otherwise the
// library would add rounds until the timed part alone had lasted long enough.
BENCHMARK(deleteInside)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(cutCopy)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(scopeCopy)->Iterations(3)->Unit(benchmark::kMillisecond);
