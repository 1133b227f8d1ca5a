// A pick or a small window among 200,000 entities should cost about what it costs among 2,000; a pick at a reference
// to many arcs should cost about what their drawing costs.
#include "database/Access.h"
#include "database/DatabaseParts.h"
#include "database/blocks/Parts.h"

#include <host/BlockReference.h>
#include <host/Curves.h>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <random>

namespace {

constexpr double kSpacing = 1000;

// Short lines, as dense in a large plan as in a small one.
class Plan {
public:
    // The side grows with the root of the count, which leaves one line to each square of 1,000 by
    // 1,000: about 44,721 for 2,000 lines and 447,214 for 200,000. A pick or window therefore
    // meets about as many lines in either plan.
    explicit Plan(benchmark::State& state) : coordinate_(0, kSpacing * std::sqrt(state.range()))
    {
        const std::size_t before = bytesInUse();
        for (std::int64_t count = 0; count < state.range(); ++count)
            addLine();
        // Has to come before the second memory reading, so that bytes_per_line covers the index as
        // well as the lines.
        window(); // builds the index
        state.counters["bytes_per_line"] =
            static_cast<double>(bytesInUse() - before) / static_cast<double>(state.range());
    }

    AcDbObjectId addLine()
    {
        const AcGePoint3d start = somewhere();
        const AcGePoint3d end = start + AcGeVector3d(kSpacing, kSpacing / 2, 0);
        return host::appendEntity(drawing_.modelSpaceId(), std::make_unique<AcDbLine>(start, end));
    }

    AcDbObjectId pick()
    {
        return drawing_.parts().index.pick(drawing_.modelSpaceId(), somewhere().convert2d(), kSpacing / 10);
    }

    // Three spacings each way cover nine squares, so about nine lines start inside, whatever the
    // size of the plan. Near the upper and right edges it reaches past the lines and finds fewer.
    std::vector<AcDbObjectId> window()
    {
        const AcGePoint3d corner = somewhere();
        const AcGeVector3d size(3 * kSpacing, 3 * kSpacing, 0);
        return drawing_.parts().index.query(drawing_.modelSpaceId(), {corner, corner + size});
    }

private:
    // Adds the blocks that malloc maps separately, as it does for large arrays; the first figure
    // alone would leave them out.
    static std::size_t bytesInUse() { return mallinfo2().uordblks + mallinfo2().hblkhd; }
    AcGePoint3d somewhere() { return {coordinate_(random_), coordinate_(random_), 0}; }

    AcDbDatabase drawing_;
    std::mt19937 random_{1};
    std::uniform_real_distribution<double> coordinate_;
};

void pick(benchmark::State& state)
{
    Plan plan(state);
    for ([[maybe_unused]] const auto round : state)
        benchmark::DoNotOptimize(plan.pick());
}

void smallWindow(benchmark::State& state)
{
    Plan plan(state);
    for ([[maybe_unused]] const auto round : state)
        benchmark::DoNotOptimize(plan.window());
}

// The new line is erased in the same round, so the count stays put while the index has a change to
// deal with before each pick. Adding and erasing are timed too.
void pickBetweenChanges(benchmark::State& state)
{
    Plan plan(state);
    for ([[maybe_unused]] const auto round : state) {
        const AcDbObjectId line = plan.addLine();
        benchmark::DoNotOptimize(plan.pick());
        host::eraseObject(line);
    }
}

// One reference to a block of arcs side by side, picked at one of them.
void pickAtManyArcs(benchmark::State& state)
{
    AcDbDatabase drawing;
    host::Parts arcs;
    // Centres stand 1,000 apart with a radius of about 333, so neighbouring arcs do not touch.
    for (std::int64_t index = 0; index < state.range(); ++index)
        arcs.push_back(
            std::make_unique<AcDbArc>(AcGePoint3d(static_cast<double>(index) * kSpacing, 0, 0), kSpacing / 3, 0, 3.0));
    AcDbObjectId block;
    host::storeParts(drawing, block, L"ARCS", std::move(arcs));
    // Placed at the origin, so positions in the block are also positions in the plan.
    host::appendEntity(drawing.modelSpaceId(), std::make_unique<AcDbBlockReference>(AcGePoint3d::kOrigin, block));
    const std::int64_t middle = state.range() / 2;
    // The start point of the middle arc, at angle 0. For 10,000 arcs that is x = 5,000,333; the
    // next arc begins over 330 further on, well beyond the 100 given to the pick.
    const AcGePoint2d atOne(static_cast<double>(middle) * kSpacing + kSpacing / 3, 0);
    for ([[maybe_unused]] const auto round : state)
        benchmark::DoNotOptimize(drawing.parts().index.pick(drawing.modelSpaceId(), atOne, kSpacing / 10));
}

// The sizes differ a hundredfold, so a cost that followed the count would stand out at once.
BENCHMARK(pick)->Arg(2'000)->Arg(200'000);
BENCHMARK(smallWindow)->Arg(2'000)->Arg(200'000);
BENCHMARK(pickBetweenChanges)->Arg(2'000)->Arg(200'000);
BENCHMARK(pickAtManyArcs)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
