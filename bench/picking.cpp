// A pick or a small window among 200,000 entities should cost about what it costs among 2,000.
#include "database/Access.h"
#include "database/DatabaseParts.h"

#include <host/Curves.h>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <random>

namespace {

constexpr double kSpacing = 1000;

// Short lines, as dense in a large plan as in a small one.
class Plan {
public:
    explicit Plan(benchmark::State& state) : coordinate_(0, kSpacing * std::sqrt(state.range()))
    {
        const std::size_t before = bytesInUse();
        for (std::int64_t count = 0; count < state.range(); ++count)
            addLine();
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

    std::vector<AcDbObjectId> window()
    {
        const AcGePoint3d corner = somewhere();
        const AcGeVector3d size(3 * kSpacing, 3 * kSpacing, 0);
        return drawing_.parts().index.query(drawing_.modelSpaceId(), {corner, corner + size});
    }

private:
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

void pickBetweenChanges(benchmark::State& state)
{
    Plan plan(state);
    for ([[maybe_unused]] const auto round : state) {
        const AcDbObjectId line = plan.addLine();
        benchmark::DoNotOptimize(plan.pick());
        host::eraseObject(line);
    }
}

BENCHMARK(pick)->Arg(2'000)->Arg(200'000);
BENCHMARK(smallWindow)->Arg(2'000)->Arg(200'000);
BENCHMARK(pickBetweenChanges)->Arg(2'000)->Arg(200'000);

} // namespace
